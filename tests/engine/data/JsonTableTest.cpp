/*
 * Checks the reading of typed fields from JSON tables and the exact wording of the errors.
 * JsonTable parses a text or loads a file and hands out JsonEntry values that know their own path,
 * so a fault is reported as file, path and reason. The malformed cases read a table with one fault
 * through ReadPets and compare the whole message. The other tests cover valid fields, the lifetime
 * of entries, checks added by the caller, and loading from disk.
 */
#include "engine/data/JsonTable.h"
#include "engine/data/DataAssetError.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Only a label for the messages: Parse is given the text itself, and no file of this name is
// opened.
const char* const kFile = "assets/pets.json";

// Reads every field of every pet the way a catalogue loader would.
void ReadPets(const JsonTable& table) {
    for (const JsonEntry& pet : table.Array("pets")) {
        // The results are dropped because only the errors matter. A bad field throws, so the first
        // fault in this order ends the walk, and a case should hold just one.
        pet.String("name");
        pet.Int("price");
        pet.Float("multiplier");
        pet.Bool("flying");
        // The base pet has no scale, so this gives the default unless a case adds one. A value of
        // the wrong type is still an error, not a reason to use the default.
        pet.OptionalFloat("scale", 1.0f);
        pet.Vector3("offset");
        pet.Color("tint");
        pet.Child("shop").Int("slot");
        for (const JsonEntry& tag : pet.Array("tags")) {
            tag.AsString();
        }
    }
}

// Builds one sound pet as JSON text. The override is pasted in just before the closing brace, so
// it must be empty or begin with a comma, as in , "price": 10.5.
std::string Pet(const std::string& override) {
    return "{\"name\": \"Cat\", \"price\": 10, \"multiplier\": 1.5, \"flying\": false, "
           "\"offset\": [0, 1, 0], \"tint\": \"#FFFFFF\", \"shop\": {\"slot\": 1}, \"tags\": [\"a\"]" +
           override + "}";
}

// Puts the override into the last of four pets, at index 3, so the expected paths begin with
// pets[3]. The three sound pets before it must be read without an error to get there.
std::string Table(const std::string& thirdPetOverride) {
    return "{\"pets\": [" + Pet("") + ", " + Pet("") + ", " + Pet("") + ", " + Pet(thirdPetOverride) + "]}";
}

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores. The message is the full text of the error, including the file.
struct BadInput {
    const char* name;
    std::string text;
    std::string message;
};

class MalformedTable : public ::testing::TestWithParam<BadInput> {};

TEST_P(MalformedTable, FailsWithThePathOfTheFault) {
    const BadInput& input = GetParam();
    try {
        // Both calls sit inside the try because some inputs are not valid JSON at all, while
        // others parse and fail when a field is read.
        ReadPets(JsonTable::Parse(input.text, kFile));
        // Reached only if nothing was thrown. An exception of another type is not caught below,
        // and gtest reports it as a failure.
        FAIL() << "no error for " << input.name;
    } catch (const DataAssetError& error) {
        EXPECT_EQ(std::string{error.what()}, input.message);
        EXPECT_EQ(error.File(), kFile);
    }
}

// Later keys win in nlohmann's parser, so an override can replace a field of the base pet.
INSTANTIATE_TEST_SUITE_P(
    Table, MalformedTable,
    ::testing::Values(
        BadInput{"WrongType", Table(", \"price\": \"ten\""),
                 "assets/pets.json: pets[3].price: expected a number, found a string"},
        BadInput{"Fraction", Table(", \"price\": 10.5"),
                 "assets/pets.json: pets[3].price: expected a whole number, found 10.5"},
        BadInput{"IntOutOfRange", Table(", \"price\": 3000000000"),
                 "assets/pets.json: pets[3].price: 3000000000 is out of the range of an int"},
        BadInput{"Null", Table(", \"multiplier\": null"), "assets/pets.json: pets[3].multiplier: missing"},
        BadInput{"BoolAsNumber", Table(", \"flying\": 0"),
                 "assets/pets.json: pets[3].flying: expected a bool, found a number"},
        BadInput{"OptionalOfWrongType", Table(", \"scale\": \"big\""),
                 "assets/pets.json: pets[3].scale: expected a number, found a string"},
        BadInput{"ShortVector", Table(", \"offset\": [1, 2]"),
                 "assets/pets.json: pets[3].offset: expected 3 numbers, found 2"},
        BadInput{"VectorItem", Table(", \"offset\": [1, \"2\", 3]"),
                 "assets/pets.json: pets[3].offset[1]: expected a number, found a string"},
        BadInput{"VectorObjectField", Table(", \"offset\": {\"x\": 1, \"z\": 3}"),
                 "assets/pets.json: pets[3].offset.y: missing"},
        BadInput{"BadHexColour", Table(", \"tint\": \"#12345\""),
                 "assets/pets.json: pets[3].tint: expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"#12345\""},
        BadInput{"ColourChannels", Table(", \"tint\": [1, 0]"),
                 "assets/pets.json: pets[3].tint: expected 3 or 4 colour channels, found 2"},
        BadInput{"ChildNotObject", Table(", \"shop\": [1]"),
                 "assets/pets.json: pets[3].shop: expected an object, found an array"},
        BadInput{"NestedField", Table(", \"shop\": {}"), "assets/pets.json: pets[3].shop.slot: missing"},
        BadInput{"ArrayItem", Table(", \"tags\": [\"a\", 2]"),
                 "assets/pets.json: pets[3].tags[1]: expected a string, found a number"},
        BadInput{"EntryNotObject", "{\"pets\": [" + Pet("") + ", 7]}",
                 "assets/pets.json: pets[1]: expected an object, found a number"},
        BadInput{"MissingTable", "{\"eggs\": []}", "assets/pets.json: pets: missing"},
        BadInput{"TableNotArray", "{\"pets\": {}}", "assets/pets.json: pets: expected an array, found an object"},
        BadInput{"RootNotObject", "[1, 2]", "assets/pets.json: expected an object, found an array"},
        BadInput{"Empty", "",
                 "assets/pets.json: malformed JSON at line 1, column 1: syntax error while parsing "
                 "value - unexpected end of input; expected '[', '{', or a literal"},
        BadInput{"TrailingComma", "{\n  \"pets\": [\n    1,\n  ]\n}",
                 "assets/pets.json: malformed JSON at line 4, column 3: syntax error while parsing value - "
                 "unexpected ']'; expected '[', '{', or a literal"}),
    [](const auto& info) { return std::string{info.param.name}; });

// Covers the other accepted spellings as well: the overrides turn offset from an array into an
// object and tint from a hex string into channels, and give scale as a whole number that is read
// as a float.
TEST(JsonTable, ReadsEveryKindOfField) {
    const JsonTable table = JsonTable::Parse(
        "{\"pets\": [" + Pet(", \"scale\": 2, \"offset\": {\"x\": 1, \"y\": 2, \"z\": 3}, \"tint\": [1, 0, 0]") +
            "], \"price\": 3.0}",
        kFile);
    const std::vector<JsonEntry> pets = table.Array("pets");
    ASSERT_EQ(pets.size(), 1u);
    const JsonEntry& pet = pets[0];
    // The location is the path inside the document, without the file name that the errors put in
    // front.
    EXPECT_EQ(pet.Location(), "pets[0]");
    EXPECT_EQ(pet.String("name"), "Cat");
    EXPECT_EQ(pet.Int("price"), 10);
    EXPECT_EQ(pet.Float("multiplier"), 1.5f);
    EXPECT_FALSE(pet.Bool("flying"));
    EXPECT_EQ(pet.OptionalFloat("scale", 1.0f), 2.0f);
    // This key and the next two are absent from the pet, so the fallbacks come back.
    EXPECT_EQ(pet.OptionalInt("level", 4), 4);
    EXPECT_EQ(pet.OptionalString("title", "none"), "none");
    EXPECT_TRUE(pet.OptionalBool("new", true));
    EXPECT_EQ(pet.Vector3("offset"), Vector3(1, 2, 3));
    EXPECT_EQ(pet.Color("tint"), Color::red);
    EXPECT_EQ(pet.Child("shop").Int("slot"), 1);
    // A whole number written with a fraction part is still an int.
    EXPECT_EQ(table.Root().Int("price"), 3);
}

TEST(JsonTable, EntriesOutliveTheirTable) {
    // The table is a temporary that is gone at the end of this statement. The entries must
    // therefore keep the parsed data alive themselves, or the read on the next line would use
    // freed memory.
    std::vector<JsonEntry> pets = JsonTable::Parse("{\"pets\": [" + Pet("") + "]}", kFile).Array("pets");
    EXPECT_EQ(pets.at(0).String("name"), "Cat");
}

TEST(JsonTable, CustomChecksUseTheSamePath) {
    const JsonTable table = JsonTable::Parse("{\"pets\": [" + Pet("") + ", " + Pet(", \"price\": -1") + "]}", kFile);
    try {
        for (const JsonEntry& pet : table.Array("pets")) {
            if (pet.Int("price") < 0) {
                // Fail throws, putting the file and this entry's path before the given text. The
                // first pet costs 10 and passes, so the error names pets[1].
                pet.Fail("price", "must not be negative");
            }
        }
        FAIL();
    } catch (const DataAssetError& error) {
        EXPECT_STREQ(error.what(), "assets/pets.json: pets[1].price: must not be negative");
    }
}

TEST(JsonTable, LoadNamesTheFile) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "skytruss-json-table-test";
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / "eggs.json";
    {
        // The inner scope closes the stream, so the whole text is on disk before Load opens the
        // file.
        std::ofstream out(file);
        out << "{\"eggs\": [{\"price\": true}]}";
    }
    try {
        // The second argument is the name shown in errors, in place of the real path in the
        // temporary folder.
        JsonTable::Load(file, "assets/eggs.json").Array("eggs").at(0).Int("price");
        FAIL();
    } catch (const DataAssetError& error) {
        EXPECT_STREQ(error.what(), "assets/eggs.json: eggs[0].price: expected a number, found a bool");
    }
    // Proves that an error is thrown at all. The try block below looks only at its contents and
    // would pass silently if nothing were thrown.
    EXPECT_THROW(JsonTable::Load(dir / "missing.json"), DataAssetError);
    try {
        JsonTable::Load(dir / "missing.json");
    } catch (const DataAssetError& error) {
        // With no display name given, the error carries the path itself, written with forward
        // slashes.
        EXPECT_EQ(error.File(), (dir / "missing.json").generic_string());
        EXPECT_NE(std::string{error.what()}.find("cannot be read"), std::string::npos);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
