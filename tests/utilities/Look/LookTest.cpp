/*
 * Checks that a JSON table turns names into colours and materials, and what a caller gets when a
 * name or the table itself is bad. The first test reads the shipped assets, while the others write
 * their own table into a temporary folder through UseTable. The asset root and the loaded table
 * are static state shared between tests, so a change of root is followed by a reset before the
 * next lookup, and TearDown does the same.
 */
#include "utilities/Look/Look.h"

#include "engine/data/AssetPaths.h"
#include "engine/data/LoadTable.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempFolder.h"
#include "utilities/Look/LookColor.h"
#include "utilities/Look/LookMaterial.h"

#include <fstream>
#include <gtest/gtest.h>

class LookTest : public EngineFixture {
protected:
    void TearDown() override {
        // The folder member ends with the fixture, so the static root must not keep pointing at
        // it.
        AssetPaths::SetRoot({});
        Look::Reset();
        EngineFixture::TearDown();
    }
    // Points the assets at a folder holding only this look table.
    void UseTable(const std::string& json) {
        std::filesystem::create_directories(folder.File("data"));
        // The stream is a temporary that closes at the end of this statement, so the text is fully
        // written before a lookup reads it.
        std::ofstream(folder.File("data/look.json")) << json;
        AssetPaths::SetRoot(folder.path());
        Look::Reset();
    }
    TempFolder folder;
};

TEST_F(LookTest, TheShippedTableReadsAndEveryMaterialPaintsAPaletteColour) {
    Look::Reset();
    EXPECT_TRUE(Look::Loaded());
    for (const LookMaterial& material : LoadTable<LookMaterial>()) {
        const Material made = Look::MaterialOf(material.name);
        // Both sides get alpha 1 because a material's alpha replaces that of its palette colour;
        // the next check covers alpha by itself.
        EXPECT_EQ(made.color.WithAlpha(1.0f), Look::ColorOf(material.color).WithAlpha(1.0f)) << material.name;
        EXPECT_EQ(made.color.a, material.alpha);
    }
    EXPECT_FALSE(Logged("look table"));
}

TEST_F(LookTest, NamedColoursAndMaterialsComeFromTheTable) {
    UseTable(R"({"colors": [{"name": "grass", "color": "#00FF00"}, {"name": "glass", "color": [0, 0, 1, 0.5]}],
                 "materials": [{"name": "ground", "color": "grass", "tileSize": 4},
                               {"name": "window", "color": "glass", "alpha": 0.25, "unlit": true, "rim": true}]})");
    EXPECT_EQ(Look::ColorOf("grass"), Color(0, 1, 0, 1));
    EXPECT_EQ(Look::ColorOf("glass"), Color(0, 0, 1, 0.5f));
    const Material ground = Look::MaterialOf("ground");
    EXPECT_EQ(ground.color, Color(0, 1, 0, 1));
    EXPECT_EQ(ground.tileSize, 4.0f);
    EXPECT_FALSE(ground.unlit);
    const Material window = Look::MaterialOf("window");
    // The palette gives glass an alpha of 0.5, but the material's 0.25 replaces it. Multiplying
    // the two would give 0.125.
    EXPECT_EQ(window.color, Color(0, 0, 1, 0.25f));
    EXPECT_TRUE(window.unlit);
    EXPECT_TRUE(window.rim);
}

TEST_F(LookTest, AnUnknownNameShowsTheMissingColourAndIsReportedOnce) {
    UseTable(R"({"colors": [{"name": "grass", "color": "#00FF00"}], "materials": []})");
    EXPECT_EQ(Look::ColorOf("lava"), Look::kMissing);
    // The second identical lookup is what tests the "once": the count for this message must still
    // be 1 below.
    EXPECT_EQ(Look::ColorOf("lava"), Look::kMissing);
    EXPECT_EQ(Look::MaterialOf("lava").color, Look::kMissing);
    EXPECT_EQ(Debug::Count("The look table has no colour \"lava\""), 1);
    EXPECT_EQ(Debug::Count("The look table has no material \"lava\""), 1);
}

TEST_F(LookTest, ABrokenTableIsLoggedAndEveryNameShowsAsMissingWithoutThrowing) {
    // Each row pairs a faulty table with a piece of text that the log must contain.
    const struct {
        const char* name;
        const char* json;
        const char* fault;
    } cases[] = {
        {"not json", "{", "look.json"},
        {"bad colour", R"({"colors": [{"name": "a", "color": "#GG0000"}], "materials": []})", "colors[0]"},
        {"twice", R"({"colors": [{"name": "a", "color": "#000000"}, {"name": "a", "color": "#FFFFFF"}],
                      "materials": []})",
         "twice"},
        {"unknown paint", R"({"colors": [{"name": "a", "color": "#000000"}],
                              "materials": [{"name": "m", "color": "b"}]})",
         "not a palette colour"},
        {"alpha", R"({"colors": [{"name": "a", "color": "#000000"}],
                      "materials": [{"name": "m", "color": "a", "alpha": 2}]})",
         "alpha"},
    };
    for (const auto& c : cases) {
        UseTable(c.json);
        EXPECT_FALSE(Look::Loaded()) << c.name;
        // In the last two tables "a" is itself a valid entry, yet it shows as missing: one fault
        // rejects the whole table.
        EXPECT_EQ(Look::ColorOf("a"), Look::kMissing) << c.name;
        EXPECT_TRUE(Logged(c.fault)) << c.name;
    }
}
