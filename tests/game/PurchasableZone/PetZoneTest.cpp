/*
 * Tests pet zones from walking in to owning the pet: a zone opens the popup for its pet, the popup
 * takes ads or gems, and the hatcher delivers the copy to the bag. SetUp builds them in the
 * opposite order, since the hatcher needs the bag and the popup needs the hatcher. A test either
 * walks the player in or hands a zone to the popup with SetPetData and then calls Show. Results
 * are read from the bag's stacks, the popup's labels, the zones and the logged events.
 */
#include "game/Data/PetItem.h"
#include "game/Eggs/EggHatcher.h"
#include "game/Pet/PetBag.h"
#include "game/PurchasableZone/InteractPosHolder.h"
#include "game/PurchasableZone/PetPurchasableManager.h"
#include "game/PurchasableZone/PetPurchasableZone.h"
#include "game/PurchasableZone/UnlockPetPopup.h"
#include "tests/game/PurchasableZone/ZoneFixture.h"
#include "utilities/Data/Consts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class PetZoneTest : public ZoneFixture {
protected:
    void SetUp() override {
        ZoneFixture::SetUp();
        // This bag is given no coin wallet and no avatar; the tests here look only at its stacks
        // and at whether it is full.
        bag = GameObject::Create("Bag")->AddComponent<PetBag>();
        bag->m_dataController = service;
        bag->InitList();
        hatcher = GameObject::Create("Hatch")->AddComponent<EggHatcher>();
        hatcher->m_dataController = service;
        hatcher->m_inventory = bag;
        // Notes the id of each revealed pet, which shows that a purchase went through the hatcher.
        hatcher->OnReveal.AddListener([this](const EggHatcher::Reveal& reveal) { reveals.push_back(reveal.m_id); });

        GameObject* root = GameObject::Create("Pet Zones");
        // Inactive until the zones are its children and the popup is set. Nothing here fills
        // m_petZones, so the manager has to gather the zones itself.
        root->SetActive(false);
        manager = root->AddComponent<PetPurchasableManager>();
        for (int i = 0; i < 3; ++i) {
            MakeZone<PetPurchasableZone>("Pet Zone " + std::to_string(i), 10.0f * static_cast<float>(i),
                                         &root->transform())
                ->SetItemId(i);
        }
        popup = MakePopup<UnlockPetPopup>("Pet Popup");
        popup->m_petName = Label(*popup, "Name");
        popup->m_textAnim = Animator(*Label(*popup, "Rainbow"));
        popup->m_petPrice = Label(*popup, "Price");
        popup->m_petAdAmount = Label(*popup, "Ads");
        popup->m_buyWithGemButton = Button(*popup, "Gems");
        popup->m_buyWithAdsButton = Button(*popup, "Ads Button");
        popup->m_gemMoneyController = gems;
        popup->m_hatchPopup = hatcher;
        manager->m_petPopup = popup;
        root->SetActive(true);
        player = MakePlayer();
    }

    PetPurchasableZone& Zone(int i) { return *manager->m_petZones.at(static_cast<size_t>(i)); }
    // Counts copies at level 0, the level a zone delivers. A pet without a stack counts as 0.
    int Copies(int id) const {
        const InventoryPetItem* stack = bag->stack({&service->m_petData->m_petItems[static_cast<size_t>(id)], 0});
        return stack ? stack->m_amount : 0;
    }
    bool Logged(const std::string& event) const {
        return std::find(events.begin(), events.end(), event) != events.end();
    }
    // The button only starts the ad; the call after it decides how the ad ends. Without the step a
    // following press would fall into the debounce.
    void WatchAd(bool completes) {
        popup->m_buyWithAdsButton->onClick.Invoke();
        completes ? ads->CompleteRewarded() : ads->FailRewarded();
        Step(2.0);  // past the ad layer's debounce
    }

    PetBag* bag = nullptr;
    EggHatcher* hatcher = nullptr;
    PetPurchasableManager* manager = nullptr;
    UnlockPetPopup* popup = nullptr;
    GameObject* player = nullptr;
    std::vector<int> reveals;
};

TEST_F(PetZoneTest, ThePetsAdsAreCountedByItsZoneAndTheLastDeliversIt) {
    // Walking in is enough to open the popup; the test does not call Show.
    WalkTo(*player, Zone(1).transform().position());
    ASSERT_TRUE(popup->isShow);
    EXPECT_EQ(popup->m_petAdAmount->text(), "GET 0/3");
    WatchAd(true);
    // A failed ad leaves the count alone, so it goes 1, 1, 2 over these three ads.
    WatchAd(false);
    EXPECT_TRUE(Noticed(Consts::reward_ads_failed));
    WatchAd(true);
    EXPECT_EQ(popup->m_petAdAmount->text(), "GET 2/3");
    // Closing and reopening keeps the zone's count.
    popup->Hide();
    Step(1.0);
    ASSERT_TRUE(popup->SetPetData(Zone(1)));
    popup->Show();
    EXPECT_EQ(popup->m_petAdAmount->text(), "GET 2/3");
    WatchAd(true);
    EXPECT_EQ(Copies(1), 1);
    EXPECT_EQ(reveals, std::vector<int>{1});
    EXPECT_TRUE(service->IsPetUnlock(1));
    // Delivery sets the count back to 0, so another copy takes three ads again.
    EXPECT_EQ(Zone(1).m_currentAdAmount, 0);
    EXPECT_EQ(popup->m_petAdAmount->text(), "GET 0/3");
    EXPECT_FALSE(popup->isShow);
    EXPECT_EQ(ads->interstitials.back().placement, AdPlacement::inter_unlock_pet_popup);
    EXPECT_TRUE(Logged("rw_climb_buy_pet_101"));
    // The zone stays: the same pet can be had again.
    EXPECT_TRUE(Zone(1).gameObject().activeSelf());
}

TEST_F(PetZoneTest, GemsAreRefusedWithAFullBagOrTooFewAndOtherwiseDeliver) {
    ASSERT_TRUE(popup->SetPetData(Zone(0)));
    popup->Show();
    EXPECT_EQ(popup->m_petPrice->text(), std::to_string(kPetGems));
    // One gem short is refused, while the exact price is enough and leaves 0.
    gems->m_totalMoney = kPetGems - 1;
    popup->m_buyWithGemButton->onClick.Invoke();
    EXPECT_EQ(refusals, 1);
    EXPECT_EQ(Copies(0), 0);

    gems->m_totalMoney = kPetGems;
    popup->m_buyWithGemButton->onClick.Invoke();
    EXPECT_EQ(Copies(0), 1);
    EXPECT_DOUBLE_EQ(gems->m_totalMoney, 0);
    EXPECT_TRUE(Logged("climb_buy_pet_with_gems_100"));
    EXPECT_FALSE(popup->isShow);

    // One copy of pet 0 is already there, so kSlots more are sure to fill the bag. The gems are
    // then set to the full price, which leaves the bag as the one reason to refuse, and they must
    // not be taken.
    bag->AddPetItem({&service->m_petData->m_petItems[2], 0}, true, PetBag::kSlots);
    ASSERT_TRUE(popup->SetPetData(Zone(0)));
    popup->Show();
    gems->m_totalMoney = kPetGems;
    popup->m_buyWithGemButton->onClick.Invoke();
    EXPECT_TRUE(Noticed(UINotify::BAG_FULL));
    EXPECT_DOUBLE_EQ(gems->m_totalMoney, kPetGems);
    EXPECT_EQ(Copies(0), 1);
    EXPECT_TRUE(popup->isShow);
}

TEST_F(PetZoneTest, MapsRedressZonesWithRarityRingsAndNamesAndHideTheSurplus) {
    // Pet i has rarity i % 5: rings 0, 0, 0, 1, 2.
    manager->SetPetIds({4, 3});
    // Zone i takes the i-th id: zone 0 shows pet 4, rarity 4 and ring 2, and zone 1 shows pet 3
    // with ring 1. No id is left for the third zone.
    EXPECT_EQ(Zone(0).m_currentRing, 2);
    EXPECT_EQ(Zone(1).m_currentRing, 1);
    EXPECT_FALSE(Zone(2).gameObject().activeSelf());
    ASSERT_TRUE(popup->SetPetData(Zone(0)));
    // Pet 4 has its name in the animated label, inside the rainbow tag; pet 3 uses the plain
    // label.
    EXPECT_EQ(popup->m_textAnim->text(), "<rainb>P4</rainb>");
    ASSERT_TRUE(popup->SetPetData(Zone(1)));
    EXPECT_EQ(popup->m_petName->text(), "P3");
    // Shown again on a later map, re-dressed.
    manager->SetPetIds({0, 1, 2});
    EXPECT_TRUE(Zone(2).gameObject().activeSelf());
    EXPECT_EQ(Zone(2).ItemId(), 2);
    EXPECT_EQ(Zone(0).m_currentRing, 0);
}

TEST_F(PetZoneTest, EachMapsLayoutPlacesAndDressesTheZones) {
    std::vector<InteractPosHolder*> maps;
    for (int m = 0; m < 2; ++m) {
        auto* map = GameObject::Create("Map " + std::to_string(m))->AddComponent<InteractPosHolder>();
        for (int i = 0; i < 3; ++i) {
            GameObject* spot = GameObject::Create("Pet Spot", &map->transform());
            // Spot i of map m lies at x = 100 * (m + 1) and z = 5 * i, so a position tells both:
            // (200, 0, 10) is the third spot of the second map.
            spot->transform().SetPosition({100.0f * static_cast<float>(m + 1), 0.0f, 5.0f * static_cast<float>(i)});
            map->m_petPos.emplace_back(&spot->transform());
        }
        maps.push_back(map);
    }
    maps[0]->m_petIds = {5, 6, 7};
    maps[1]->m_petIds = {8};
    manager->SetMap(*maps[0]);
    manager->SetMap(*maps[1]);
    EXPECT_EQ(Zone(0).transform().position(), Vector3(200.0f, 0.0f, 0.0f));
    // Zone 2 is moved to its spot even though this map lists a single pet id.
    EXPECT_EQ(Zone(2).transform().position(), Vector3(200.0f, 0.0f, 10.0f));
    EXPECT_EQ(Zone(0).ItemId(), 8);
    EXPECT_FALSE(Zone(1).gameObject().activeSelf());
    // Back on the first map, zone 1 returns with the second id, 6, on the second spot; neither its
    // hiding nor its place on the other map may stick.
    manager->SetMap(*maps[0]);
    EXPECT_TRUE(Zone(1).gameObject().activeSelf());
    EXPECT_EQ(Zone(1).ItemId(), 6);
    EXPECT_EQ(Zone(1).transform().position(), Vector3(100.0f, 0.0f, 5.0f));
    // A zone placed on a map's spot takes the player walking in there.
    WalkTo(*player, Zone(1).transform().position() + Vector3(0.0f, 1.0f, 0.0f));
    EXPECT_TRUE(popup->isShow);
    // Pet 6 has rarity 6 % 5 = 1, so its name is in the plain label.
    EXPECT_EQ(popup->m_petName->text(), "P6");
}

}  // namespace
