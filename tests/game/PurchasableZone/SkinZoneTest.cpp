/*
 * Tests skin zones, where a skin is won by watching ads or bought with an ad and coins. The ad
 * count of a skin lives in the service's m_skinDataHolder, which takes increases from the views
 * registered for that skin and reports the new count back to them; ShopView stands in for the shop
 * among these views. Each test dresses the zones through SetSkinsIds before it enters one or hands
 * it to the popup.
 */
#include "game/Data/IAdAmount.h"
#include "game/PurchasableZone/InteractPosHolder.h"
#include "game/PurchasableZone/SkinPurchasableManager.h"
#include "game/PurchasableZone/SkinPurchasableZone.h"
#include "game/PurchasableZone/UnlockSkinPopup.h"
#include "tests/game/PurchasableZone/ZoneFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Another view of a skin's progress, as the shop's button is.
class ShopView : public IAdAmount {
public:
    explicit ShopView(int id) : m_id(id) {}
    std::string ItemName() const override { return "shop"; }
    int ItemId() const override { return m_id; }
    Event<IAdAmount&>& OnIncrease() override { return m_increase; }
    Event<IAdAmount&>& OnReset() override { return m_reset; }
    Event<IAdAmount&>& OnDestroyed() override { return m_destroyed; }
    void OnUpdateAdAmount(int amount, int maxAmount) override { last = {amount, maxAmount}; }
    // Raises the event and keeps no count of its own, as one ad watched in the shop; the holder
    // does the counting.
    void Step() { m_increase.Invoke(*this); }

    // Stays {0, 0} until the holder reports a count.
    std::pair<int, int> last;

private:
    int m_id;
    Event<IAdAmount&> m_increase;
    Event<IAdAmount&> m_reset;
    Event<IAdAmount&> m_destroyed;
};

class SkinZoneTest : public ZoneFixture {
protected:
    void SetUp() override {
        ZoneFixture::SetUp();
        GameObject* root = GameObject::Create("Skin Zones");
        root->SetActive(false);  // wakes with its zones in place, as a scene builds it
        manager = root->AddComponent<SkinPurchasableManager>();
        for (int i = 0; i < 3; ++i) {
            // The zones get no skin here; a test gives them theirs through SetSkinsIds.
            MakeZone<SkinPurchasableZone>("Skin Zone " + std::to_string(i), 10.0f * static_cast<float>(i),
                                          &manager->transform());
        }
        root->SetActive(true);
        popup = MakePopup<UnlockSkinPopup>("Skin Popup");
        popup->m_name = Label(*popup, "Name");
        popup->m_textAnim = Animator(*Label(*popup, "Rainbow"));
        popup->m_adAmount = Label(*popup, "Ads");
        popup->m_moneyPrice = Label(*popup, "Price");
        popup->m_buyButton = Button(*popup, "Buy");
        popup->m_cancelButton = Button(*popup, "Cancel");
        popup->m_moneyController = coins;
        // Set after the manager has woken, so the manager has to read it when a zone is entered
        // and not while waking.
        manager->m_skinPopup = popup;
        player = MakePlayer();
    }

    SkinPurchasableZone& Zone(int i) { return *manager->m_skinZones.at(static_cast<size_t>(i)); }
    // Walks in and then out to z = -50, so that a later Enter is a new entry. The popup opened on
    // the way in is expected to stay open when the player leaves.
    void Enter(int i) {
        WalkTo(*player, Zone(i).transform().position());
        WalkTo(*player, {0.0f, 1.0f, -50.0f});
    }
    // The press only starts the ad; payment and progress follow when it completes.
    void Buy() {
        popup->m_buyButton->onClick.Invoke();
        ads->CompleteRewarded();
        Step(2.0);  // past the ad layer's debounce
    }

    SkinPurchasableManager* manager = nullptr;
    UnlockSkinPopup* popup = nullptr;
    GameObject* player = nullptr;
};

TEST_F(SkinZoneTest, AFreeSkinUnlocksAfterItsAdsSharedWithTheShop) {
    manager->SetSkinsIds({kThreeAdSkin, 4});
    ShopView shop(kThreeAdSkin);
    // Shop and zone are now views of the same skin, so its three ads can be split between them:
    // one here and two through the popup.
    service->m_skinDataHolder->AddItem(shop, false);
    shop.Step();  // one ad watched in the shop
    Enter(0);
    ASSERT_TRUE(popup->isShow);
    EXPECT_EQ(popup->m_adAmount->text(), "GET 1/3");
    EXPECT_EQ(popup->m_textAnim->text(), "<rainb>S1</rainb>");  // three ads: rainbow
    Buy();
    EXPECT_EQ(popup->m_adAmount->text(), "GET 2/3");
    EXPECT_TRUE(popup->isShow);
    // The ad watched at the zone reaches the shop's view as well.
    EXPECT_EQ(shop.last, std::make_pair(2, 3));
    Buy();
    EXPECT_TRUE(service->IsSkinUnlocked(kThreeAdSkin));
    EXPECT_FALSE(Zone(0).gameObject().activeSelf());
    EXPECT_TRUE(Zone(1).gameObject().activeSelf());
    EXPECT_FALSE(popup->isShow);
    EXPECT_EQ(ads->interstitials.back().placement, AdPlacement::inter_unlock_skin_popup);
    EXPECT_NE(std::find(events.begin(), events.end(), "rw_climb_buy_skin_in_map_1"), events.end());
    // Owned skins never show again.
    manager->SetSkinsIds({kThreeAdSkin, 4, 5});
    // An owned id keeps its place in the list: zone 0 hides and does not move on to skin 4.
    EXPECT_FALSE(Zone(0).gameObject().activeSelf());
}

TEST_F(SkinZoneTest, APricedSkinTakesItsCoinsAfterTheAdAndOnlyForASkinNotYetOwned) {
    manager->SetSkinsIds({kPricedSkin});
    Enter(0);
    ASSERT_TRUE(popup->isShow);
    EXPECT_EQ(popup->m_moneyPrice->text(), "500");
    // The coins are checked once the ad has ended. With 100 too few the purchase is refused, the
    // ad is not counted and the popup stays open for another try.
    coins->m_totalMoney = 400;
    Buy();
    EXPECT_EQ(refusals, 1);
    EXPECT_FALSE(service->IsSkinUnlocked(kPricedSkin));
    EXPECT_TRUE(popup->isShow);
    EXPECT_EQ(service->m_skinDataHolder->m_items[kPricedSkin].Count, 0);

    // Bought in the shop while this ad ran: the ad's end takes nothing.
    coins->m_totalMoney = 600;
    // The steps of Buy are written out so that the unlock can fall between the press and the end
    // of the ad. The 600 coins would cover the price, so only the check for an owned skin keeps
    // them in the wallet.
    popup->m_buyButton->onClick.Invoke();
    service->SetSkinUnlock(kPricedSkin);
    ads->CompleteRewarded();
    EXPECT_DOUBLE_EQ(coins->m_totalMoney, 600);
    EXPECT_FALSE(popup->isShow);
}

TEST_F(SkinZoneTest, ARedressedZoneFollowsOnlyItsNewSkinAndSurplusZonesHide) {
    manager->SetSkinsIds({4, 5, 6});
    manager->SetSkinsIds({7});
    ASSERT_TRUE(Zone(0).gameObject().activeSelf());
    EXPECT_FALSE(Zone(1).gameObject().activeSelf());
    EXPECT_FALSE(Zone(2).gameObject().activeSelf());
    // On taking a new id a zone has to leave the old skin's views, or news of skin 4 would still
    // reach it and could hide it while it shows skin 7. It must also be registered just once for
    // the new one.
    EXPECT_TRUE(service->m_skinDataHolder->m_items[4].m_items.empty());
    EXPECT_EQ(service->m_skinDataHolder->m_items[7].m_items.size(), 1u);
    // Skin 4 unlocked in the shop no longer reaches the zone.
    ShopView shop(4);
    service->m_skinDataHolder->AddItem(shop, true);
    shop.Step();
    EXPECT_TRUE(Zone(0).gameObject().activeSelf());
    EXPECT_EQ(Zone(0).ItemId(), 7);
    // Rings by tier: ids below 15 the first, from 15 the second.
    manager->SetSkinsIds({14, 15});
    EXPECT_EQ(Zone(0).m_currentRing, 0);
    EXPECT_EQ(Zone(1).m_currentRing, 1);
}

TEST_F(SkinZoneTest, TheNameIsRainbowForManyAdsOrAHighPrice) {
    struct Case {
        int id;
        bool rainbow;
    };
    // Skin 1 needs 3 ads, skin 4 two, skin 3 is priced 500.
    for (const Case& c : {Case{kThreeAdSkin, true}, Case{4, false}, Case{kPricedSkin, false}}) {
        // The cases share one popup, which writes the name to one of two labels. Both are cleared
        // first, or the rainbow name of the first case could still be there when the second
        // expects that label empty.
        popup->m_name->SetText("");
        popup->m_textAnim->SetText("");
        manager->SetSkinsIds({c.id});
        ASSERT_TRUE(popup->SetSkinData(Zone(0)));
        const std::string name = "S" + std::to_string(c.id);
        EXPECT_EQ(popup->m_textAnim->text(), c.rainbow ? "<rainb>" + name + "</rainb>" : "") << c.id;
        EXPECT_EQ(popup->m_name->text(), c.rainbow ? "" : name) << c.id;
    }
}

}  // namespace
