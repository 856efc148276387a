/*
 * Checks how saved, chosen and randomly drawn wings and skins are put on the player and on bots. A
 * test writes the preferences, creates the service with a generated catalogue, builds wearers and
 * a setter, and calls Step so that the setter's start-up runs; the preferences and catalogue must
 * be ready by then. Later changes are direct calls on the setter. Results are read from the wing
 * model, the skinned body, the recorded speed bonuses and the icon events.
 */
#include "game/SkinsAndWings/PlayerDataSetter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"
#include "game/SkinsAndWings/SkinnedBody.h"
#include "game/SkinsAndWings/WingsContainer.h"
#include "game/States/ISpeedChanger.h"
#include "tests/game/GameFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using Service = VezezIvuDido_DataController;

// A climb that records the wing bonuses it is given.
class SpeedProbe : public Component, public ISpeedChanger {
public:
    // Appends rather than overwrites, so a test can check how many bonuses were given and in which
    // order.
    void SetSpeed(float bonus) override { bonuses.push_back(bonus); }
    void SetCurrentGlobalMultiplier(float) override {}
    std::vector<float> bonuses;
};

// A wearer: a wing holder with its model slot and climb, and a skinned body below it.
struct Wearer {
    // The climb stays null for a wearer built without one; check how it was made before reading
    // its bonuses.
    GameObject* object = nullptr;
    WingsContainer* wings = nullptr;
    MeshRenderer* renderer = nullptr;
    MeshFilter* filter = nullptr;
    SpeedProbe* climb = nullptr;
    SkinnedBody* body = nullptr;
};

class PlayerDataSetterTest : public GameFixture {
protected:
    // Two more than the ten wings at the catalogue's end from which bots draw, so the tests can
    // see that wings 0 and 1 are left out.
    static constexpr int kWings = 12;

    void SetUp() override {
        GameFixture::SetUp();
        for (int i = 0; i < kWings; ++i) {
            // Each wing gets a separately built mesh, so comparing mesh pointers is enough to tell
            // which wing is worn.
            models.push_back(MeshKit().Box(Vector3(0.0f), Vector3(1.0f + static_cast<float>(i)), Color::white).Build());
        }
    }

    // The service with a catalogue of wings "model_i" (bonus i + 0.5) and three skins, the last without a mesh
    // or materials.
    void CreateService(int wings = kWings) {
        std::string table = R"({"m_wingShopItemData": [)";
        for (int i = 0; i < wings; ++i) {
            // Wing 3 becomes "model_3" with a climb speed of 3.5. Halves are exact in a float, so
            // recorded bonuses can be compared with ==.
            table += (i ? "," : "") + std::string(R"({"name": "w", "adAmount": 1, "wingsData": "model_)") +
                     std::to_string(i) + R"(", "climbSpeed": )" + std::to_string(i + 0.5) + "}";
        }
        GameObject* object = GameObject::Create("State");
        // Inactive until both catalogues are assigned, so the service does not wake without them.
        object->SetActive(false);
        Service* service = object->AddComponent<Service>();
        service->m_wingShopData = SO_WingShopData::Parse(table + "]}", "wings");
        service->m_skinData = SO_ShopData::Parse(
            R"({"m_shopItemData": [
                {"name": "a", "adAmount": 1, "mesh": "mesh_a", "materials": ["mat_a"], "raceIcon": "icon_a"},
                {"name": "b", "price": 5, "adAmount": 1, "mesh": "mesh_b", "materials": ["mat_b", "mat_b2"],
                 "raceIcon": "icon_b"},
                {"name": "c", "adAmount": 1, "raceIcon": "icon_c"}]})",
            "skins");
        object->SetActive(true);
    }

    // Without a climb, both the wearer's pointer and the wing holder's m_stats stay null. The body
    // sits on a child object, so code that is given only the wearer's root has to search below it.
    Wearer MakeWearer(const char* name, bool withClimb = true) {
        Wearer wearer;
        wearer.object = GameObject::Create(name);
        wearer.wings = wearer.object->AddComponent<WingsContainer>();
        GameObject* model = GameObject::Create("Wing Model", &wearer.object->transform());
        wearer.filter = model->AddComponent<MeshFilter>();
        wearer.renderer = model->AddComponent<MeshRenderer>();
        wearer.wings->m_filter = wearer.filter;
        wearer.wings->m_wingsRenderer = wearer.renderer;
        if (withClimb) {
            wearer.climb = wearer.object->AddComponent<SpeedProbe>();
            wearer.wings->m_stats = wearer.climb;
        }
        wearer.body = GameObject::Create("Body", &wearer.object->transform())->AddComponent<SkinnedBody>();
        return wearer;
    }

    // The fields are filled in after the component is added, so Step must not run before this
    // returns.
    PlayerDataSetter& CreateSetter(const Wearer& player, bool assignAtStart = true) {
        auto* setter = GameObject::Create("Setter")->AddComponent<PlayerDataSetter>();
        setter->m_playerMesh = player.body;
        setter->m_playerWings = player.wings;
        setter->m_assignAtStart = assignAtStart;
        for (int i = 0; i < kWings; ++i) {
            SO_WingsData data;
            data.m_mesh = models[static_cast<size_t>(i)];
            // The red channel marks the wing: wing 7 gets 0.7, which shows that the material
            // changed along with the mesh.
            data.m_materials.push_back(Material{Color(0.1f * static_cast<float>(i), 0.0f, 0.0f, 1.0f)});
            // Models are keyed by the name in the catalogue's wingsData and not by index, so the
            // two spellings of "model_" have to match.
            setter->m_wingModels["model_" + std::to_string(i)] = data;
        }
        // The listeners write into the fixture, so a test that creates several setters has to
        // clear the icons between them.
        setter->m_onPlayerRaceIcon.AddListener([this](const std::string& icon) { playerIcons.push_back(icon); });
        setter->m_onBotRaceIcon.AddListener([this](int bot, const std::string& icon) { botIcons[bot] = icon; });
        return *setter;
    }

    std::vector<std::shared_ptr<const Mesh>> models;
    std::vector<std::string> playerIcons;
    std::map<int, std::string> botIcons;
};

TEST_F(PlayerDataSetterTest, SceneStartWearsTheSavedWingWhenAskedAndTheSavedSkinAlways) {
    struct Case {
        int savedWing;
        bool assignAtStart;
        bool wingWorn;
    };
    // A saved wing of -1 means that none is worn. The last case has a saved wing but the start-up
    // flag off, so the wing must be left alone while the skin is still applied.
    for (const Case c : {Case{3, true, true}, Case{-1, true, false}, Case{3, false, false}}) {
        SCOPED_TRACE(testing::Message() << "wing " << c.savedWing << " at start " << c.assignAtStart);
        PlayerPrefs::DeleteAll();
        IdleGameBase_PrefData::SetUserCurrentWing(c.savedWing);
        IdleGameBase_PrefData::SetUserCurrentSkin(1);
        playerIcons.clear();
        CreateService();
        const Wearer player = MakeWearer("Player");
        // Switched off first, so an enabled renderer afterwards proves that start-up turned it on.
        player.renderer->SetEnabled(false);
        CreateSetter(player, c.assignAtStart);
        Step();

        EXPECT_EQ(player.renderer->enabled(), c.wingWorn);
        EXPECT_EQ(player.filter->mesh() == models[3], c.wingWorn);
        // An untouched holder keeps id 0, which is also a valid wing; the mesh and the empty bonus
        // list are what show that nothing was worn.
        EXPECT_EQ(player.wings->m_id, c.wingWorn ? 3 : 0);
        EXPECT_EQ(player.climb->bonuses, c.wingWorn ? std::vector<float>{3.5f} : std::vector<float>{});
        EXPECT_EQ(player.body->sharedMesh(), "mesh_b");
        EXPECT_EQ(player.body->sharedMaterials(), (std::vector<std::string>{"mat_b", "mat_b2"}));
        EXPECT_EQ(playerIcons, std::vector<std::string>{"icon_b"});
        // The old setter has to go before the next case, because a new one removes itself while
        // another is alive.
        Destroy(GameObject::Find("Setter"));
        Destroy(GameObject::Find("State"));
        Destroy(player.object);
        Step();
    }
}

TEST_F(PlayerDataSetterTest, AChangeFromTheShopsIsWornAtOnceWithTheEventBeforeTheNewModel) {
    IdleGameBase_PrefData::SetUserCurrentWing(1);
    CreateService();
    const Wearer player = MakeWearer("Player");
    PlayerDataSetter& setter = CreateSetter(player);
    Step();
    ASSERT_EQ(player.filter->mesh(), models[1]);

    std::vector<std::pair<int, const Mesh*>> seen;
    // Records the id and the mesh at the moment of the event. Listeners already see the new id 7
    // but still the mesh of wing 1, an order that code hooked to this event may depend on.
    setter.m_onWingAssigned.AddListener([&] { seen.emplace_back(player.wings->m_id, player.filter->mesh().get()); });
    setter.AssignPlayerWings(7);
    EXPECT_EQ(seen, (std::vector<std::pair<int, const Mesh*>>{{7, models[1].get()}}));
    EXPECT_EQ(player.filter->mesh(), models[7]);
    EXPECT_FLOAT_EQ(player.renderer->material().color.r, 0.7f);
    // 1.5 comes from wing 1 at start-up and 7.5 from wing 7. The bonus is the wing's own value and
    // is not added to the previous one.
    EXPECT_EQ(player.climb->bonuses, (std::vector<float>{1.5f, 7.5f}));

    // A skin with no mesh and no materials keeps the body as it is; its icon still goes to the progress bar.
    const auto& skins = Service::Instance->m_skinData->m_shopItemData;
    setter.AssignPlayerModel(skins[2]);
    EXPECT_EQ(player.body->sharedMesh(), "mesh_a");
    EXPECT_EQ(player.body->sharedMaterials(), std::vector<std::string>{"mat_a"});
    setter.AssignPlayerModel(skins[1]);
    EXPECT_EQ(player.body->sharedMesh(), "mesh_b");
    // The first icon comes from start-up, which wore skin 0 because no skin had been saved.
    EXPECT_EQ(playerIcons, (std::vector<std::string>{"icon_a", "icon_c", "icon_b"}));

    // The saved wing again, without touching the worn id or the listeners.
    setter.AssignPlayerWings();
    // Wearing wing 7 did not write the preference, so the call without an id returns to saved wing
    // 1. The holder's id stays at 7, so after this call it no longer names the model on show.
    EXPECT_EQ(player.filter->mesh(), models[1]);
    EXPECT_EQ(player.wings->m_id, 7);
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(PlayerDataSetterTest, BadIndicesAndAMissingClimbAreGuarded) {
    // A saved skin the catalogue lacks falls back to skin 0, which every install owns.
    IdleGameBase_PrefData::SetUserCurrentSkin(9);
    IdleGameBase_PrefData::SetUserCurrentWing(2);
    CreateService();
    // Passing false leaves the wing holder without a climb, which is the second fault this test
    // provokes.
    const Wearer player = MakeWearer("Player", false);
    PlayerDataSetter& setter = CreateSetter(player);
    Step();
    EXPECT_EQ(player.body->sharedMesh(), "mesh_a");
    EXPECT_TRUE(Logged("saved skin 9 is not in the catalogue", LogLevel::Error));
    // Without a climb the wing is still worn; the speed cannot be raised, and says so.
    EXPECT_EQ(player.filter->mesh(), models[2]);
    EXPECT_TRUE(Logged("the player's wing holder has no climb to raise", LogLevel::Error));

    // One id just below the range and one just past its end, 12. Both have to be refused before
    // anything changes, so id, mesh and wing 2 stay together.
    for (const int id : {-1, kWings}) {
        setter.AssignPlayerWings(id);
        EXPECT_EQ(player.wings->m_id, 2);
        EXPECT_EQ(player.filter->mesh(), models[2]);
        EXPECT_TRUE(Logged("wing " + std::to_string(id) + " is not in the wing catalogue", LogLevel::Error));
    }
}

TEST_F(PlayerDataSetterTest, BotsDrawAWingFromTheNineBeforeTheLastAndARandomSkin) {
    CreateService();
    const Wearer player = MakeWearer("Player");
    PlayerDataSetter& setter = CreateSetter(player);
    Step();
    const Wearer dressed = MakeWearer("Bot 0");
    GameObject* bare = GameObject::Create("Bot 1");
    bare->AddComponent<SkinnedBody>()->SetSharedMesh("own");
    // This bot's climb is handed over with it rather than through its holder.
    Wearer other = MakeWearer("Bot 2", false);
    other.climb = other.object->AddComponent<SpeedProbe>();

    // A fixed seed makes the draws the same on every run.
    Random::InitState(7);
    std::set<int> wings;
    std::set<std::string> skins;
    // Two winged bots over 200 rounds give 400 draws, plenty for each of the nine wings to turn
    // up.
    for (int round = 0; round < 200; ++round) {
        // The second bot has no wing holder, and the third passes its climb as the last value
        // because its holder knows none.
        setter.InitBotSkinsAndWings(
            {{dressed.wings, dressed.object}, {nullptr, bare}, {other.wings, other.object, other.climb}});
        // The cast gives both pointers the same type, which the braced list needs: dressed is
        // const and other is not.
        for (const Wearer* bot : {&dressed, static_cast<const Wearer*>(&other)}) {
            const int id = bot->wings->m_id;
            wings.insert(id);
            EXPECT_EQ(bot->filter->mesh(), models[static_cast<size_t>(id)]);
            // The list grows with every round, so only its last bonus belongs to the wing worn
            // now.
            EXPECT_FLOAT_EQ(bot->climb->bonuses.back(), static_cast<float>(id) + 0.5f);
            skins.insert(bot->body->sharedMesh().empty() ? "none" : bot->body->sharedMesh());
        }
    }
    // With 12 wings the last ten are 2 to 11, and the final one is never drawn, which leaves 2 to
    // 10.
    EXPECT_EQ(wings, (std::set<int>{2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // The skin without a mesh leaves the previous one, so every drawn mesh shows up.
    EXPECT_TRUE(skins.count("mesh_a") && skins.count("mesh_b"));
    // A bot without a wing holder keeps its skin and its icon; icons follow the bots' places in the list.
    EXPECT_EQ(bare->GetComponent<SkinnedBody>()->sharedMesh(), "own");
    EXPECT_EQ(botIcons.count(1), 0u);
    EXPECT_TRUE(botIcons.count(0) && botIcons.count(2));
    // The list the draw used became the catalogue; the player's look was not touched.
    ASSERT_TRUE(setter.m_wingsData.has_value());
    EXPECT_EQ(setter.m_wingsData->size(), static_cast<size_t>(kWings));
    EXPECT_EQ(player.wings->m_id, 0);
    // Twelve listed wings fill the range and match the catalogue, so no warning is due.
    EXPECT_FALSE(Logged("bots' wing list", LogLevel::Warning));
}

TEST_F(PlayerDataSetterTest, AShortOrOverlongBotWingListDrawsOnlyFromWingsThatExist) {
    struct Case {
        int catalogue;
        int listed;  // -1: not authored
        std::set<int> drawn;
    };
    // With n as the smaller of list and catalogue, draws run from max(0, n - 10) to n - 2. For 15
    // listed but 6 in the catalogue, n is 6 and wings 0 to 4 come up.
    const Case cases[] = {
        {4, -1, {0, 1, 2}},        // fewer than ten in the catalogue
        {12, 5, {0, 1, 2, 3}},     // a short authored list
        {6, 15, {0, 1, 2, 3, 4}},  // longer than the catalogue
        {12, 0, {}},               // an authored empty list stays empty: the bots wear no wing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.catalogue << " wings, " << c.listed << " listed");
        CreateService(c.catalogue);
        const Wearer player = MakeWearer("Player");
        PlayerDataSetter& setter = CreateSetter(player);
        if (c.listed >= 0) {
            // Creates a list of the given length with null entries, so its length alone steers the
            // draw. Size 0 still counts as authored, unlike an optional left unset.
            setter.m_wingsData.emplace(static_cast<size_t>(c.listed), nullptr);
        }
        Step();
        const Wearer bot = MakeWearer("Bot");
        std::set<int> drawn;
        for (int round = 0; round < 100; ++round) {
            // Reset to an id no wing has, so a round that puts on nothing is not mistaken for wing
            // 0.
            bot.wings->m_id = -1;
            setter.InitBotSkinsAndWings({{bot.wings, bot.object}});
            if (bot.wings->m_id >= 0) {
                drawn.insert(bot.wings->m_id);
            }
        }
        EXPECT_EQ(drawn, c.drawn);
        // Nothing in the set-up switches this renderer off, so for the empty list the setter has
        // to do it.
        EXPECT_EQ(bot.renderer->enabled(), !c.drawn.empty());
        // The authored length is kept even when it is too long: 15 stays 15. An unset list takes
        // the catalogue's size, 4 in the first case.
        EXPECT_EQ(setter.m_wingsData->size(), static_cast<size_t>(c.listed >= 0 ? c.listed : c.catalogue));
        EXPECT_TRUE(Logged("bots' wing list", LogLevel::Warning));
        // A draw past the catalogue's end would be refused with this error, so its absence shows
        // that the range was cut beforehand.
        EXPECT_FALSE(Logged("is not in the wing catalogue", LogLevel::Error));
        // The next case creates objects with the same names and a new setter, so everything from
        // this one is removed first.
        for (GameObject* object : {GameObject::Find("Setter"), GameObject::Find("State"), player.object, bot.object}) {
            Destroy(object);
        }
        Step();
    }
}

TEST_F(PlayerDataSetterTest, ASecondSetterRemovesItself) {
    CreateService();
    const Wearer player = MakeWearer("Player");
    PlayerDataSetter& first = CreateSetter(player);
    // Held as a Ref because it turns false once the component is destroyed, while a plain pointer
    // would dangle.
    const Ref<PlayerDataSetter> second = GameObject::Create("Second")->AddComponent<PlayerDataSetter>();
    Step();
    EXPECT_EQ(PlayerDataSetter::Instance.get(), &first);
    EXPECT_FALSE(second);
    // The whole object disappears and not just the component, so nothing else should be placed on
    // a setter's object that may turn out to be the second.
    EXPECT_EQ(GameObject::Find("Second"), nullptr);
}

}  // namespace
