/*
 * Runs the skin and wing shops against real game state, a coin wallet and scripted ads, from the
 * first display to buying and equipping. Start builds the state from the two JSON tables, wires
 * both shops and lets a ListPopupManager set them up. A click on an item only selects it for
 * display, and a press on the shop's main button then buys or equips what is displayed. Stored
 * ownership and the current items must be written before Start, because the shops show them from
 * the first frame.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnimator.h"
#include "engine/ui/UI.h"
#include "game/Data/IAdAmount.h"
#include "game/Data/VezezIvuDido_DataController.h"
#include "game/UI/ListPopupManager.h"
#include "game/UI/PurchasableItemButton.h"
#include "game/UI/SkinShopListDisplayPopup.h"
#include "game/UI/WingShopListDisplayPopup.h"
#include "services/ads/ScriptedAdsAdapter.h"
#include "tests/game/GameFixture.h"
#include "utilities/UI/ButtonEffectLogic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Service = VezezIvuDido_DataController;
using Prefs = IdleGameBase_PrefData;

// An item's id is its position in the list. Skins without a price are earned by watching adAmount
// ads, while skin 2 costs 500 coins as well as an ad.
constexpr const char* kSkins = R"({"m_shopItemData": [
    {"icon": "skin_0", "name": "Rookie", "adAmount": 1},
    {"icon": "skin_1", "name": "Scout", "adAmount": 3},
    {"icon": "skin_2", "name": "Climber", "price": 500, "adAmount": 2},
    {"icon": "skin_3", "name": "Ninja", "adAmount": 4}]})";
// Wings are bought with coins alone. Wing 1 has a price of 0, which tests a purchase that takes
// nothing.
constexpr const char* kWings = R"({"m_wingShopItemData": [
    {"icon": "wing_0", "name": "Glider", "price": 100, "adAmount": 1, "climbSpeed": 0.1},
    {"icon": "wing_1", "name": "Feather", "price": 0, "adAmount": 1, "climbSpeed": 0.2},
    {"icon": "wing_2", "name": "Falcon", "price": 300, "adAmount": 1, "climbSpeed": 0.8},
    {"icon": "wing_3", "name": "Phoenix", "price": 900, "adAmount": 1, "climbSpeed": 1}]})";

// A stand-in for a world zone showing the same item as a shop button.
class ZoneView : public IAdAmount {
public:
    // The id decides which shop item this view shares its progress with.
    explicit ZoneView(int id) : m_id(id) {}
    std::string ItemName() const override { return "zone"; }
    int ItemId() const override { return m_id; }
    // The events are returned by reference, so listeners attach to this object's own members and
    // the view has to outlive their use.
    Event<IAdAmount&>& OnIncrease() override { return m_increase; }
    Event<IAdAmount&>& OnReset() override { return m_reset; }
    Event<IAdAmount&>& OnDestroyed() override { return m_destroyed; }
    void OnUpdateAdAmount(int, int) override {}
    // Reports one more step of progress, as a zone would. Skin 1 needs three of these and wing 3
    // needs one.
    void Step() { m_increase.Invoke(*this); }

private:
    int m_id;
    Event<IAdAmount&> m_increase;
    Event<IAdAmount&> m_reset;
    Event<IAdAmount&> m_destroyed;
};

GameObject* Face(const char* name, Transform& parent) { return UI::CreateObject(name, &parent); }

// A list button as the scenes build it: the pressable button, its icon and its lock.
GameObject* MakeButton(Transform* parent) {
    GameObject* object = UI::CreateObject("Item", parent);
    auto* select = object->AddComponent<ButtonEffectLogic>();
    auto* button = object->AddComponent<PurchasableItemButton>();
    button->m_selectButton = select;
    button->m_displayImage = UI::CreateObject("Icon", &object->transform())->AddComponent<Image>();
    // The lock is left active here, so a test that finds it off knows the shop has hidden it.
    button->m_lockedGraphics = UI::CreateObject("Lock", &object->transform());
    return object;
}

// Fills in the parts that both shops share. Start adds the panels that belong to one shop only,
// and must do so before the manager is added.
void WireShop(ShopListDisplayPopup& shop) {
    Transform& root = shop.transform();
    shop.m_previewImage = UI::CreateObject("Preview", &root)->AddComponent<Image>();
    shop.m_contentTransform = &UI::CreateObject("Content", &root)->transform();
    shop.m_price = UI::CreateObject("Price", &root)->AddComponent<Text>();
    GameObject* name = UI::CreateObject("Name", &root);
    shop.m_name = name->AddComponent<Text>();
    // Put on the same object as the name text, which can contain effect tags such as "<rainb>".
    name->AddComponent<TextAnimator>();
    GameObject* select = UI::CreateObject("Select", &root);
    shop.m_selectButton = select->AddComponent<ButtonEffectLogic>();
    shop.m_selectedGraphic = Face("Equipped", select->transform());
    shop.m_selectGraphic = Face("Equip", select->transform());
    shop.m_purchaseGraphic = Face("Buy", select->transform());
    // The shop calls this function to make its item buttons, so m_buttons stays empty until the
    // shop is set up.
    shop.m_buttonTemplate = MakeButton;
}

class ShopListsTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Index 0 matches the 0 in the key that Store writes to, so the shops read the lists the
        // tests have stored.
        GameObject::Create("Game")->AddComponent<GameManager>()->miniGameIndex = 0;
        wallet = GameObject::Create("Coins")->AddComponent<HeightMoneyController>();
        ads = GameObject::Create("Ads")->AddComponent<ScriptedAdsAdapter>();
    }

    // The game state, then both shops under a canvas whose manager sets them up as a scene start does.
    void Start(double coins = 0) {
        GameObject* object = GameObject::Create("State");
        // Inactive while the component is added, so both tables are in place before the state is
        // first activated.
        object->SetActive(false);
        state = object->AddComponent<Service>();
        state->m_skinData = SO_ShopData::Parse(kSkins, "skins");
        state->m_wingShopData = SO_WingShopData::Parse(kWings, "wings");
        object->SetActive(true);
        wallet->m_totalMoney = coins;

        GameObject* canvas = UI::CreateObject("Game Canvas");
        skins = UI::CreateObject("Skin Shop", &canvas->transform())->AddComponent<SkinShopListDisplayPopup>();
        WireShop(*skins);
        skins->m_adWatch = UI::CreateObject("Ad Panel", &skins->transform());
        skins->m_moneyBuy = UI::CreateObject("Coin Panel", &skins->transform());
        skins->m_adAmount = UI::CreateObject("Ad Amount", &skins->transform())->AddComponent<Text>();
        wings = UI::CreateObject("Wing Shop", &canvas->transform())->AddComponent<WingShopListDisplayPopup>();
        WireShop(*wings);
        wings->m_infoZone = UI::CreateObject("Info", &wings->transform());
        wings->m_plusSpeed = UI::CreateObject("Speed", &wings->transform())->AddComponent<Text>();
        for (ShopListDisplayPopup* shop : std::vector<ShopListDisplayPopup*>{skins, wings}) {
            // Attached before the manager exists, so an assignment made during set-up would be
            // recorded too. Tests that expect the list to be empty depend on this.
            shop->OnItemAssigned.AddListener([this](const ShopItem& item) { assigned.push_back(item.m_itemName); });
        }
        // Added last, because it looks for the shops under its canvas and they must be fully wired
        // by then.
        canvas->AddComponent<ListPopupManager>();
        Step();
    }

    // A stored item list: the given owned flags, the rest not owned.
    static void Store(const char* list, const std::string& owned) {
        // The list has one character per item, '1' for owned, padded with zeros to 50: "11"
        // becomes two ones and 48 zeros. The given flags must not be longer than 50, since the
        // subtraction is unsigned.
        PlayerPrefs::SetString(Prefs::Key(list, 0), owned + std::string(50 - owned.size(), '0'));
    }
    // Uses at(), so an id without a button throws instead of reading past the end.
    static void Click(ShopListDisplayPopup& shop, int id) { shop.m_buttons.at(id)->m_selectButton->onClick.Invoke(); }
    static void Press(ShopListDisplayPopup& shop) { shop.m_selectButton->onClick.Invoke(); }
    // Which face the select-or-buy button shows.
    static std::string FaceOf(const ShopListDisplayPopup& shop) {
        // Joins the names of all active faces, so two faces showing at once give a text such as
        // "EquippedEquip" and none gives an empty one. Either fails a comparison with a single
        // name.
        std::string faces;
        for (const Ref<GameObject>& face : {shop.m_selectedGraphic, shop.m_selectGraphic, shop.m_purchaseGraphic}) {
            if (face->activeSelf()) {
                faces += face->name();
            }
        }
        return faces;
    }
    // Matches the whole event name, including the item id at its end.
    long Count(const std::string& event) const { return std::count(events.begin(), events.end(), event); }

    HeightMoneyController* wallet = nullptr;
    ScriptedAdsAdapter* ads = nullptr;
    Service* state = nullptr;
    SkinShopListDisplayPopup* skins = nullptr;
    WingShopListDisplayPopup* wings = nullptr;
    std::vector<std::string> assigned;
};

TEST_F(ShopListsTest, FacesFollowOwnershipAndEquippingSavesTheItem) {
    Store("user_wing_list", "11");
    Prefs::SetUserCurrentWing(0);
    Start();
    EXPECT_EQ(FaceOf(*skins), "Equipped");
    EXPECT_EQ(FaceOf(*wings), "Equipped");
    // Wing 0 is already equipped, so the press must not assign it again.
    Press(*wings);
    EXPECT_TRUE(assigned.empty());

    Click(*wings, 1);
    // Selecting an owned wing changes the display only. The current wing stays the same until the
    // press below.
    EXPECT_EQ(FaceOf(*wings), "Equip");
    Press(*wings);
    EXPECT_EQ(FaceOf(*wings), "Equipped");
    EXPECT_EQ(Service::UserCurrentWing(), 1);
    // The service and the stored preference are checked separately, so an equip that was not saved
    // would fail here.
    EXPECT_EQ(Prefs::UserCurrentWing(), 1);
    EXPECT_EQ(assigned, (std::vector<std::string>{"Feather"}));

    Click(*wings, 3);
    EXPECT_EQ(FaceOf(*wings), "Buy");
    EXPECT_TRUE(wings->m_buttons[3]->m_lockedGraphics->activeSelf());
    EXPECT_FALSE(wings->m_buttons[1]->m_lockedGraphics->activeSelf());
}

TEST_F(ShopListsTest, AFreeSkinCountsItsAdsThenUnlocksAndIsEquipped) {
    Start();
    Click(*skins, 1);
    EXPECT_EQ(skins->m_adAmount->text(), "GET 0/3");
    EXPECT_EQ(FaceOf(*skins), "Buy");
    // The first two of the three ads only raise the count. The third unlocks the skin, so it is
    // handled after the loop.
    for (const char* shown : {"GET 1/3", "GET 2/3"}) {
        Press(*skins);
        // Stops the test if no ad was waiting, which would mean that the press had not asked for
        // one.
        ASSERT_TRUE(ads->CompleteRewarded());
        EXPECT_EQ(skins->m_adAmount->text(), shown);
        EXPECT_FALSE(state->IsSkinUnlocked(1));
    }
    // The purchase event belongs to the unlock, so the ads before it must not send it.
    EXPECT_EQ(Count("rw_climb_buy_skin_in_shop_1"), 0);
    Press(*skins);
    ASSERT_TRUE(ads->CompleteRewarded());
    EXPECT_TRUE(state->IsSkinUnlocked(1));
    EXPECT_EQ(Service::UserCurrentSkin(), 1);
    EXPECT_EQ(FaceOf(*skins), "Equipped");
    EXPECT_EQ(assigned, (std::vector<std::string>{"Scout"}));
    EXPECT_EQ(Count("rw_climb_buy_skin_in_shop_1"), 1);
    ASSERT_EQ(ads->rewardedRequests.size(), 3u);
    EXPECT_EQ(ads->rewardedRequests[0].placement, AdsAdapter::where::rw_climb_buy_skin);
}

// The coins of a priced skin go only with a completed ad; a refusal comes before any ad.
TEST_F(ShopListsTest, APricedSkinTakesItsCoinsOnlyWhenItsAdCompletes) {
    enum class Ad { Completes, Fails, NeverShows, CoinsSpentMeanwhile };
    struct Case {
        const char* name;
        double coins;
        Ad ad;
        double coinsAfter;
        bool owned;
        size_t adRequests;
    };
    // Skin 2 costs 500. With 499 coins the press is refused without an ad, and 800 leave 300 after
    // a completed one. If 700 are spent while the ad plays, only 100 remain, so even a completed
    // ad neither takes coins nor gives the skin.
    const Case cases[] = {
        {"too few coins", 499, Ad::Completes, 499, false, 0},
        {"completed ad", 800, Ad::Completes, 300, true, 1},
        {"failed ad", 800, Ad::Fails, 800, false, 1},
        {"switched-off or debounced ad", 800, Ad::NeverShows, 800, false, 1},
        {"coins spent while the ad plays", 800, Ad::CoinsSpentMeanwhile, 100, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a new wallet, state and ads log, so the fixture is restarted by hand.
        TearDown();
        SetUp();
        Start(c.coins);
        Click(*skins, 2);
        EXPECT_EQ(skins->m_price->text(), "500");
        // Pressed twice: a retry after a lost ad must not take the coins again either.
        for (int press = 0; press < 2; ++press) {
            const size_t before = ads->rewardedRequests.size();
            Press(*skins);
            // No new request means the press was refused, and an unlocked skin means the purchase
            // is done. In both cases there is no ad to finish.
            if (ads->rewardedRequests.size() == before || state->IsSkinUnlocked(2)) {
                continue;
            }
            switch (c.ad) {
            case Ad::Completes: ads->CompleteRewarded(); break;
            case Ad::Fails: ads->FailRewarded(); break;
            case Ad::NeverShows: break;
            // The purchase was affordable when the ad began, so this case passes only if the coins
            // are checked again when it ends.
            case Ad::CoinsSpentMeanwhile:
                wallet->AttemptPurchase(700);
                ads->CompleteRewarded();
                break;
            }
        }
        EXPECT_DOUBLE_EQ(wallet->m_totalMoney, c.coinsAfter);
        EXPECT_EQ(state->IsSkinUnlocked(2), c.owned);
        EXPECT_EQ(Service::UserCurrentSkin(), c.owned ? 2 : 0);
        // A failed or unshown ad is asked for again on the second press, giving two requests. The
        // cap at 1 reduces the check to whether an ad was requested at all.
        EXPECT_EQ(std::min<size_t>(ads->rewardedRequests.size(), 1), c.adRequests);
    }
}

// A stored current skin that is not owned (edited or old data) is shown at start before any click.
TEST_F(ShopListsTest, AtSceneStartTheDisplayedSkinsOwnButtonServesTheShop) {
    // Skin 3 is current but not in the owned list, so the shop opens on an item that still has to
    // be earned.
    Prefs::SetUserCurrentSkin(3);
    Start();
    // No button has been clicked yet, so the press below has to find the displayed skin's button
    // by another route.
    EXPECT_EQ(skins->m_currentButton.get(), nullptr);
    EXPECT_EQ(skins->m_adAmount->text(), "GET 0/4");
    Press(*skins);
    ASSERT_TRUE(ads->CompleteRewarded());
    EXPECT_EQ(skins->m_adAmount->text(), "GET 1/4");
    // The shared count has to rise along with the label, or the progress would exist only on
    // screen.
    EXPECT_EQ(state->m_skinDataHolder->m_items[3].Count, 1);
}

TEST_F(ShopListsTest, AWingTakesItsPriceAndIsBoughtAndEquippedInOnePress) {
    Start(1000);
    EXPECT_FALSE(wings->m_infoZone->activeSelf());
    // No wing has been chosen yet and the info zone is hidden, so the press has nothing to buy or
    // equip.
    Press(*wings);
    EXPECT_TRUE(assigned.empty());

    Click(*wings, 2);
    EXPECT_TRUE(wings->m_infoZone->activeSelf());
    Press(*wings);
    // 1000 - 300 = 700, taken once. The same press also equips the wing, without a second one.
    EXPECT_DOUBLE_EQ(wallet->m_totalMoney, 700);
    EXPECT_TRUE(state->IsWingUnlocked(2));
    EXPECT_EQ(Service::UserCurrentWing(), 2);
    EXPECT_EQ(FaceOf(*wings), "Equipped");
    EXPECT_EQ(Count("climb_buy_wing_with_money_2"), 1);

    Click(*wings, 1);
    Press(*wings);
    // Wing 1 costs 0, so the total stays at 700 while the wing is still unlocked and equipped.
    EXPECT_DOUBLE_EQ(wallet->m_totalMoney, 700);
    EXPECT_EQ(Service::UserCurrentWing(), 1);

    Click(*wings, 3);
    // One coin short of the price of 900, so the purchase is refused and "Phoenix" is missing from
    // the assigned names.
    wallet->m_totalMoney = 899;
    Press(*wings);
    EXPECT_FALSE(state->IsWingUnlocked(3));
    EXPECT_EQ(assigned, (std::vector<std::string>{"Falcon", "Feather"}));
}

TEST_F(ShopListsTest, AWorldUnlockShowsInTheShopAndThePreviewFollowsIt) {
    Prefs::UserSetWingList("1");
    Prefs::SetUserCurrentWing(0);
    Start();
    ZoneView zone(3);
    state->AssignWingAdAmount(zone, true);
    // One step is enough for wing 3, whose adAmount is 1. The unlock comes from outside the shop,
    // which must update the lock, preview, price, name and face without a click.
    zone.Step();
    EXPECT_FALSE(wings->m_buttons[3]->m_lockedGraphics->activeSelf());
    EXPECT_EQ(Service::UserCurrentWing(), 3);
    EXPECT_EQ(wings->m_previewImage->sprite().name, "wing_3");
    EXPECT_EQ(wings->m_price->text(), "900");
    EXPECT_EQ(wings->m_name->text(), "<rainb>Phoenix</rainb>");
    EXPECT_EQ(FaceOf(*wings), "Equipped");

    // The list goes first at scene end; the holder then reaches only the zone.
    Destroy(&wings->gameObject());
    Destroy(&skins->gameObject());
    // Lets the destroyed shops go before the next progress arrives, so the steps below run with no
    // list left to update.
    Step();
    ZoneView skinZone(1);
    state->AssignSkinAdAmount(skinZone, false);
    // Skin 1 needs three steps. It must still unlock with both shops gone, because the count is
    // kept by the state and not by a list.
    for (int i = 0; i < 3; ++i) {
        skinZone.Step();
    }
    EXPECT_TRUE(state->IsSkinUnlocked(1));
}

TEST_F(ShopListsTest, NamesAreColouredByTierAndWingsShowTheirSpeed) {
    Start();
    // The expected colours are read from the wing shop's own table, for skins as well, so a
    // changed shade does not break the test but a changed tier does.
    const auto& colours = WingShopListDisplayPopup::m_colrs;
    struct Case {
        ShopListDisplayPopup* shop;
        int id;
        std::string name;
        Color colour;
    };
    // The last item of each shop has its name wrapped in a tag. Its expected colour equals that of
    // the case just before it in the same shop, [1] after "Climber" and [2] after "Falcon", so
    // keep those pairs in this order.
    const Case cases[] = {
        {skins, 1, "Scout", colours[2]},
        {skins, 2, "Climber", colours[1]},
        {skins, 3, "<rainb>Ninja</rainb>", colours[1]},
        {wings, 0, "Glider", colours[0]},
        {wings, 2, "Falcon", colours[2]},
        {wings, 3, "<rainb>Phoenix</rainb>", colours[2]},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Click(*c.shop, c.id);
        EXPECT_EQ(c.shop->m_name->text(), c.name);
        EXPECT_EQ(c.shop->m_name->color(), c.colour);
    }
    Click(*wings, 2);
    // The label shows a whole number and not the stored climbSpeed: 0.8 appears as 23 and 1 as 28.
    EXPECT_EQ(wings->m_plusSpeed->text(), "23");
    Click(*wings, 3);
    EXPECT_EQ(wings->m_plusSpeed->text(), "28");
}

}  // namespace
