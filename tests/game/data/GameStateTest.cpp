/*
 * Checks how a minigame's saved state is loaded, changed and written back, and how time away from
 * the game turns into spins. Most tests seed raw preference keys, create the service and then
 * compare its in-memory values with the stored ones. Seeding comes first because creation already
 * loads the values and settles the time since the stored marker. Time passes only when a test
 * moves now, and pause events make the service settle again. Keys end in the minigame index, as in
 * spins_0, which keeps the minigames apart.
 */
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/Data/IAdAmount.h"
#include "game/Data/IdleGameBase_PrefData.h"
#include "game/Data/VezezIvuDido_DataController.h"
#include "tests/game/GameFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

namespace {

using Prefs = IdleGameBase_PrefData;
using Service = VezezIvuDido_DataController;

class GameStateTest : public GameFixture {
protected:
    // Builds the service on an inactive object so that its tables and the minigame index are in
    // place before activation starts it. An existing GameManager is reused, so a test may call
    // this again for another minigame. Both wings are named "a", so a name alone cannot tell them
    // apart.
    Service& CreateService(int minigame = 0) {
        if (!GameManager::Instance) {
            GameObject::Create("Game")->AddComponent<GameManager>();
        }
        GameManager::Instance->miniGameIndex = minigame;
        GameObject* object = GameObject::Create("State");
        object->SetActive(false);
        Service* service = object->AddComponent<Service>();
        service->m_wingShopData = SO_WingShopData::Parse(
            R"({"m_wingShopItemData": [{"name": "a", "adAmount": 1, "climbSpeed": 1},
                                       {"name": "a", "adAmount": 4, "climbSpeed": 1}]})",
            "wings");
        service->m_skinData = SO_ShopData::Parse(
            R"({"m_shopItemData": [{"name": "s", "adAmount": 0}, {"name": "t", "adAmount": 2}]})", "skins");
        service->m_petData = SO_PetItemDataV2::Parse(
            R"({"m_petItems": [{"name": "p", "adAmount": 1, "baseMultiplier": 1, "rarity": 0},
                               {"name": "q", "adAmount": 1, "baseMultiplier": 1, "rarity": 4}]})",
            "pets");
        object->SetActive(true);
        Step();
        return *service;
    }
    void SetMarker(const DateTime& marker, int minigame = 0) {
        PlayerPrefs::SetString(Prefs::Key("user_last_time", minigame), marker.ToString());
    }
    std::string Marker(int minigame = 0) { return PlayerPrefs::GetString(Prefs::Key("user_last_time", minigame)); }
};

TEST_F(GameStateTest, OfflineDaysGrantSpinsAndMoveTheMarkerOnByThoseDays) {
    struct Case {
        int64_t minutesAgo;
        int spins;          // after creation, from a stored 1
        int64_t markerAgo;  // minutes from the marker after creation to now
    };
    // Worked through for the second row: 4410 minutes hold three whole days of 1440, so 1 + 3
    // gives 4 spins, and the marker moves on 4320 minutes, leaving 90 to count towards the next
    // day.
    const Case cases[] = {
        {4320, 4, 0},                           // three days
        {4320 + 90, 4, 90},                     // the part of a day left over keeps counting
        {1440, 2, 0},                           // exactly a day
        {1380, 1, 1380},                        // 23 hours: nothing yet, the marker stays
        {10 * 1440, 6, 0},                      // capped at five days; the marker becomes now
        {7200, 6, 0},       {-2 * 1440, 0, 0},  // clock turned back two days: one spin cannot go below 0
        {-600, 1, -600},                        // less than a day ahead: left alone
    };
    bool first = true;
    for (const Case& c : cases) {
        // The framework has already run SetUp for the first case, so only later cases start from a
        // fresh fixture. The last TearDown is again the framework's.
        if (!std::exchange(first, false)) {
            TearDown();
            SetUp();
        }
        // A negative minutesAgo puts the marker in the future.
        SetMarker(now.AddMinutes(-c.minutesAgo));
        CreateService();
        // The value in memory and the stored one are checked separately, since either could be
        // updated without the other.
        EXPECT_EQ(Service::SpinsLeft(), c.spins) << c.minutesAgo;
        EXPECT_EQ(Prefs::SpinsLeft(), c.spins) << c.minutesAgo;
        EXPECT_EQ(Marker(), now.AddMinutes(-c.markerAgo).ToString()) << c.minutesAgo;
    }
}

TEST_F(GameStateTest, StoredSpinsAtTheEndsOfTheirRangeStayThereInsteadOfWrapping) {
    struct Case {
        int stored;
        int64_t minutesAgo;
        int spins;
    };
    // Adding 3 to either of the first two values would overflow, so the sum stops at INT32_MAX.
    // Taking days away stops at 0, even from INT32_MIN. Adding days has no such floor: a negative
    // stored count just rises by 2.
    const Case cases[] = {
        {INT32_MAX, 3 * 1440, INT32_MAX},
        {INT32_MAX - 1, 3 * 1440, INT32_MAX},
        {INT32_MIN, -2 * 1440, 0},
        {INT32_MIN, 2 * 1440, INT32_MIN + 2},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        PlayerPrefs::SetInt("spins_0", c.stored);
        SetMarker(now.AddMinutes(-c.minutesAgo));
        CreateService();
        EXPECT_EQ(Service::SpinsLeft(), c.spins) << c.stored << " " << c.minutesAgo;
        EXPECT_EQ(Prefs::SpinsLeft(), c.spins) << c.stored << " " << c.minutesAgo;
    }
}

// Three days ahead cost three spins, 5 - 3 = 2, and the marker is pulled back to now. If it stayed
// in the future, the pause would take three more and leave 0.
TEST_F(GameStateTest, AFutureMarkerTakesItsDaysOnceAndNeverBelowZero) {
    PlayerPrefs::SetInt("spins_0", 5);
    SetMarker(now.AddDays(3));
    CreateService();
    EXPECT_EQ(Service::SpinsLeft(), 2);
    EXPECT_EQ(Marker(), now.ToString());
    Application::RaisePause(true);
    EXPECT_EQ(Service::SpinsLeft(), 2);
}

TEST_F(GameStateTest, AFreshInstallStartsTheOfflineClock) {
    CreateService();
    EXPECT_EQ(Service::SpinsLeft(), 1);
    EXPECT_EQ(Marker(), now.ToString());
    now = now.AddDays(2);
    // Pausing settles elapsed time too: two days on top of the initial spin make 3.
    Application::RaisePause(true);
    EXPECT_EQ(Service::SpinsLeft(), 3);
}

// Text that does not parse gives no time to count from, so it is treated like a first start: the
// marker is rewritten as now and the initial spin stays.
TEST_F(GameStateTest, AnUnreadableMarkerRestartsTheClockWithoutSpins) {
    PlayerPrefs::SetString("user_last_time_0", "yesterday-ish");
    CreateService();
    EXPECT_EQ(Service::SpinsLeft(), 1);
    EXPECT_EQ(Marker(), now.ToString());
}

TEST_F(GameStateTest, DaysInTheBackgroundCountOnceAtResume) {
    CreateService();
    Application::RaisePause(true);
    now = now.AddDays(3).AddMinutes(5);
    Application::RaisePause(false);
    // The resume grants 1 + 3 spins and moves the marker on three days, leaving five minutes on
    // the clock. The next pause finds less than a day and grants nothing more.
    EXPECT_EQ(Service::SpinsLeft(), 4);
    Application::RaisePause(true);
    EXPECT_EQ(Service::SpinsLeft(), 4);
    EXPECT_EQ(Marker(), now.AddMinutes(-5).ToString());
}

TEST_F(GameStateTest, OfflineMinutesNeverCarryToAnotherMinigame) {
    SetMarker(now.AddDays(-3), 0);
    CreateService(0);
    EXPECT_EQ(Service::m_userOfflineTime, 3 * 1440);
    Destroy(&Service::Instance->gameObject());
    Step();
    CreateService(1);
    // The offline time is static and outlives the destroyed service, so creation has to reset it;
    // otherwise minigame 1, which has no marker, would still see the 4320 minutes of minigame 0.
    EXPECT_EQ(Service::m_userOfflineTime, 0);
    EXPECT_EQ(Service::SpinsLeft(), 1);
    EXPECT_EQ(Marker(1), now.ToString());
}

TEST_F(GameStateTest, ASceneEndingDuringASwitchLeavesTheNextMinigameAlone) {
    SetMarker(now.AddDays(-2), 0);
    Service& first = CreateService(0);
    now = now.AddDays(2);
    Prefs::m_currentMinigame = 1;  // the next minigame was chosen before this scene ends
    Destroy(&first.gameObject());
    Step();
    // Saving at the scene's end under the current minigame index would create these keys. The raw
    // keys are checked because a getter could hide the difference behind a default.
    EXPECT_FALSE(PlayerPrefs::HasKey("spins_1"));
    EXPECT_FALSE(PlayerPrefs::HasKey("user_last_time_1"));
}

TEST_F(GameStateTest, CreationLoadsTheMinigameGameManagerNames) {
    // Starts on the wrong minigame with a larger best total stored for it, so reading 250 rather
    // than 1000 proves that creation switched the index before loading.
    Prefs::m_currentMinigame = 0;
    PlayerPrefs::SetString("highest_coins_0", "1000");
    PlayerPrefs::SetString("highest_coins_2", "250");
    PlayerPrefs::SetInt("current_map_2", 3);
    PlayerPrefs::SetInt("pet_amount_1_2_2", 6);
    PlayerPrefs::SetInt("user_current_wing_2", 1);
    // One character per wing, by index: "01" leaves wing 0 locked and wing 1 owned.
    PlayerPrefs::SetString("user_wing_list_2", "01");
    Service& service = CreateService(2);
    EXPECT_EQ(Prefs::m_currentMinigame, 2);
    EXPECT_EQ(Service::MaxCoin(), 250);
    EXPECT_EQ(Service::CurrentMap(), 3);
    EXPECT_EQ(service.GetPet(1, 2), 6);
    EXPECT_TRUE(service.IsWingUnlocked(1));
    EXPECT_TRUE(service.IsWingSelected(service.m_wingShopData->m_wingShopItemData[1]));
    EXPECT_FALSE(service.IsWingSelected(service.m_wingShopData->m_wingShopItemData[0]));
}

TEST_F(GameStateTest, MapZeroAndSkinZeroAreAlwaysOwned) {
    Service& service = CreateService();
    EXPECT_TRUE(service.IsMapUnlocked(0));
    EXPECT_TRUE(service.IsSkinUnlocked(0));
    // The list holds 50 characters, one per skin, and creation itself stores the leading 1.
    EXPECT_EQ(PlayerPrefs::GetString("user_skin_list_0"), "1" + std::string(49, '0'));
    EXPECT_EQ(PlayerPrefs::GetInt("map_0_0"), 1);
}

// Reads back through the preferences what was set through the service, so a setter that changed
// only memory would fail.
TEST_F(GameStateTest, SettersWriteThrough) {
    Service& service = CreateService();
    Service::SetCurrentMap(2);
    Service::SetSpinsLeft(7);
    Service::SetEggTutorialDone(true);
    service.SetWingUnlock(1);
    service.SetCurrentWing(service.m_wingShopData->m_wingShopItemData[1]);
    service.SetSkinUnlock(1);
    service.SetCurrentSkin(service.m_skinData->m_shopItemData[1]);
    service.SetPet(service.m_petData->m_petItems[1], 2, 5);
    service.SetMapUnlock(3);
    EXPECT_EQ(Prefs::CurrentMap(), 2);
    EXPECT_EQ(Prefs::SpinsLeft(), 7);
    EXPECT_TRUE(Service::EggTutorialDone());
    EXPECT_EQ(Prefs::UserGetWingList(), Service::UserWingList());
    EXPECT_EQ(Prefs::UserCurrentWing(), 1);
    EXPECT_EQ(Prefs::UserGetSkinList().substr(0, 2), "11");
    EXPECT_EQ(Prefs::UserCurrentSkin(), 1);
    EXPECT_TRUE(service.IsSkinSelected(service.m_skinData->m_shopItemData[1]));
    EXPECT_EQ(Prefs::GetPetAmount(1, 2), 5);
    EXPECT_EQ(service.GetPet(1, 2), 5);
    EXPECT_TRUE(service.IsMapUnlocked(3));
}

// A shop button of one item, as the unlock holders see it.
class ShopView : public IAdAmount {
public:
    explicit ShopView(int id) : m_id(id) {}
    std::string ItemName() const override { return "shop item"; }
    int ItemId() const override { return m_id; }
    Event<IAdAmount&>& OnIncrease() override { return m_increase; }
    Event<IAdAmount&>& OnReset() override { return m_reset; }
    Event<IAdAmount&>& OnDestroyed() override { return m_destroyed; }
    void OnUpdateAdAmount(int amount, int /*maxAmount*/) override { shown = amount; }
    bool IsShopButton() const override { return true; }
    // Reports one increase; the holder the view was added to does the counting and answers through
    // OnUpdateAdAmount.
    void Step() { m_increase.Invoke(*this); }

    // No count is negative, so -1 means that no update has arrived yet.
    int shown = -1;

private:
    int m_id;
    Event<IAdAmount&> m_increase;
    Event<IAdAmount&> m_reset;
    Event<IAdAmount&> m_destroyed;
};

TEST_F(GameStateTest, AFullRecordOwnsAndStoresTheItemAndAPaidWingFromTheShopIsLogged) {
    Service& service = CreateService();
    ShopView skin(1);
    // Skin 1 needs 2 increases: after the first it is still locked, the second fills the record
    // and stores the skin.
    service.m_skinDataHolder->AddItem(skin, false);
    skin.Step();
    EXPECT_FALSE(service.IsSkinUnlocked(1));
    skin.Step();
    EXPECT_TRUE(service.IsSkinUnlocked(1));
    EXPECT_EQ(Prefs::UserGetSkinList().substr(0, 2), "11");

    ShopView wing(1);
    // Added with true, the wing is full at 4 after at most two steps, where one per step would
    // only reach 2. The purchase must be logged once, although the view reports twice.
    service.m_wingDataHolder->AddItem(wing, true);
    wing.Step();
    wing.Step();
    EXPECT_TRUE(service.IsWingUnlocked(1));
    EXPECT_EQ(wing.shown, 4);
    EXPECT_EQ(std::count(events.begin(), events.end(), "climb_buy_wing_with_money_1"), 1);
}

TEST_F(GameStateTest, BestCoinTotalOnlyRises) {
    CreateService();
    Service::SetMaxCoin(100);
    Service::SetMaxCoin(40);
    EXPECT_EQ(Service::MaxCoin(), 100);
    EXPECT_EQ(Prefs::MaxCoins(), 100);
    // Spoils the stored text behind the service's back. The total in memory is still 100, so only
    // a real write for the equal value can repair it.
    PlayerPrefs::SetString("highest_coins_0", "x");
    Service::SetMaxCoin(100);  // an equal value is written again
    EXPECT_EQ(Prefs::MaxCoins(), 100);
}

TEST_F(GameStateTest, PetUnlockWritesOnlyAChange) {
    Service& service = CreateService();
    // A sentinel in place of the list: it survives as long as nothing is written. Pet 3 is already
    // locked, so locking it again must leave the text alone, while unlocking writes the whole list
    // from memory.
    PlayerPrefs::SetString("pet_unlock_state_0", "marker");
    service.SetPetUnlock(3, false);
    EXPECT_EQ(PlayerPrefs::GetString("pet_unlock_state_0"), "marker");
    service.SetPetUnlock(3, true);
    EXPECT_TRUE(service.IsPetUnlock(3));
    EXPECT_EQ(PlayerPrefs::GetString("pet_unlock_state_0"), "0001" + std::string(46, '0'));
}

TEST_F(GameStateTest, NoWingEquippedSelectsNone) {
    Service& service = CreateService();
    // GetWingId also answers -1 for an item outside the table, so a table item has to resolve to
    // its real index or it would match "none equipped".
    ASSERT_EQ(Service::UserCurrentWing(), -1);
    for (const auto& wing : service.m_wingShopData->m_wingShopItemData) {
        EXPECT_FALSE(service.IsWingSelected(wing));
    }
}

TEST_F(GameStateTest, ItemsOutsideTheTablesAreIgnored) {
    Service& service = CreateService();
    // A copy with the same field values, yet not the table's own element. Items are identified by
    // being that element, so callers must pass references into the table.
    const WingDisplayData stranger = service.m_wingShopData->m_wingShopItemData[0];
    EXPECT_EQ(service.GetWingId(stranger), -1);
    service.SetCurrentWing(stranger);
    EXPECT_EQ(Service::UserCurrentWing(), -1);
    // Pet 40 is past the two-pet table, and in the next call 3 is past the end of the second
    // index. Neither may change memory or create a key.
    service.SetPet(40, 0, 3);
    service.SetPet(0, 3, 3);
    EXPECT_EQ(service.GetPet(40, 0), 0);
    EXPECT_FALSE(PlayerPrefs::HasKey("pet_amount_40_0_0"));
    EXPECT_FALSE(service.IsWingUnlocked(60));
    service.SetWingUnlock(60);  // extends the stored list
    EXPECT_TRUE(service.IsWingUnlocked(60));
}

// Records sit at their item's table index and take MaxCount from its adAmount, 4 for wing 1 and 2
// for skin 1, with Count starting at 0.
TEST_F(GameStateTest, UnlockHoldersGetOneRecordPerItemInOrder) {
    Service& service = CreateService();
    ASSERT_EQ(service.m_wingDataHolder->m_items.size(), 2u);
    EXPECT_EQ(service.m_wingDataHolder->m_items[1].MaxCount, 4);
    EXPECT_EQ(service.m_wingDataHolder->m_items[1].Count, 0);
    ASSERT_EQ(service.m_skinDataHolder->m_items.size(), 2u);
    EXPECT_EQ(service.m_skinDataHolder->m_items[1].MaxCount, 2);
    EXPECT_EQ(service.GetSkinId(service.m_skinData->m_shopItemData[1]), 1);
}

}  // namespace
