/*
 * Checks that wallet totals are loaded from and saved to preferences, and that money is shown
 * correctly as text and as flying coins. WalletScene builds the wallets, the saver, the labels and
 * the coin animator; a change to a wallet raises an event, on which the saver writes that wallet's
 * total. Stored values and the current minigame have to be set before the scene is built, since
 * the totals are loaded as it starts. A payment is saved at once, while its label counts up over
 * later frames.
 */
#include "engine/prefs/PlayerPrefs.h"
#include "tests/game/GameFixture.h"
#include "tests/game/money/WalletScene.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// A scene object that earns coins as it wakes, before or after the saver (by its order).
class EarlyEarner : public Component {
public:
    // The order is passed in so that the same earner can wake ahead of the saver or after it.
    explicit EarlyEarner(int order) : m_order(order) {}
    Ref<MoneyController> wallet;
    int ExecutionOrder() const override { return m_order; }
    // The wallet is used without a check, so it has to be assigned before the object wakes.
    void Awake() override { wallet->AddToTotalMoney(5, true); }

private:
    int m_order;
};

using SavingTest = GameFixture;

TEST_F(SavingTest, TotalsLoadAtSceneStartAndEveryChangeIsSaved) {
    // Set before the scene is built, because it selects the keys the totals are loaded from.
    IdleGameBase_PrefData::m_currentMinigame = 1;
    PlayerPrefs::SetString("coins_1", "1500");
    PlayerPrefs::SetString("gems_1", "12.5");
    PlayerPrefs::SetString("cups_1", "3");
    WalletScene scene = WalletScene::Build();
    EXPECT_EQ(scene.coins->m_totalMoney, 1500);
    EXPECT_EQ(scene.gems->m_totalMoney, 12.5);
    EXPECT_EQ(scene.cups->m_totalMoney, 3);
    EXPECT_EQ(scene.totalLabel->text(), "1.5K");

    scene.coins->AddToTotalMoney(0.25, true);
    EXPECT_EQ(PlayerPrefs::GetString("coins_1"), "1500.25");
    EXPECT_TRUE(scene.gems->AttemptPurchase(2.5));
    EXPECT_EQ(PlayerPrefs::GetString("gems_1"), "10");
    // The second argument is false here and true above; the total is saved either way. The coin
    // total is checked again to show that a change in cups does not touch it.
    scene.cups->AddToTotalMoney(1, false);
    EXPECT_EQ(PlayerPrefs::GetString("cups_1"), "4");
    EXPECT_EQ(PlayerPrefs::GetString("coins_1"), "1500.25");
}

TEST_F(SavingTest, AChangeBeforeTheLoadNeverWritesOverTheStoredTotal) {
    // Either order has to end at 100 + 5 = 105. If an early change were saved before the load, the
    // stored 100 would be replaced by 5.
    for (const int order : {-5000, 0}) {
        PlayerPrefs::SetString("coins_0", "100");
        WalletScene scene = WalletScene::Build(1, [order](WalletScene& s) {
            GameObject::Create("Earner")->AddComponent<EarlyEarner>(order)->wallet = s.coins;
        });
        EXPECT_EQ(scene.coins->m_totalMoney, 105) << order;
        EXPECT_EQ(PlayerPrefs::GetString("coins_0"), "105") << order;
        // Removes this round's wallet before the next scene is built.
        Destroy(&scene.coins->gameObject());
        Step();
    }
}

TEST_F(SavingTest, ASaverLinkedAfterItWokeStillLoadsBeforeTheFirstFrame) {
    PlayerPrefs::SetString("gems_0", "8");
    // The saver is created with no wallet linked, so it has nothing to load yet. The link made
    // before the first step must still bring in the stored 8 and have later changes saved.
    MoneySaveControl* saver = GameObject::Create("Saver")->AddComponent<MoneySaveControl>();
    MoneyController* gems = GameObject::Create("Gems")->AddComponent<MoneyController>();
    saver->m_gemMoney = gems;
    Step();
    EXPECT_EQ(gems->m_totalMoney, 8);
    gems->AddToTotalMoney(1, false);
    Step();
    EXPECT_EQ(PlayerPrefs::GetString("gems_0"), "9");
}

TEST_F(SavingTest, EachHandlerSavesItsOwnWallet) {
    WalletScene scene = WalletScene::Build();
    // Both totals are set directly so that nothing is saved yet. The gem event is then raised with
    // the coin wallet as its argument: the gem handler must save its own 9 and leave the coin key
    // absent.
    scene.gems->m_totalMoney = 9;  // not through the wallet: no event
    scene.coins->m_totalMoney = 4;
    scene.gems->UpdateSaveMoney.Invoke(scene.coins);
    EXPECT_EQ(PlayerPrefs::GetString("gems_0"), "9");
    EXPECT_FALSE(PlayerPrefs::HasKey("coins_0"));
}

TEST_F(SavingTest, APotentialAmountChangingEachFrameWritesNoUnchangedTotal) {
    PlayerPrefs::SetString("coins_0", "20");
    WalletScene scene = WalletScene::Build();
    // Marks the stored value: a write of the unchanged total would put "20" back.
    PlayerPrefs::SetString("coins_0", "marker");
    for (int frame = 1; frame <= 5; ++frame) {
        scene.coins->SetPotentialMoney(frame);
    }
    EXPECT_EQ(PlayerPrefs::GetString("coins_0"), "marker");
    // Shows that the saver is still listening: the total really changes from 20 to 25, and this
    // time it is written.
    scene.coins->AddToTotalMoney(5, true);
    EXPECT_EQ(PlayerPrefs::GetString("coins_0"), "25");
}

TEST_F(SavingTest, ShortTextRules) {
    struct Case {
        double amount;
        bool formatInt;
        const char* text;
    };
    // 1250 is exactly 1.25K and goes up to 1.3K, where printf's usual tie to even would give 1.2.
    // With formatInt set, amounts below a thousand lose their fraction, so 0.5 shows as 0. Past
    // the last suffix the number itself keeps growing, as in 4500ee.
    const Case shortCases[] = {
        {12.5, false, "12.5"},     {12.05, false, "12"}, {12.1, false, "12"},     {999, false, "999"},
        {1500, false, "1.5K"},     {2000, false, "2K"},  {1.26e6, false, "1.3M"}, {3e9, false, "3B"},
        {12.5, true, "12"},        {1500, true, "1.5K"}, {0.5, true, "0"},        {1250, false, "1.3K"},
        {4.5e30, false, "4500ee"},
    };
    for (const Case& c : shortCases) {
        EXPECT_EQ(MoneyUIView::ShortText(c.amount, c.formatInt), c.text) << c.amount;
    }
    // Unlike the short text, a total keeps its decimal above a thousand, 2.0K and not 2K, and
    // below that it drops the fraction without rounding: 999.9 gives 999.
    const std::pair<double, const char*> totalCases[] = {
        {999.9, "999"}, {2000, "2.0K"}, {1500, "1.5K"}, {0, "0"}, {7.5e12, "7.5T"}, {2e33, "2000000.0ee"},
    };
    for (const auto& [amount, text] : totalCases) {
        EXPECT_EQ(MoneyUIView::TotalText(amount), text) << amount;
    }
}

TEST_F(SavingTest, PotentialLabelShowsOnlyAPositiveAmount) {
    WalletScene scene = WalletScene::Build();
    // Visibility depends on the amount and not on its text: 0.5 is above zero, so the holder is
    // shown although the label reads 0.
    scene.coins->SetPotentialMoney(0.5);
    EXPECT_TRUE(scene.jumpHolder->activeSelf());
    EXPECT_EQ(scene.jumpLabel->text(), "0");
    scene.coins->SetPotentialMoney(1234);
    EXPECT_EQ(scene.jumpLabel->text(), "1.2K");
    scene.coins->ResetPotentialMoney();
    EXPECT_FALSE(scene.jumpHolder->activeSelf());
    // A reset hides the holder and leaves the old text on the label.
    EXPECT_EQ(scene.jumpLabel->text(), "1.2K");
    scene.coins->SetMultiplier(2.25);
    EXPECT_EQ(scene.multiplierLabel->text(), "x2.3");
}

TEST_F(SavingTest, PaidAmountsAreSavedAtOnceAndCountUpOnTheLabel) {
    struct Case {
        double paid;
        double firstStep;
    };
    bool first = true;
    // The first step is a thirtieth of the payment but at least 1: 3000 / 30 = 100, while 10 / 30
    // would be below 1 and becomes 1.
    for (const Case c : {Case{10, 1}, Case{3000, 100}, Case{45.5, 1.5166666666666666}}) {
        if (!std::exchange(first, false)) {
            TearDown();
            SetUp();
        }
        WalletScene scene = WalletScene::Build();
        scene.coinAnimator->StartAnimate(c.paid);
        // The money is stored before a single frame has run, so leaving the scene during the
        // animation does not lose it. The label still shows the old total.
        EXPECT_EQ(IdleGameBase_PrefData::GetCoins(), c.paid);
        EXPECT_EQ(scene.totalLabel->text(), "0");
        Frames(60);  // the scatter, then the count-up waits a second
        EXPECT_EQ(scene.coinAnimator->m_beforeAmount, 0) << c.paid;
        Frames(20);
        EXPECT_GT(scene.coinAnimator->m_beforeAmount, 0) << c.paid;
        // The upper bound allows two steps in these 20 frames, enough to tell a gradual count from
        // a jump to the full amount.
        EXPECT_LE(scene.coinAnimator->m_beforeAmount, 2 * c.firstStep) << c.paid;
        Frames(240);
        EXPECT_EQ(scene.coinAnimator->m_beforeAmount, c.paid);
        EXPECT_EQ(scene.totalLabel->text(), MoneyUIView::TotalText(c.paid));
        EXPECT_FALSE(scene.coinAnimator->IsCounting());
        for (Transform* coin : scene.coinImages) {
            EXPECT_FALSE(coin->gameObject().activeSelf());
        }
    }
}

TEST_F(SavingTest, CoinsFlyIntoTheIconAndEachArrivalPulsesIt) {
    // Three coin images, so that the first and the last arrive at different times.
    WalletScene scene = WalletScene::Build(3);
    scene.coinAnimator->StartAnimate(10);
    Step();
    for (Transform* coin : scene.coinImages) {
        EXPECT_TRUE(coin->gameObject().activeSelf());
    }
    Frames(18);  // scattered
    // These frames end between the first landing and the last one: coin 0 is already hidden, coin
    // 2 is still in flight, and the icon is enlarged by the arrival.
    Frames(63);  // the first coin has landed after 1 s of flight, the last is 0.1 s behind
    EXPECT_FALSE(scene.coinImages[0]->gameObject().activeSelf());
    EXPECT_TRUE(scene.coinImages[2]->gameObject().activeSelf());
    EXPECT_GT(scene.icon->localScale().x, 1.0f);
    Frames(60);
    EXPECT_FALSE(scene.coinImages[2]->gameObject().activeSelf());
    // The pulses must not add up; after the last coin the icon is back at its normal size.
    EXPECT_FLOAT_EQ(scene.icon->localScale().x, 1.0f);
}

TEST_F(SavingTest, ASecondPaymentRestartsFromItsOwnStartingTotal) {
    WalletScene scene = WalletScene::Build();
    scene.coinAnimator->StartAnimate(10);
    Frames(100);
    ASSERT_TRUE(scene.coinAnimator->IsCounting());
    scene.coinAnimator->StartAnimate(20);
    // The second count begins at 10, the full total after the first payment, and not at whatever
    // the interrupted count had reached. It ends at 10 + 20 = 30.
    EXPECT_EQ(scene.coinAnimator->m_beforeAmount, 10);
    EXPECT_EQ(scene.coinAnimator->m_afterAmount, 30);
    Step();
    EXPECT_EQ(scene.totalLabel->text(), "10");
    // The new payment goes through its own scatter and wait again, so counting has stopped for now
    // and the label rests at its starting total.
    EXPECT_FALSE(scene.coinAnimator->IsCounting());
    Frames(400);
    EXPECT_EQ(scene.totalLabel->text(), "30");
    EXPECT_EQ(IdleGameBase_PrefData::GetCoins(), 30);
}

}  // namespace
