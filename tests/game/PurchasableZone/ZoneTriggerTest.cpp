/*
 * Checks when zones react to a body entering them and what their actions do to rings, wallets and
 * popups. Counting subclasses turn the zone's callbacks into numbers, and the entry tests walk the
 * fixture's player in and out of the trigger. The ring, ad and coin checks call the zone directly
 * and need no player.
 */
#include "game/PurchasableZone/BaseAdZone.h"
#include "game/PurchasableZone/BaseMoneyZone.h"
#include "game/PurchasableZone/TeleportPurchasableZone.h"
#include "game/UI/TeleportPopup.h"
#include "tests/game/PurchasableZone/ZoneFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A zone that counts its actions.
class CountingZone : public BasePurchasableZone {
public:
    void UnlockDone() override { ++actions; }
    int actions = 0;
};

class CountingMoneyZone : public BaseMoneyZone {
public:
    void BuyItem() override { ++bought; }
    int bought = 0;
};

class ZoneTriggerTest : public ZoneFixture {};

TEST_F(ZoneTriggerTest, OnlyThePlayersMotorTriggersAndOncePerEntry) {
    struct Case {
        const char* tag;
        bool motor;
        int actions;
    };
    // Only the tagged body with a motor counts, and its four walks contain two entries: the move
    // to x 0.3 stays inside the box and adds nothing.
    for (const Case& c : {Case{"Player", true, 2}, Case{"Player", false, 0}, Case{"Untagged", true, 0}}) {
        auto* zone = MakeZone<CountingZone>("Zone", 0.0f);
        GameObject* player = MakePlayer(c.tag, c.motor);
        WalkTo(*player, {0.0f, 1.0f, 0.0f});
        WalkTo(*player, {0.3f, 1.0f, 0.0f});  // still inside
        WalkTo(*player, {0.0f, 1.0f, -50.0f});
        WalkTo(*player, {0.0f, 1.0f, 0.0f});
        EXPECT_EQ(zone->actions, c.actions) << c.tag << " motor " << c.motor;
        Destroy(&zone->gameObject());
        Destroy(player);
        // Runs a step after the removal, so the next case builds its zone and player at the same
        // places without the old ones.
        Step(0.02f);
    }
}

TEST_F(ZoneTriggerTest, AZoneHiddenWithThePlayerInsideTakesTheFirstEntryAfterItShowsAgain) {
    auto* zone = MakeZone<CountingZone>("Zone", 0.0f);
    GameObject* player = MakePlayer();
    WalkTo(*player, {0.0f, 1.0f, 0.0f});
    ASSERT_EQ(zone->actions, 1);
    // Hidden (item owned elsewhere, or the map no longer uses it): the engine's exit reaches only active
    // objects, so the zone itself must let the player go.
    zone->gameObject().SetActive(false);
    Step(0.02f);
    EXPECT_TRUE(zone->m_insideMotors.empty());
    WalkTo(*player, {0.0f, 1.0f, -50.0f});
    zone->gameObject().SetActive(true);
    // This step runs with the player outside, so showing the zone must not count as an entry by
    // itself. The walk after it is the second entry; a motor still remembered from before would
    // leave actions at 1.
    Step(0.02f);
    WalkTo(*player, {0.0f, 1.0f, 0.0f});
    EXPECT_EQ(zone->actions, 2);
    EXPECT_EQ(zone->m_insideMotors.size(), 1u);
}

// Adds nothing, so the test sees the base class's own behaviour.
class RingZone : public BaseAdZone {};

TEST_F(ZoneTriggerTest, RingsShowOneAtATimeAndAnAdZoneHidesWhenFull) {
    auto* zone = MakeZone<RingZone>("Zone", 0.0f);
    std::vector<GameObject*> rings;
    for (int i = 0; i < 3; ++i) {
        rings.push_back(GameObject::Create("Ring " + std::to_string(i), &zone->transform()));
        rings.back()->SetActive(false);
        zone->m_ringParticles.emplace_back(rings.back());
    }
    const auto shown = [&] {
        std::vector<bool> active;
        for (GameObject* ring : rings) {
            active.push_back(ring->activeSelf());
        }
        return active;
    };
    rings[2]->SetActive(true);  // authored on: the first request only switches its own ring on
    zone->SetRing(1);
    EXPECT_EQ(shown(), (std::vector<bool>{false, true, true}));
    rings[2]->SetActive(false);
    zone->SetRing(1);
    // Moving from ring 1 to ring 0 has to switch off the ring of the last request and switch on
    // the new one.
    zone->SetRing(0);
    EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
    zone->SetRing(7);  // no such ring: the old one goes, nothing else
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false}));

    // Two of three ads keep the zone on show; the third completes the amount and hides it.
    zone->OnUpdateAdAmount(2, 3);
    EXPECT_TRUE(zone->gameObject().activeSelf());
    zone->OnUpdateAdAmount(3, 3);
    EXPECT_FALSE(zone->gameObject().activeSelf());
}

TEST_F(ZoneTriggerTest, ACoinZoneSellsOnlyWhatTheWalletCovers) {
    auto* wallet = GameObject::Create("Height Coins")->AddComponent<HeightMoneyController>();
    // The zone is handed no wallet of its own, so this one is published through Instance before
    // anything is bought.
    HeightMoneyController::Instance = wallet;
    wallet->m_totalMoney = 150;
    auto* zone = MakeZone<CountingMoneyZone>("Zone", 0.0f);
    zone->m_price = 100;
    // The first call takes 100 of the 150 coins. The second finds only 50, so it must neither call
    // BuyItem nor touch the balance.
    zone->UnlockDone();
    zone->UnlockDone();
    EXPECT_EQ(zone->bought, 1);
    EXPECT_DOUBLE_EQ(wallet->m_totalMoney, 50);
}

TEST_F(ZoneTriggerTest, TheMapListZoneOpensTheMapList) {
    GameObject* list = UI::CreateObject("Map List");
    list->SetActive(false);
    auto* popup = list->AddComponent<TeleportPopup>();
    auto* zone = MakeZone<TeleportPurchasableZone>("Portal", 0.0f);
    // Wired before the player walks in, since the entry itself opens the popup.
    zone->m_teleportPopup = popup;
    WalkTo(*MakePlayer(), {0.0f, 1.0f, 0.0f});
    EXPECT_TRUE(popup->isShow);
}

}  // namespace
