/*
 * Tests egg hatching from the data table to the reveal. Plain tests cover the mapping of rolls to
 * chances and the rejection of malformed egg tables. The fixture then builds a small scene of data
 * service, wallet, notices, bag, scripted ads and hatcher, and records reveals and refusals
 * through listeners. Its tests set the coins, drive the hatcher directly and compare coins, stored
 * pets, notices and events. Ads finish only when a test completes or fails them, and timed steps
 * advance through Frames.
 */
#include "game/Eggs/EggHatcher.h"

#include "engine/core/Random.h"
#include "engine/data/DataAssetError.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "game/Data/PetItem.h"
#include "game/MoneyCalculation/CoinPurchaseAddon.h"
#include "game/MoneyCalculation/MoneyController.h"
#include "game/Pet/PetBag.h"
#include "services/ads/ScriptedAdsAdapter.h"
#include "tests/game/GameFixture.h"
#include "tests/support/NoticeSlots.h"
#include "utilities/Data/Consts.h"
#include "utilities/UI/UINotify.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Service = VezezIvuDido_DataController;

// Builds a pet table as JSON, with ids that follow the order of the entries. Rarities repeat every
// five pets, so pets 0 and 5 both get 0 and pet 7 gets 2.
std::string Catalogue(int pets) {
    std::string json = R"({"m_petItems": [)";
    for (int i = 0; i < pets; ++i) {
        json += (i ? "," : "") + std::string(R"({"name": "p)") + std::to_string(i) +
                R"(", "adAmount": 1, "baseMultiplier": 1, "rarity": )" + std::to_string(i % 5) + "}";
    }
    return json + "]}";
}

// The chances add up to the bounds 40, 70, 85, 95 and 100, and a roll belongs to the first bound
// above it. The cases take both ends of each range, such as 84 for position 2 and 85 for position
// 3.
TEST(EggPick, RollsFallIntoThePositionsOfTheirChances) {
    const std::vector<int> chances{40, 30, 15, 10, 5};
    const std::vector<std::pair<int, int>> cases{{0, 0},  {39, 0}, {40, 1}, {69, 1}, {70, 2},
                                                 {84, 2}, {85, 3}, {94, 3}, {95, 4}, {99, 4}};
    for (const auto& [roll, position] : cases) {
        EXPECT_EQ(EggHatcher::PickPosition(roll, chances), position) << "roll " << roll;
    }
    // These chances reach only 85, so a roll of 90 falls past them all and no position is picked.
    EXPECT_EQ(EggHatcher::PickPosition(90, {40, 30, 15, 0, 0}), -1);
}

TEST(EggsDataTable, ShippedTableFitsTheShippedCatalogue) {
    const auto pets = SO_PetItemDataV2::LoadDefault();
    const std::vector<EggsData> maps = EggsData::LoadDefault(*pets);
    // Without this an empty table would pass, since the loop below would check nothing.
    ASSERT_FALSE(maps.empty());
    for (const EggsData& map : maps) {
        EXPECT_EQ(map.m_chances, std::vector<int>({40, 30, 15, 10, 5}));
    }
}

TEST(EggsDataTable, BrokenTablesNameTheField) {
    const auto pets = SO_PetItemDataV2::Parse(Catalogue(10), "pets");
    // Each map breaks one rule and expects the path of the field at fault. The chances fail in
    // three ways: the first list adds up to 110, the second adds up to 100 but has three entries
    // instead of five, and the third adds up to 100 only with 110 and -10 in it. In the last map
    // the egg would need pets 6 to 10 while the catalogue ends at 9, and this is reported on the
    // eggs, not on the start.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"m_currentEggStart": 0, "m_eggs": []})", "m_maps[0].m_eggs"},
        {R"({"m_currentEggStart": 0, "m_eggs": [{"m_price": 0}]})", "m_maps[0].m_eggs[0].m_price"},
        {R"({"m_currentEggStart": -1, "m_eggs": [{"m_price": 5}]})", "m_maps[0].m_currentEggStart"},
        {R"({"m_currentEggStart": 0, "m_eggs": [{"m_price": 5}], "m_chances": [50, 30, 15, 10, 5]})",
         "m_maps[0].m_chances"},
        {R"({"m_currentEggStart": 0, "m_eggs": [{"m_price": 5}], "m_chances": [40, 30, 30]})", "m_maps[0].m_chances"},
        {R"({"m_currentEggStart": 0, "m_eggs": [{"m_price": 5}], "m_chances": [110, -10, 0, 0, 0]})",
         "m_maps[0].m_chances"},
        {R"({"m_currentEggStart": 6, "m_eggs": [{"m_price": 5}]})", "m_maps[0].m_eggs"},
    };
    for (const auto& [map, location] : cases) {
        try {
            // The fragment becomes the only map, which is why every expected path starts with
            // m_maps[0].
            EggsData::Parse(R"({"m_maps": [)" + map + "]}", "eggs", *pets);
            ADD_FAILURE() << "accepted " << map;
        } catch (const DataAssetError& error) {
            EXPECT_EQ(error.File(), "eggs");
            EXPECT_EQ(error.Location(), location) << map;
        }
    }
}

// Builds a fresh scene for each test with egg 1 of map 0 selected, so a hatch gives one of the
// pets 5 to 9 for 100 coins.
class EggHatcherTest : public GameFixture {
protected:
    static constexpr int kPrice = 100;

    // Two maps over a catalogue of 10 pets: map 0 has eggs 0 (pets 0-4) and 1 (pets 5-9).
    void SetUp() override {
        GameFixture::SetUp();
        // The records are cleared by hand because one test calls SetUp again on the same fixture
        // object, where the member initialisers do not run a second time.
        events.clear();
        reveals.clear();
        purchaseFailures = 0;
        noPets = 0;
        GameObject::Create("Game")->AddComponent<GameManager>()->miniGameIndex = 0;
        GameObject* state = GameObject::Create("State");
        // The object stays inactive until the catalogue is assigned, so the service is activated
        // with its pet data in place.
        state->SetActive(false);
        service = state->AddComponent<Service>();
        service->m_petData = SO_PetItemDataV2::Parse(Catalogue(10), "pets");
        state->SetActive(true);

        wallet = GameObject::Create("Wallet")->AddComponent<MoneyController>();
        wallet->m_moneyMultiplier = 1;
        wallet->OnPurchaseFailure.AddListener([this] { ++purchaseFailures; });

        BuildNotify();
        // The scene's notice for refused purchases.
        GameObject* addon = GameObject::Create("Purchases");
        addon->SetActive(false);
        addon->AddComponent<CoinPurchaseAddon>()->m_coin = wallet;
        addon->SetActive(true);
        bag = GameObject::Create("Bag")->AddComponent<PetBag>();
        bag->m_dataController = service;
        bag->m_moneyController = wallet;
        // Called once the service and the wallet are assigned to the bag.
        bag->InitList();

        ads = GameObject::Create("Ads")->AddComponent<ScriptedAdsAdapter>();

        hatcher = GameObject::Create("Hatch")->AddComponent<EggHatcher>();
        hatcher->m_dataController = service;
        hatcher->m_moneyController = wallet;
        hatcher->m_inventory = bag;
        hatcher->OnReveal.AddListener([this](const EggHatcher::Reveal& reveal) { reveals.push_back(reveal); });
        hatcher->OnNoPet.AddListener([this] { ++noPets; });
        // The map has to come before the egg, because setting a map resets the selected egg to -1.
        hatcher->SetEggsData(Map(0, 2));
        hatcher->SetCurrentPetPool(1);
    }

    // Builds a map in which every egg costs kPrice and egg n starts at pet start + 5n. It skips
    // the parser and its checks, so a test can also ask for pets that the catalogue does not have.
    static std::shared_ptr<const EggsData> Map(int start, int eggs) {
        auto map = std::make_shared<EggsData>();
        map->m_currentEggStart = start;
        map->m_eggs.assign(static_cast<size_t>(eggs), EggInfo{kPrice});
        map->m_chances = {40, 30, 15, 10, 5};
        return map;
    }

    void BuildNotify() { notify = &BuildNoticeSlots(); }

    // Returns the texts of the notices now showing, in slot order. The two lists run in parallel:
    // text i belongs to notice i.
    std::vector<std::string> Notices() const {
        std::vector<std::string> texts;
        for (size_t i = 0; i < notify->notifies.size(); ++i) {
            if (notify->notifies[i]->activeSelf()) {
                texts.push_back(notify->txtNotifies[i]->text());
            }
        }
        return texts;
    }
    // The pet id the next hatch picks from the seeded generator, for egg 1 of map 0.
    int NextPick(uint32_t seed) const {
        // Draws the roll that the hatch will draw, then seeds again so the hatch starts from the
        // same state. Call it right before Hatch, as any draw in between would shift the result. A
        // roll of 50 gives position 1 and so pet 6.
        Random::InitState(seed);
        const int id = 5 + EggHatcher::PickPosition(Random::Range(0, 100), {40, 30, 15, 10, 5});
        Random::InitState(seed);
        return id;
    }
    int Amount(int id) const {
        // Looks only at the stack whose second key field is 0, and a missing stack counts as 0.
        // The id must be within the catalogue, because it indexes the list unchecked.
        const InventoryPetItem* stack = bag->stack({&service->m_petData->m_petItems[static_cast<size_t>(id)], 0});
        return stack ? stack->m_amount : 0;
    }
    int Count(const std::string& event) const {
        return static_cast<int>(std::count(events.begin(), events.end(), event));
    }

    // These point into the scene and are assigned again by each SetUp, so a pointer copied before
    // a rebuild must not be used after it.
    Service* service = nullptr;
    MoneyController* wallet = nullptr;
    UINotify* notify = nullptr;
    PetBag* bag = nullptr;
    ScriptedAdsAdapter* ads = nullptr;
    EggHatcher* hatcher = nullptr;
    std::vector<EggHatcher::Reveal> reveals;
    int purchaseFailures = 0;
    int noPets = 0;
};

TEST_F(EggHatcherTest, CellsFollowTheEggAndRefreshWhenAPetIsUnlocked) {
    service->SetPetUnlock(7, true);
    // The egg is selected again so that the cells pick up pet 7, which was unlocked through the
    // service and not through the hatcher.
    hatcher->SetCurrentPetPool(1);
    for (int k = 0; k < EggsData::kPetsPerEgg; ++k) {
        EXPECT_EQ(hatcher->CellPetId(k), 5 + k);
        // Cell 2 shows pet 5 + 2 = 7, the only one unlocked so far.
        EXPECT_EQ(hatcher->CellUnlocked(k), k == 2) << k;
    }
    EXPECT_EQ(hatcher->CellChance(4), 5);

    // A pet given elsewhere turns its cell at once, without reopening another stand.
    EXPECT_TRUE(hatcher->ReceivePet(9));
    EXPECT_TRUE(hatcher->CellUnlocked(4));
    EXPECT_TRUE(Service::Instance->IsPetUnlock(9));
    EXPECT_EQ(Amount(9), 1);
    ASSERT_EQ(reveals.size(), 1u);
    EXPECT_FALSE(reveals[0].m_fromHatch);
    // The catalogue holds ids 0 to 9, so 10 is refused.
    EXPECT_FALSE(hatcher->ReceivePet(10));

    // A map switch forgets the egg; an egg the map lacks changes nothing.
    hatcher->SetEggsData(Map(5, 1));
    EXPECT_EQ(hatcher->currentIndex(), -1);
    // The new map has a single egg, so index 1 is out of range and 0 is the only valid choice.
    EXPECT_FALSE(hatcher->SetCurrentPetPool(1));
    EXPECT_TRUE(hatcher->SetCurrentPetPool(0));
    // The new map starts at pet 5, so its egg 0 holds the same pets as egg 1 of the old map, and
    // cell 2 is still the unlocked pet 7.
    EXPECT_EQ(hatcher->CellPetId(0), 5);
    EXPECT_TRUE(hatcher->CellUnlocked(2));
}

TEST_F(EggHatcherTest, AHatchTakesTheCoinsAndDeliversThePetTogether) {
    // Enough for two hatches at 100 each, leaving 150 and then 50.
    wallet->m_totalMoney = 250;
    const int expected = NextPick(7);
    hatcher->Hatch();
    EXPECT_EQ(wallet->m_totalMoney, 150);
    EXPECT_EQ(Amount(expected), 1);
    EXPECT_TRUE(service->IsPetUnlock(expected));
    EXPECT_TRUE(hatcher->CellUnlocked(expected - 5));
    EXPECT_EQ(Count(EggHatcher::kHatchEvent), 1);
    ASSERT_EQ(reveals.size(), 1u);
    EXPECT_EQ(reveals[0].m_id, expected);
    EXPECT_TRUE(reveals[0].m_playEggClip);
    // The pet is stored before any reveal runs, so leaving the scene now loses nothing.
    EXPECT_EQ(IdleGameBase_PrefData::GetPetAmount(expected, 0), 1);

    hatcher->ToggleQuickHatch();
    // The generator is not seeded again, so which pet comes out is open and only the price and the
    // skipped clip are checked.
    hatcher->Hatch();
    ASSERT_EQ(reveals.size(), 2u);
    EXPECT_FALSE(reveals[1].m_playEggClip);
    EXPECT_EQ(wallet->m_totalMoney, 50);
}

TEST_F(EggHatcherTest, ARefusedHatchTakesNothing) {
    struct Case {
        const char* name;
        double coins;
        bool fillBag;
        bool petsMissing;
        std::vector<std::string> notices;
        int purchaseFailures;
        int noPets;
    };
    // Each case meets every condition but one: 99 coins are one short of the price, and the other
    // two have plenty. The columns show that only the coin shortage counts as a failed purchase,
    // while a missing pet raises its own event and no notice.
    const std::vector<Case> cases{
        {"bag full", 500, true, false, {UINotify::BAG_FULL}, 0, 0},
        {"coins short", 99, false, false, {UINotify::NOT_ENOUGH_MONEY}, 1, 0},
        {"no pet", 500, false, true, {}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework has already called SetUp before the body and calls TearDown after it, so
        // tearing down first keeps the calls paired.
        TearDown();
        SetUp();
        wallet->m_totalMoney = c.coins;
        if (c.fillBag) {
            // The bag is filled with pet 0 under second key field 1, which Amount does not count.
            // The check below that every amount is 0 therefore holds for this case too.
            bag->AddPetItem({&service->m_petData->m_petItems[0], 1}, false, PetBag::kSlots);
        }
        if (c.petsMissing) {
            // The egg would hold pets 40 to 44, all beyond the ten in the catalogue.
            hatcher->SetEggsData(Map(40, 1));
            hatcher->SetCurrentPetPool(0);
        }
        hatcher->Hatch();
        EXPECT_EQ(wallet->m_totalMoney, c.coins);
        EXPECT_TRUE(reveals.empty());
        EXPECT_EQ(Notices(), c.notices);
        EXPECT_EQ(purchaseFailures, c.purchaseFailures);
        EXPECT_EQ(noPets, c.noPets);
        EXPECT_EQ(Count(EggHatcher::kHatchEvent), 0);
        for (int id = 0; id < 10; ++id) {
            EXPECT_EQ(Amount(id), 0) << id;
        }
    }
}

TEST_F(EggHatcherTest, AutoHatchNeedsCoinsBeforeTheAdAndRehatchesAfterEachReveal) {
    wallet->m_totalMoney = 50;
    hatcher->AutoHatch();
    EXPECT_EQ(Notices(), std::vector<std::string>{UINotify::NOT_ENOUGH_MONEY});
    // 50 coins do not cover one egg, so the player is refused before watching an ad.
    EXPECT_TRUE(ads->rewardedRequests.empty());

    wallet->m_totalMoney = 250;
    hatcher->AutoHatch();
    ASSERT_EQ(ads->rewardedRequests.size(), 1u);
    EXPECT_EQ(ads->rewardedRequests[0].placement, AdsAdapter::where::rw_climb_auto_hatch_egg);
    // The reward starts the first hatch at once, which brings the 250 coins down to 150.
    EXPECT_TRUE(ads->CompleteRewarded());
    EXPECT_TRUE(hatcher->autoHatch());
    EXPECT_EQ(Count(EggHatcher::kAutoHatchEvent), 1);
    ASSERT_EQ(reveals.size(), 1u);
    EXPECT_FALSE(reveals[0].m_playEggClip);

    hatcher->RevealDone();
    // The next hatch waits for a delay after the reveal is done: 20 frames are too few and 40 are
    // enough.
    Frames(20);
    EXPECT_EQ(reveals.size(), 1u);
    Frames(20);
    EXPECT_EQ(reveals.size(), 2u);
    EXPECT_EQ(wallet->m_totalMoney, 50);

    // The next hatch is short of coins: auto hatch stops and no timer is left.
    hatcher->RevealDone();
    Frames(40);
    EXPECT_FALSE(hatcher->autoHatch());
    EXPECT_EQ(reveals.size(), 2u);
    // The count runs over the whole test, so the early refusal and this last one together raised
    // the event just once.
    EXPECT_EQ(purchaseFailures, 1);
    // Hatches made by auto hatch do not log the event of a manual one.
    EXPECT_EQ(Count(EggHatcher::kHatchEvent), 0);
}

TEST_F(EggHatcherTest, StoppingOrAFailedAdLeavesAutoHatchOff) {
    // Enough for ten eggs, so a lack of coins cannot be what stops the hatching here.
    wallet->m_totalMoney = 1000;
    hatcher->AutoHatch();
    ads->FailRewarded();
    EXPECT_FALSE(hatcher->autoHatch());
    EXPECT_EQ(Notices(), std::vector<std::string>{Consts::reward_ads_failed});
    EXPECT_TRUE(reveals.empty());

    // A failed ad does not block the next attempt, which asks for a new one.
    hatcher->AutoHatch();
    ads->CompleteRewarded();
    hatcher->RevealDone();
    // Stops during the wait for the next hatch. The 60 frames that follow are more than the 40
    // that were enough for a rehatch above, so the single reveal shows that the pending one was
    // dropped.
    hatcher->StopAutoHatch();
    Frames(60);
    EXPECT_FALSE(hatcher->autoHatch());
    EXPECT_EQ(reveals.size(), 1u);
}

}  // namespace
