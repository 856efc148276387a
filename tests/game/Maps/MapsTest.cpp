// The maps table's checks, the map switch's resets and the map list's buy and teleport clicks.

#include "engine/camera/Camera.h"
#include "engine/camera/FollowCamera.h"
#include "engine/camera/LookAim.h"
#include "engine/data/DataAssetError.h"
#include "engine/physics/ScriptedCharacterMotor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/AI/BotSpawner.h"
#include "game/AI/SimpleAIScript.h"
#include "game/Maps/MapController.h"
#include "game/Maps/MapData_SO.h"
#include "game/MoneyCalculation/CupController.h"
#include "game/MoneyCalculation/CupScript.h"
#include "game/MoneyCalculation/HeightMoneyController.h"
#include "game/UI/TeleportItemButtonAddon.h"
#include "game/UI/TeleportPopup.h"
#include "tests/game/GameFixture.h"
#include "utilities/Look/Look.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// A bot that only holds its place and speed.
class StillBot : public SimpleAIScript {
public:
    void InitBot() override {}
    // Counting the calls lets a test tell one reset per map change from none or several.
    void ResetBot() override { ++resets; }
    int resets = 0;
};

// The player's climb: remembers the factor it was given.
class ClimbDouble : public Component, public ISpeedChanger {
public:
    void SetSpeed(float) override {}
    // The factor is kept apart from SetSpeed, which does nothing here, so a test sees exactly what
    // the map change handed to the climb.
    void SetCurrentGlobalMultiplier(float multiplier) override { factor = multiplier; }
    float factor = 1.0f;
};

// Builds a map whose coin and cup multipliers are both twice the climb factor, the cup one cut to
// a whole number: a climb of 1.5 gives 3.0 coins and 3 cups.
std::shared_ptr<TeleportLocation> MapAt(const char* name, std::int64_t cups, float climb, const Vector3& cupAt,
                                        bool unlocked) {
    auto map = std::make_shared<TeleportLocation>();
    map->m_name = name;
    map->m_cupsRequired = cups;
    map->m_climbMultiplier = climb;
    map->m_moneyMultiplier = climb * 2.0f;
    map->m_cupMultiplier = static_cast<int>(climb * 2.0f);
    map->m_isUnlocked = unlocked;
    map->m_towerSprite = "truss.white";
    GameObject* world = GameObject::Create(std::string(name) + " World");
    // The cup's spot is a child of the map's world, so it can be read for its position even while
    // that world is switched off.
    GameObject* cup = GameObject::Create("Cup Spot", &world->transform());
    cup->transform().SetPosition(cupAt);
    map->m_cupPos = &cup->transform();
    map->m_locationObject = world;
    // Worlds start hidden, so a world found active later was switched on by a test or by the map
    // change.
    world->SetActive(false);
    return map;
}

class MapsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        state = GameObject::Create("Game State")->AddComponent<VezezIvuDido_DataController>();
        GameObject* player = GameObject::Create("Player");
        motor = player->AddComponent<ScriptedCharacterMotor>();
        // The climb sits on a child of the player, while the controller is handed only the motor;
        // the factor has to reach it from there.
        climb = GameObject::Create("Climb", &player->transform())->AddComponent<ClimbDouble>();
        GameObject* eye = GameObject::Create("Camera");
        eye->AddComponent<Camera>();
        camera = eye->AddComponent<FollowCamera>();
        bot = GameObject::Create("Bot")->AddComponent<StillBot>();
        auto* spawner = GameObject::Create("Bots")->AddComponent<BotSpawner>();
        // With placing at start turned off, the first bot reset that the tests count comes from
        // entering a map.
        spawner->m_placeAtStart = false;
        spawner->m_bots.push_back({bot, nullptr});
        cup = GameObject::Create("Cup")->AddComponent<CupScript>();
        coins = GameObject::Create("Coins")->AddComponent<HeightMoneyController>();
        cups = GameObject::Create("Cups")->AddComponent<CupController>();

        controller = GameObject::Create("Maps")->AddComponent<MapController>();
        GameObject* reset = GameObject::Create("Reset");
        reset->transform().SetPosition({1.0f, 0.0f, 2.0f});
        controller->m_playerResetPos = &reset->transform();
        controller->m_player = motor;
        controller->m_cam = camera;
        controller->m_bots = spawner;
        controller->m_cup = cup;
        controller->m_moneyController = coins;

        popup = GameObject::Create("Popup")->AddComponent<TeleportPopup>();
        popup->m_contentTransform = &GameObject::Create("Entries")->transform();
        // Stands in for the entry prefab: the popup calls it with the parent for each map and
        // finds the text and the two button objects already linked.
        popup->m_teleportButtonTemplate = [](Transform* parent) {
            GameObject* entry = GameObject::Create("Entry", parent);
            auto* addon = entry->AddComponent<TeleportItemButtonAddon>();
            addon->m_cupText = GameObject::Create("Cups", &entry->transform())->AddComponent<Text>();
            addon->m_buy = GameObject::Create("Buy", &entry->transform());
            addon->m_teleport = GameObject::Create("Teleport", &entry->transform());
            return entry;
        };
        popup->m_towerImage = GameObject::Create("Tower")->AddComponent<Image>();
        popup->m_cupMoney = cups;
        // Prices of 0, 10 and 40 cups and climb factors of 1, 2 and 1.5 differ from map to map, so
        // a value taken from the wrong map shows up in the checks.
        popup->m_teleportLocations = {MapAt("Meadow", 0, 1.0f, {0.0f, 10.0f, 0.0f}, true),
                                      MapAt("Desert", 10, 2.0f, {5.0f, 20.0f, 0.0f}, false),
                                      MapAt("Snow", 40, 1.5f, {9.0f, 30.0f, 0.0f}, false)};
        // One frame runs before any test body; stored maps and unlocks are set after it and are
        // still picked up, because they are read during Open.
        Step();
    }

    TeleportItemButtonAddon& Entry(int i) { return *popup->m_entries.at(static_cast<size_t>(i)); }
    TeleportLocation& Map(int i) { return *popup->m_teleportLocations.at(static_cast<size_t>(i)); }
    // Brings the popup up as the game start does, then drops the events logged so far, so that a
    // test compares only those caused by its own clicks.
    void Open() {
        popup->InitPopup();
        popup->Show();
        events.clear();
    }
    // The angle comes back from a quaternion, so a turn of -90 degrees can read as 270.
    float Yaw() const { return Quat::EulerAngles(motor->TransientRotation()).y; }

    VezezIvuDido_DataController* state = nullptr;
    ScriptedCharacterMotor* motor = nullptr;
    ClimbDouble* climb = nullptr;
    FollowCamera* camera = nullptr;
    StillBot* bot = nullptr;
    CupScript* cup = nullptr;
    HeightMoneyController* coins = nullptr;
    CupController* cups = nullptr;
    MapController* controller = nullptr;
    TeleportPopup* popup = nullptr;
};

TEST_F(MapsTest, TheTableRefusesAClimbMultiplierOfZeroOrBelowAndANegativeCupPrice) {
    const std::string good = R"({"m_name": "A", "m_cupsRequired": 5, "m_climbMultiplier": 1.5,
        "m_eggPos": [[1, 0, 2]], "m_petIds": [3]})";
    // The same good entry serves later as the first of two, so this parse also proves that it
    // causes none of the errors below.
    const MapData_SO data = MapData_SO::Parse(R"({"m_locations": [)" + good + "]}", "maps.json");
    ASSERT_EQ(data.m_locations.size(), 1u);
    EXPECT_EQ(data.m_locations[0].m_cupsRequired, 5);
    EXPECT_FLOAT_EQ(data.m_locations[0].m_climbMultiplier, 1.5f);
    EXPECT_EQ(data.m_locations[0].m_eggPoints, std::vector<Vector3>{Vector3(1.0f, 0.0f, 2.0f)});
    EXPECT_EQ(data.m_locations[0].m_petIds, std::vector<int>{3});

    // Zero, a negative factor, a negative price and a factor left out altogether. The last shows
    // that the field has no silent default.
    const struct {
        const char* entry;
        const char* field;
    } bad[] = {
        {R"({"m_name": "A", "m_cupsRequired": 0, "m_climbMultiplier": 0})", "m_climbMultiplier"},
        {R"({"m_name": "A", "m_cupsRequired": 0, "m_climbMultiplier": -2})", "m_climbMultiplier"},
        {R"({"m_name": "A", "m_cupsRequired": -1, "m_climbMultiplier": 1})", "m_cupsRequired"},
        {R"({"m_name": "A", "m_cupsRequired": 0})", "m_climbMultiplier"},
    };
    // The bad entry comes second, so the error has to name index 1 and the field at fault, not
    // just the file.
    for (const auto& c : bad) {
        SCOPED_TRACE(c.entry);
        try {
            MapData_SO::Parse(R"({"m_locations": [)" + good + "," + c.entry + "]}", "maps.json");
            // Reached only when Parse does not throw; without it an accepted bad entry would pass
            // unnoticed.
            ADD_FAILURE() << "accepted";
        } catch (const DataAssetError& error) {
            EXPECT_EQ(error.File(), "maps.json");
            EXPECT_NE(error.Location().find("m_locations[1]"), std::string::npos) << error.what();
            EXPECT_NE(error.Location().find(c.field), std::string::npos) << error.what();
        }
    }
}

TEST_F(MapsTest, TheShippedTablesHoldThreeClimbMapsEachWithItsOwnLookAndTheSlidesOne) {
    const MapData_SO climb = MapData_SO::LoadDefault();
    ASSERT_GE(climb.m_locations.size(), 3u);
    EXPECT_TRUE(climb.m_locations[0].m_isUnlocked);
    std::set<std::string> looks;
    for (const TeleportLocation& map : climb.m_locations) {
        looks.insert(map.m_look);
        EXPECT_EQ(map.m_eggPoints.empty(), false) << map.m_name;
    }
    // A set drops duplicates, so equal sizes mean that no two maps share a look.
    EXPECT_EQ(looks.size(), climb.m_locations.size());
    EXPECT_EQ(MapData_SO::Load("data/MapData_Slide.json").m_locations.size(), 1u);
}

TEST_F(MapsTest, TheStartEntersTheStoredMapAndShowsStoredUnlocksWithoutDeactivatingAnything) {
    // Unlock and current map are stored before Open; the map's own flag starts as locked and is
    // expected to turn true from the store.
    state->SetMapUnlock(2);
    VezezIvuDido_DataController::SetCurrentMap(2);
    // The first world is switched on by hand, as a scene might have it. Entering the stored map at
    // start shows that map's world but leaves this one on, unlike a later teleport.
    Map(0).m_locationObject->SetActive(true);
    Open();
    EXPECT_EQ(controller->m_currentLocation.get(), &Map(2));
    EXPECT_TRUE(Map(2).m_locationObject->activeSelf());
    EXPECT_TRUE(Map(0).m_locationObject->activeSelf());
    EXPECT_EQ(Entry(0).m_teleport->activeSelf(), true);
    EXPECT_EQ(Entry(1).m_buy->activeSelf(), true);
    EXPECT_EQ(Entry(1).m_cupText->text(), "x10");
    EXPECT_TRUE(Map(2).m_isUnlocked);
    EXPECT_EQ(Entry(2).m_teleport->activeSelf(), true);
    // The price text is hidden once a map is unlocked, while the locked map still shows its price
    // as x10.
    EXPECT_FALSE(Entry(2).m_cupText->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(climb->factor, 1.5f);
    EXPECT_EQ(popup->m_towerImage->color(), Look::ColorOf("truss.white"));
}

TEST_F(MapsTest, AStoredMapOutsideTheListStartsOnTheFirstMap) {
    // Index 7 in a list of three cannot be entered, so the start falls back to 0, writes that back
    // to the store and logs a warning.
    VezezIvuDido_DataController::SetCurrentMap(7);
    Open();
    EXPECT_EQ(controller->m_currentLocation.get(), &Map(0));
    EXPECT_EQ(VezezIvuDido_DataController::CurrentMap(), 0);
    EXPECT_TRUE(Logged("stored map 7", LogLevel::Warning));
}

TEST_F(MapsTest, ClickingTheCurrentMapLogsStoresAndHidesButMovesNothing) {
    Open();
    // The player is moved off the reset point so that an unwanted teleport would show in its
    // position.
    motor->SetPosition({30.0f, 0.0f, 30.0f});
    // Painting the tower white first shows that the click sets its colour again even though the
    // map stays the same.
    popup->m_towerImage->SetColor(Color::white);
    popup->TeleportTo(&Entry(0));
    EXPECT_EQ(events, std::vector<std::string>{"climb_teleport_map_0"});
    EXPECT_EQ(VezezIvuDido_DataController::CurrentMap(), 0);
    EXPECT_EQ(motor->TransientPosition, Vector3(30.0f, 0.0f, 30.0f));
    EXPECT_EQ(popup->m_towerImage->color(), Look::ColorOf("truss.white"));
    EXPECT_FALSE(popup->isShow);
}

TEST_F(MapsTest, ALockedMapIsBoughtWithCupsAndOnlyTheNextClickTeleports) {
    Open();
    int refused = 0;
    cups->OnPurchaseFailure.AddListener([&] { ++refused; });
    // Nine cups against a price of ten, one short, tests the refusal right at its edge.
    cups->m_totalMoney = 9;
    popup->TeleportTo(&Entry(1));
    // The event carries the map the player stands on, 0, not the map being bought, and it is
    // logged even when the purchase fails.
    EXPECT_EQ(events, std::vector<std::string>{"climb_unlock_map_0"});
    EXPECT_EQ(refused, 1);
    EXPECT_TRUE(Entry(1).m_buy->activeSelf());
    EXPECT_FALSE(state->IsMapUnlocked(1));

    cups->m_totalMoney = 12;
    motor->SetPosition({30.0f, 0.0f, 30.0f});
    popup->TeleportTo(&Entry(1));
    // 12 - 10 leaves 2 cups. The buying click only swaps the entry's button: player, current map
    // and popup stay as they were.
    EXPECT_DOUBLE_EQ(cups->m_totalMoney, 2.0);
    EXPECT_TRUE(state->IsMapUnlocked(1));
    EXPECT_TRUE(Entry(1).m_teleport->activeSelf());
    EXPECT_FALSE(Entry(1).m_buy->activeSelf());
    EXPECT_EQ(motor->TransientPosition, Vector3(30.0f, 0.0f, 30.0f));
    EXPECT_EQ(controller->m_currentLocation.get(), &Map(0));
    EXPECT_TRUE(popup->isShow);

    popup->TeleportTo(&Entry(1));
    EXPECT_EQ(VezezIvuDido_DataController::CurrentMap(), 1);
    // A real switch hides the world being left, which entering the first map at start does not do.
    EXPECT_FALSE(Map(0).m_locationObject->activeSelf());
    EXPECT_TRUE(Map(1).m_locationObject->activeSelf());
    EXPECT_EQ(motor->TransientPosition, Vector3(1.0f, 0.0f, 2.0f));
    // The player's yaw of 270 and the camera's axis of -90 are the same direction, so the view
    // ends up lined up with the player.
    EXPECT_NEAR(Yaw(), 270.0f, 0.01f);
    EXPECT_FLOAT_EQ(camera->GetLookAim().HorizontalAxis.Value, -90.0f);
    EXPECT_EQ(cup->transform().position(), Vector3(5.0f, 20.0f, 0.0f));
    // The Desert climb factor is 2, so its cup multiplier and its coin multiplier are both 4.
    EXPECT_EQ(cup->m_cupMultiplier, 4);
    EXPECT_FLOAT_EQ(coins->m_mapMultiplier, 4.0f);
    EXPECT_FLOAT_EQ(climb->factor, 2.0f);
    EXPECT_FALSE(popup->isShow);
}

TEST_F(MapsTest, BotsTakeTheNewMapsFactorOnTheirSpeedAndEventsNameTheMapLeft) {
    // Both maps are unlocked beforehand, so each click teleports at once instead of buying.
    Map(1).m_isUnlocked = true;
    Map(2).m_isUnlocked = true;
    Open();
    EXPECT_EQ(bot->resets, 1);
    EXPECT_FLOAT_EQ(bot->m_pos.y, BotSpawner::kSpawnHeight);
    // Set after Open, while the first map's factor of 1 applies, so 10 is the bot's speed without
    // any map bonus.
    bot->m_climbSpeed = 10.0f;
    popup->TeleportTo(&Entry(1));
    EXPECT_FLOAT_EQ(bot->m_climbSpeed, 20.0f);
    popup->TeleportTo(&Entry(2));
    // The old factor is taken out before the new one goes in: 20 / 2 * 1.5 = 15. Multiplying on
    // top would give 30.
    EXPECT_FLOAT_EQ(bot->m_climbSpeed, 15.0f);
    // One reset for the map entered in Open and one for each of the two teleports.
    EXPECT_EQ(bot->resets, 3);
    // Each name holds the index of the map being left, so moving from 0 to 1 to 2 logs 0 and then
    // 1.
    EXPECT_EQ(events, (std::vector<std::string>{"climb_teleport_map_0", "climb_teleport_map_1"}));
}

TEST_F(MapsTest, AnEmptyMapListLeavesTheSceneWithoutAMapOrEntries) {
    // The list is emptied after the fixture's frame and before InitPopup, which has to cope with
    // having no first map to fall back on.
    popup->m_teleportLocations.clear();
    popup->InitPopup();
    EXPECT_EQ(controller->m_currentLocation, nullptr);
    EXPECT_TRUE(popup->m_entries.empty());
}

}  // namespace
