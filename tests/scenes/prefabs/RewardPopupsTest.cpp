/*
 * Runs the timed rewards, the lucky wheel and the free-currency offer on a freshly built hud, with
 * a scripted ad adapter in place of real ads. Build creates the adapter, then the hud, then the
 * popups that pay into the hud's wallets. Tests write stored values before Build when the popups
 * should start from them, then invoke the buttons' click events and pass game time in frames.
 * Results are read both from the hud's wallets and from the stored preferences, because a reward
 * has to reach both. An ad stays pending until a test completes or fails it.
 */
#include "scenes/prefabs/RewardPopups.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Data/IdleGameBase_PrefData.h"
#include "game/MoneyCalculation/CupController.h"
#include "game/MoneyCalculation/HeightMoneyController.h"
#include "game/MoneyCalculation/MoneyUIView.h"
#include "game/UI/ArrowSpin.h"
#include "game/UI/FreePopup.h"
#include "game/UI/LuckySpin.h"
#include "game/UI/RewardItemAddon.h"
#include "game/UI/RewardItemManager.h"
#include "game/UI/RewardNoticeCounter.h"
#include "scenes/prefabs/MinigameHud.h"
#include "services/ads/ScriptedAdsAdapter.h"
#include "tests/game/GameFixture.h"
#include "utilities/UI/ButtonEffectLogic.h"
#include "utilities/UI/UINotify.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using Prefs = IdleGameBase_PrefData;

class RewardPopupsTest : public GameFixture {
protected:
    // Builds the popups over a fresh hud, as a minigame scene does, after `menuSeconds` of game time elsewhere.
    void Build(double menuSeconds = 0.0) {
        // Time passed here comes before the popups exist, so they must not count it as play time.
        Pass(menuSeconds);
        ads = GameObject::Create("Ads")->AddComponent<ScriptedAdsAdapter>();
        hud = MinigameHud::Build();
        popups = RewardPopups::Build(hud);
        Step();
    }

    // Game time in frames of a quarter second (a frame never lasts more than a third).
    void Pass(double seconds) { Frames(static_cast<int>(seconds * 4.0), 0.25); }
    RewardItemAddon& View(int id) const { return *popups.rewards->m_items[static_cast<size_t>(id)]; }
    std::string Word(int id) const { return View(id).m_countdownText->text(); }
    void Claim(int id) const { View(id).m_button->onClick.Invoke(); }
    // Lists the rewards that can be taken now: due and not yet received.
    std::vector<int> Claimable() const {
        std::vector<int> ids;
        for (int i = 0; i < RewardItemManager::kRewards; ++i) {
            if (View(i).m_canClick && !View(i).m_received) {
                ids.push_back(i);
            }
        }
        return ids;
    }
    // Both ends are included: Range(0, 10) holds eleven ids.
    static std::vector<int> Range(int first, int last) {
        std::vector<int> ids;
        for (int i = first; i <= last; ++i) {
            ids.push_back(i);
        }
        return ids;
    }
    bool BadgeOn() const { return popups.badge->m_redNotice->activeSelf(); }
    void Open(RewardItemManager& popup) { popup.Show(); }
    // Thirty frames let the hiding run to its end, so the next step starts from a closed popup.
    void Close(BasePopup& popup) {
        popup.Hide();
        Frames(30);
    }
    static bool Noticed(const std::string& text) {
        for (const Ref<Text>& slot : UINotify::Instance->txtNotifies) {
            if (slot && slot->text() == text) {
                return true;
            }
        }
        return false;
    }
    bool Sent(const std::string& name) const { return std::find(events.begin(), events.end(), name) != events.end(); }
    // Turns the wheel to its end.
    void FinishTurn() { Frames(6 * 60); }

    // Null until Build has run. The scene object owns the component, and each Build replaces the
    // pointer.
    ScriptedAdsAdapter* ads = nullptr;
    MinigameHud hud;
    RewardPopups popups;
};

TEST_F(RewardPopupsTest, SetUpFromTheStoredClockAndStates) {
    struct Case {
        const char* what;
        int clock;
        std::string state;
        std::vector<int> claimable;
        int countdownId;
        const char* countdown;
        bool badge;
    };
    // The stored clock counts down from 3600 seconds. A clock of 500 means 3100 seconds played,
    // and reward 11 is due at 3600, so it shows 500 seconds, or 08:20. A clock of 3300 means 300
    // played; reward 3 is due at 450 and shows 02:30. With 3350, 250 are played and reward 2, due
    // at 300, shows 00:50. In the state string '2' marks a claimed reward and '1' one that is due.
    // A clock of -1 and an empty string store nothing.
    const std::vector<Case> cases = {
        {"fresh minigame", -1, "", {0}, 1, "02:30", true},
        {"3100 s counted", 500, "", Range(0, 10), 11, "08:20", true},
        {"two claimed, one due", 3300, "221", {2}, 3, "02:30", true},
        {"two claimed, none due", 3350, "22", {}, 2, "00:50", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row needs clean preferences and a new hud, so the fixture is torn down and set up
        // again by hand. The pairs still balance with the SetUp before the test and the TearDown
        // after it.
        TearDown();
        SetUp();
        if (c.clock >= 0) {
            Prefs::SetRewardTime(c.clock);
        }
        if (!c.state.empty()) {
            Prefs::SetRewardState(c.state);
        }
        Build();
        EXPECT_EQ(Claimable(), c.claimable);
        EXPECT_EQ(Word(c.countdownId), c.countdown);
        EXPECT_EQ(BadgeOn(), c.badge);
        for (int i = 0; i < static_cast<int>(c.state.size()); ++i) {
            // Only '2' counts as received; the '1' in "221" is due but still unclaimed.
            EXPECT_EQ(View(i).m_received, c.state[static_cast<size_t>(i)] == '2');
        }
    }
}

TEST_F(RewardPopupsTest, PlayTimeCountsFromTheScenesStartWhileOpenAndAtEachOpening) {
    // Ten minutes in the menu before the scene loads are not play time of this minigame.
    Build(600.0);
    Open(*popups.rewards);
    EXPECT_EQ(Claimable(), std::vector<int>{0});
    EXPECT_EQ(Word(1), "02:30");
    Close(*popups.rewards);

    // Hidden, nothing counts; the next opening counts the whole gap at once.
    Pass(600.0);
    EXPECT_EQ(Word(1), "02:30");
    Open(*popups.rewards);
    // Ten minutes make rewards 0 to 4 due. Reward 5 is due at 900 seconds, which leaves 300, or
    // 05:00.
    EXPECT_EQ(Claimable(), Range(0, 4));
    EXPECT_EQ(Word(5), "05:00");

    // Open, every second counts as it passes.
    Pass(30.0);
    EXPECT_EQ(Word(5), "04:30");
    Close(*popups.rewards);
    EXPECT_EQ(Prefs::RewardTime(), popups.rewards->m_trueInverseTime);
    // The clock runs downwards, so more than 600 counted seconds leave less than 3000.
    EXPECT_LT(Prefs::RewardTime(), 3600 - 600);
    // Rewards 0 to 4 are due but unclaimed and reward 5 is still waiting.
    EXPECT_EQ(Prefs::RewardState().substr(0, 6), "111110");
}

TEST_F(RewardPopupsTest, TheClockIsStoredWhenTheSceneEndsWithThePopupOpen) {
    SceneManager::SetBuildList({{"Next", [] {}}});
    Build();
    Open(*popups.rewards);
    Pass(100.0);
    const int clock = popups.rewards->m_trueInverseTime;
    // At least 100 of the 3600 seconds have been counted while the popup was open.
    EXPECT_LE(clock, 3500);
    // The popup is never hidden here, so ending the scene alone has to store the clock.
    SceneManager::LoadScene("Next");
    Frames(2);
    EXPECT_EQ(Prefs::RewardTime(), clock);
}

TEST_F(RewardPopupsTest, ClaimsPayOnceAndTheLastClaimStartsANewCycleWithoutReopeningClaimedOnes) {
    // A stored clock of 0 means the full hour has been played, which makes all twelve rewards due
    // at once.
    Prefs::SetRewardTime(0);
    Build();
    ASSERT_EQ(Claimable(), Range(0, 11));
    Open(*popups.rewards);
    const double coins = hud.coins->m_totalMoney;
    Claim(0);
    // The second click on the same reward must pay nothing: the total rises by 100 once.
    Claim(0);
    EXPECT_EQ(hud.coins->m_totalMoney, coins + 100);
    EXPECT_EQ(Word(0), RewardItemAddon::kClaimed);
    EXPECT_EQ(Prefs::RewardState()[0], '2');
    EXPECT_TRUE(Sent("climb_take_reward_0"));

    for (int i = 1; i < RewardItemManager::kRewards; ++i) {
        Claim(i);
    }
    // Claiming the last reward clears every stored state for the next cycle, although the views in
    // this scene still show their claims.
    EXPECT_EQ(Prefs::RewardState(), std::string(Prefs::kListLength, '0'));
    EXPECT_EQ(hud.cups->m_totalMoney, 1 + 2);
    Close(*popups.rewards);
    // The stored clock is back at the full hour, so the next scene starts its count from the
    // beginning.
    EXPECT_EQ(Prefs::RewardTime(), 3600);
    EXPECT_FALSE(BadgeOn());

    // The cycle has ended for this scene: a later opening counts again, yet claimed views stay claimed.
    Pass(4000.0);
    Open(*popups.rewards);
    EXPECT_TRUE(Claimable().empty());
    EXPECT_EQ(Word(3), RewardItemAddon::kClaimed);
    EXPECT_EQ(Prefs::RewardState(), std::string(Prefs::kListLength, '0'));
    EXPECT_EQ(popups.rewards->m_available, 0);
}

TEST_F(RewardPopupsTest, ClosingWithNothingDueCountsTheBadgeDownToTheNextReward) {
    Build();
    Open(*popups.rewards);
    Claim(0);
    Close(*popups.rewards);
    EXPECT_FALSE(BadgeOn());
    // Read after closing, because the badge counts down from the time left at that moment: a
    // little under the 150 seconds of reward 1.
    const int remaining = popups.rewards->m_times[1];
    EXPECT_GT(remaining, 140);
    // Stops one second short of the reward; the two seconds after that carry the count past it.
    Pass(remaining - 1.0);
    EXPECT_FALSE(BadgeOn());
    Pass(2.0);
    EXPECT_TRUE(BadgeOn());

    // Opening stops a running countdown.
    Close(*popups.rewards);
    Open(*popups.rewards);
    Frames(2);
    EXPECT_FALSE(popups.badge->IsInvoking());
}

TEST_F(RewardPopupsTest, GrantsEachKindIntoItsWallet) {
    Build();
    RewardInfo gems;
    gems.m_infoType.m_type = RewardType::GEM;
    gems.m_amount = 7;
    // Grants directly, without a reward view, so that each currency is tested apart from the timed
    // list. The wallets start empty, so each total equals the amount given, in the hud as well as
    // in the stored value.
    popups.rewards->AssignReward(gems);
    RewardInfo cups;
    cups.m_infoType.m_type = RewardType::CUP;
    cups.m_amount = 3;
    popups.rewards->AssignReward(cups);
    EXPECT_EQ(hud.gems->m_totalMoney, 7);
    EXPECT_EQ(Prefs::GetGems(), 7);
    EXPECT_EQ(hud.cups->m_totalMoney, 3);
    EXPECT_EQ(Prefs::GetCups(), 3);
    // A pet needs the scene's hatcher; without it the scene says so and nothing else changes.
    RewardInfo pet;
    pet.m_infoType.m_type = RewardType::PET;
    popups.rewards->AssignReward(pet);
    EXPECT_TRUE(Logged("could not be given", LogLevel::Warning));
}

TEST(LuckySpinRules, DrawAndTargetAngle) {
    // Added up, the chances give the slot limits 30, 55, 75, 85, 90, 95, 99 and 100. A draw equal
    // to a limit belongs to the next slot: 29 is still slot 0, 30 is slot 1, and 99 is the single
    // draw of slot 7.
    const std::vector<int> chances = {30, 25, 20, 10, 5, 5, 4, 1};
    const struct {
        int draw;
        int slot;
    } draws[] = {{0, 0}, {29, 0}, {30, 1}, {54, 1}, {55, 2}, {98, 6}, {99, 7}};
    for (const auto& d : draws) {
        EXPECT_EQ(LuckySpin::SelectSlot(d.draw, chances), d.slot) << d.draw;
    }
    // Chances that leave the draw uncovered fall to slot 0.
    EXPECT_EQ(LuckySpin::SelectSlot(95, {50, 40}), 0);
    // One of eight slots spans 360 / 8 = 45 degrees, so slot 5 lies at 225, after three full
    // turns.
    EXPECT_EQ(LuckySpin::TargetAngle(5, 8, 3), 3 * 360 + 225);
    EXPECT_EQ(LuckySpin::TargetAngle(5, 8, 4), 4 * 360 + 225);
    // The division is whole-numbered: 360 / 7 gives 51, and 6 * 51 = 306.
    EXPECT_EQ(LuckySpin::TargetAngle(6, 7, 0), 306);
}

TEST_F(RewardPopupsTest, AStoredSpinTurnsTheWheelAndPaysOnceWhenItStops) {
    Build();
    LuckySpin& spin = *popups.spin;
    spin.Show();
    Frames(2);
    ASSERT_EQ(LuckySpin::SpinsLeft(), 1);
    spin.m_spin->onClick.Invoke();
    EXPECT_TRUE(spin.m_isSpinning);
    // The spin leaves the stored count with its reward, so a game killed while the wheel turns keeps it.
    EXPECT_EQ(Prefs::SpinsLeft(), 1);
    // The label already leaves out the running spin, while the stored count still holds it until
    // the reward is paid.
    EXPECT_EQ(spin.m_amountLeftText->text(), "0");
    EXPECT_TRUE(Sent(LuckySpin::kSpinEvent));
    EXPECT_TRUE(spin.m_arrow->enabled());

    // Closing does nothing while the wheel turns, and the pointer flicks as pegs pass.
    spin.Hide();
    EXPECT_TRUE(spin.isShow);
    Frames(120);
    EXPECT_NE(spin.m_arrow->transform().localEulerAngles().z, 0.0f);
    // The drawn slot may pay any of the three currencies, so their sum is compared and the test
    // holds for every draw.
    const double before = hud.coins->m_totalMoney + hud.gems->m_totalMoney + hud.cups->m_totalMoney;
    FinishTurn();
    EXPECT_FALSE(spin.m_isSpinning);
    EXPECT_FALSE(spin.m_arrow->enabled());
    EXPECT_EQ(Prefs::SpinsLeft(), 0);
    EXPECT_EQ(spin.m_amountLeftText->text(), "0");
    const double after = hud.coins->m_totalMoney + hud.gems->m_totalMoney + hud.cups->m_totalMoney;
    const int64_t paid = spin.m_rewardData->m_rewards[static_cast<size_t>(spin.m_selected)].m_amount;
    EXPECT_EQ(after - before, static_cast<double>(paid));
    // The wheel comes to rest at 45 degrees per slot. Full turns are removed from the panel's
    // angle before comparing.
    const float expected = static_cast<float>(360 / 8 * spin.m_selected);
    EXPECT_NEAR(std::fmod(spin.m_spinPanel->localEulerAngles().z + 360.0f, 360.0f), expected, 0.5f);
    // The amounts stay upright on the turned wheel.
    const float labelTurn = std::fmod(spin.m_amountDisplays[1]->transform().eulerAngles().z + 360.0f, 360.0f);
    // An upright label may read just above 0 or just below 360: 359.8 counts as 0.2 degrees off.
    EXPECT_NEAR(std::min(labelTurn, 360.0f - labelTurn), 0.0f, 0.5f);

    // No stored spin left: a notice only; an ad spin still turns and leaves the count at 0.
    spin.m_spin->onClick.Invoke();
    EXPECT_TRUE(Noticed(LuckySpin::kNoSpinLeft));
    EXPECT_FALSE(spin.m_isSpinning);
    spin.m_freeSpin->onClick.Invoke();
    // The click only requests the ad; the wheel starts once the ad has been completed.
    ASSERT_EQ(ads->rewardedRequests.size(), 1u);
    EXPECT_EQ(ads->rewardedRequests[0].placement, AdsAdapter::where::rw_climb_free_spin);
    ads->CompleteRewarded();
    EXPECT_TRUE(spin.m_isSpinning);
    EXPECT_TRUE(Sent(LuckySpin::kAdSpinEvent));
    FinishTurn();
    EXPECT_EQ(Prefs::SpinsLeft(), 0);
    spin.Hide();
    Frames(30);
    EXPECT_FALSE(spin.gameObject().activeSelf());

    // A failed ad: the toast and no spin.
    spin.Show();
    spin.m_freeSpin->onClick.Invoke();
    ads->FailRewarded();
    EXPECT_TRUE(Noticed("Watch video failed! Try again!"));
    EXPECT_FALSE(spin.m_isSpinning);
}

TEST_F(RewardPopupsTest, TheWheelShowsTheSpinsTheMinigameGrantedWhileAway) {
    Build();
    // Two days away and back: the game-state service grants a spin a day when the app resumes.
    Prefs::SetUser_LastTime(now.ToString());
    auto* state = GameObject::Create("Game State")->AddComponent<VezezIvuDido_DataController>();
    now = now.AddDays(2).AddMinutes(1);
    state->OnApplicationPause(false);
    popups.spin->Show();
    Frames(2);
    EXPECT_EQ(popups.spin->m_amountLeftText->text(), std::to_string(LuckySpin::SpinsLeft()));
    EXPECT_EQ(LuckySpin::SpinsLeft(), Prefs::SpinsLeft());
    EXPECT_EQ(Prefs::SpinsLeft(), 3);
}

TEST_F(RewardPopupsTest, BuyingSpinsTakesGemsOrOpensTheFreeGemOffer) {
    Build();
    LuckySpin& spin = *popups.spin;
    spin.Show();
    Frames(2);
    // Without gems the purchase changes no spin count; it shows the notice and opens the free
    // offer set to gems.
    spin.m_getMoreSpins->onClick.Invoke();
    EXPECT_EQ(Prefs::SpinsLeft(), 1);
    EXPECT_TRUE(Noticed("Not enough gem!"));
    EXPECT_TRUE(popups.free->isShow);
    EXPECT_EQ(popups.free->m_titleText->text(), "GEMS");

    // Adds exactly the price, so the purchase brings the gems back to 0 and the spins from 1 to 1
    // + 10 = 11.
    hud.gems->AddToTotalMoney(RewardPopups::kGemCostOfTenSpins, true);
    spin.m_getMoreSpins->onClick.Invoke();
    EXPECT_EQ(Prefs::SpinsLeft(), 11);
    EXPECT_EQ(spin.m_amountLeftText->text(), "11");
    EXPECT_EQ(hud.gems->m_totalMoney, 0);
    EXPECT_TRUE(Sent(LuckySpin::kBuySpinEvent));
}

TEST_F(RewardPopupsTest, ASpinCutShortIsStillPaid) {
    for (const bool sceneEnds : {false, true}) {
        SCOPED_TRACE(sceneEnds ? "the scene ends mid-turn" : "the popup turns off mid-turn");
        TearDown();
        SetUp();
        SceneManager::SetBuildList({{"Next", [] {}}});
        Build();
        LuckySpin& spin = *popups.spin;
        spin.Show();
        Frames(2);
        spin.m_spin->onClick.Invoke();
        // Sixty frames are well inside the turn, for which FinishTurn allows 360.
        Frames(60);
        // Copied by value, because the wheel and its data may be gone once the scene has ended.
        const RewardInfo slot = spin.m_rewardData->m_rewards[static_cast<size_t>(spin.m_selected)];
        // Taken from the preferences and not from the hud, since the hud goes away with the scene
        // in one of the two cases. The selected slot is already fixed when the wheel starts, so
        // its amount is known before the turn is cut short.
        const double stored = Prefs::GetCoins() + Prefs::GetGems() + Prefs::GetCups();
        if (sceneEnds) {
            SceneManager::LoadScene("Next");
        } else {
            spin.gameObject().SetActive(false);
        }
        Frames(2);
        EXPECT_EQ(Prefs::GetCoins() + Prefs::GetGems() + Prefs::GetCups(), stored + static_cast<double>(slot.m_amount));
        EXPECT_EQ(Prefs::SpinsLeft(), 0);
    }
}

TEST_F(RewardPopupsTest, FreeOfferFollowsTheFailedCurrencyAndPaysWhatItShows) {
    Build();
    FreePopup& free = *popups.free;
    // With an empty wallet even a price of 1 cannot be paid, and the failed purchase itself opens
    // the offer for that currency.
    hud.coins->AttemptPurchase(1.0);
    EXPECT_TRUE(free.isShow);
    EXPECT_EQ(free.m_titleText->text(), "COINS");
    EXPECT_TRUE(free.m_iconCoins->activeSelf());
    EXPECT_FALSE(free.m_iconGems->activeSelf());
    EXPECT_EQ(ads->mrecShows, 1);

    // A failed ad leaves the popup open.
    free.m_acceptButton->onClick.Invoke();
    ads->FailRewarded();
    EXPECT_TRUE(free.isShow);

    // The popup has to accept another try after the failed ad, and only the completed one pays.
    free.m_acceptButton->onClick.Invoke();
    ads->CompleteRewarded();
    EXPECT_EQ(ads->rewardedRequests.back().placement, AdsAdapter::where::rw_climb_free);
    EXPECT_TRUE(Sent("rw_climb_free_coins"));
    EXPECT_EQ(hud.coins->m_totalMoney, 1000);
    EXPECT_FALSE(free.isShow);
    // The banner shown with the popup is hidden when it closes, and that close also asks for one
    // interstitial.
    EXPECT_EQ(ads->mrecHides, 1);
    ASSERT_EQ(ads->interstitials.size(), 1u);
    EXPECT_EQ(ads->interstitials[0].placement, AdsAdapter::where::inter_free_popup);

    // The same popup now has to switch its title, icon and payment over to gems.
    hud.gems->AttemptPurchase(1.0);
    EXPECT_EQ(free.m_titleText->text(), "GEMS");
    EXPECT_TRUE(free.m_iconGems->activeSelf());
    free.m_acceptButton->onClick.Invoke();
    ads->CompleteRewarded();
    EXPECT_TRUE(Sent("rw_climb_free_gems"));
    EXPECT_EQ(hud.gems->m_totalMoney, 20);
}

TEST_F(RewardPopupsTest, ARichPlayersCoinOfferShowsAndPaysATenthOfTheBestTotal) {
    // The best total has to be stored before the offer is prepared, since the amount is worked out
    // from it.
    VezezIvuDido_DataController::SetMaxCoin(5000000.0);
    Build();
    FreePopup& free = *popups.free;
    free.SetupOpen(FreePopup::kCoinOffer);
    free.Show();
    EXPECT_EQ(free.m_amountText->text(),
              MoneyUIView::ShortText(static_cast<double>(free.currentOffer().m_amount), true));
    EXPECT_EQ(free.currentOffer().m_amount, FreePopup::OfferAmount(free.m_availableRewards[0], 5000000.0));
    // A tenth of 5000000 is 500000; one coin of tolerance covers rounding in the calculation.
    EXPECT_NEAR(static_cast<double>(free.currentOffer().m_amount), 500000.0, 1.0);
    const double before = hud.coins->m_totalMoney;
    free.m_acceptButton->onClick.Invoke();
    ads->CompleteRewarded();
    // The wallet must grow by the same amount the offer displayed, not by the fixed 1000 that a
    // player without a stored best total gets.
    EXPECT_EQ(hud.coins->m_totalMoney - before, static_cast<double>(free.currentOffer().m_amount));
}

}  // namespace
