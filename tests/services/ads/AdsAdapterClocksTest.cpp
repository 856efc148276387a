#include "tests/services/ads/AdsFixture.h"

#include "utilities/Data/PrefData.h"

#include <gtest/gtest.h>

namespace {

// Steps of a quarter second add up exactly, so the 5-s steps of the ad-break clock fall where expected.
constexpr double kDt = 0.25;

class AdsAdapterClocksTest : public AdsFixture {
protected:
    // When the ad-break clock tried an interstitial, as game times.
    std::vector<double> BreakAttempts(double until) {
        std::vector<double> at;
        int seen = CountEvents("ads_inters_call_show");
        while (Time::time() + 1e-6 < until) {
            Step(kDt);
            if (CountEvents("ads_inters_call_show") > seen) {
                seen = CountEvents("ads_inters_call_show");
                at.push_back(Time::time());
            }
        }
        return at;
    }
    bool AdBreakUp() const { return parts.overlays->AdsBreakActive(); }
    bool ResumeUp() const { return parts.overlays->loadingAoa->activeSelf(); }
};

TEST_F(AdsAdapterClocksTest, EngagementEventsGoOutEveryFiveMinutesEvenWithAdsOff) {
    PrefData::on_off_ads = false;
    Build();
    RunUntil(300.0, 1.0);
    EXPECT_FALSE(Sent("user_engage_duration_5m"));
    Step(1.0);
    EXPECT_TRUE(Sent("user_engage_duration_5m"));
    RunUntil(601.0, 1.0);
    EXPECT_TRUE(Sent("user_engage_duration_10m"));
    EXPECT_FALSE(Sent("user_engage_duration_15m"));
    EXPECT_EQ(CountEvents("user_engage_duration_5m"), 1);
    // Ads off: the window clock stood still.
    EXPECT_EQ(parts.ads->_lastTimeNoInter, 0.0f);
}

TEST_F(AdsAdapterClocksTest, TheAdBreakClockAdvancesInFiveSecondStepsOfMinigamePlayOnly) {
    struct Case {
        int breakTime;
        bool loaded;
        std::vector<double> attempts;  // seconds of play after the minigame started
    };
    for (const Case& c : {Case{30, true, {30}}, Case{32, true, {35}}, Case{30, false, {30, 35, 40}}}) {
        SCOPED_TRACE(c.breakTime);
        if (parts.ads) {
            Destroy(&parts.ads->gameObject());
            Step();
            ResetFlags();
            platform = Platform::InstallScripted();
        }
        PrefData::ads_break_time = c.breakTime;
        BuildStarted();
        PassWindow();
        if (!c.loaded) {
            platform.ads->QueueLoad(AdFormat::Interstitial, ScriptedAdLoad{AdError{3, "No fill."}});
            parts.wrapper->LoadInterstitialAd();
            parts.wrapper->_interstitialRetryAttempt = 100;  // no reload within the test
        }
        GameManager& game = PlayMinigame(0);
        const double start = Time::time();
        std::vector<double> attempts;
        for (double t : BreakAttempts(start + 41.0)) {
            attempts.push_back(std::round(t - start));
        }
        // A shown break restarts the clock: later attempts would come 30 s after it.
        EXPECT_EQ(attempts, c.attempts);
        Destroy(&game.gameObject());
    }
}

TEST_F(AdsAdapterClocksTest, HomeScreenTimeNeitherAdvancesNorResetsTheAdBreakClock) {
    BuildStarted();
    PassWindow();
    GameManager& game = PlayMinigame(0);
    Frames(116, kDt);  // 29 s of play
    game.miniGameIndex = -1;
    Frames(240, kDt);  // a minute on the home screen
    game.miniGameIndex = 0;
    Frames(3, kDt);
    EXPECT_FALSE(Sent("ads_inters_call_show"));
    Step(kDt);  // the 30th second of play
    EXPECT_TRUE(Sent("ads_inters_call_show"));
}

TEST_F(AdsAdapterClocksTest, AnAdBreakShowsItsOverlayThenTheInterstitialAndBringsBackOnlyAnMrecThatHadOpened) {
    BuildStarted();
    PassWindow();
    AdsAdapter& ads = *parts.ads;
    ads.ShowBanner();
    ads.ShowMrec();
    ads.ShowMrec();
    PlayMinigame(0);
    ads.ShowInterstitialAdsBreak(0, AdsAdapter::where::inter_ad_break, true, nullptr, nullptr);
    EXPECT_TRUE(AdBreakUp());
    EXPECT_FALSE(Visible(AdFormat::MediumRectangle));
    EXPECT_TRUE(Visible(AdFormat::Banner));  // the banner stays through the break
    RunUntil(Time::time() + 0.4, 0.1);
    EXPECT_EQ(CountCalls("show interstitial"), 0);
    RunUntil(Time::time() + 0.2, 0.1);
    EXPECT_EQ(CountCalls("show interstitial"), 1);
    RunUntil(Time::time() + 0.5, 0.1);
    EXPECT_FALSE(AdBreakUp());
    EXPECT_FALSE(Visible(AdFormat::MediumRectangle));  // it was only on screen, not opened
    EXPECT_TRUE(Visible(AdFormat::Banner));

    // The MREC opens its landing page, then a break comes: it returns when the overlay closes.
    ads.ShowMrec();
    ASSERT_TRUE(platform.ads->ClickBanner(View(AdFormat::MediumRectangle)->id()));
    Frames(2);
    EXPECT_TRUE(AdsAdapter::showingMRec);
    EXPECT_TRUE(AdsAdapter::backAppNotAdsResume);
    RunUntil(Time::time() + 11.0);
    ads.ShowInterstitialAdsBreak(0, AdsAdapter::where::inter_ad_break, true, nullptr, nullptr);
    EXPECT_FALSE(Visible(AdFormat::MediumRectangle));
    RunUntil(Time::time() + 1.1, 0.1);
    EXPECT_TRUE(Visible(AdFormat::MediumRectangle));
}

TEST_F(AdsAdapterClocksTest, AnEngagedUserThresholdStoredBeyondTheIntRangeInSecondsHoldsAtTheTop) {
    const std::pair<int, int> cases[] = {{35791395, INT32_MAX}, {-35791395, INT32_MIN}, {5, 300}};
    for (const auto& [minutes, seconds] : cases) {
        TearDown();
        SetUp();
        PrefData::user_highly_engagement_time = minutes;  // stored by a build that did not check the range
        Build();
        EXPECT_EQ(parts.ads->_userHighlyEngagementTime, seconds) << minutes;
    }
}

TEST_F(AdsAdapterClocksTest, TheEngagedUserBonusComesOnlyAfterTheThresholdAndItsGap) {
    PrefData::on_off_ads_break = false;  // breaks are asked for by hand below
    BuildStarted();
    PassWindow();
    PlayMinigame(0);
    AdsAdapter& ads = *parts.ads;
    const auto adBreakAt = [&](double t) {
        RunUntil(t, kDt);
        ads.ShowInterstitialAdsBreak(0, AdsAdapter::where::inter_ad_break, true, nullptr, nullptr);
    };
    adBreakAt(200.0);
    RunUntil(202.0, kDt);
    EXPECT_FALSE(ads._hasInter2);
    EXPECT_FALSE(ads._canShowInter2);

    adBreakAt(330.0);  // closes at 331: armed, but within 45 s of the threshold time
    RunUntil(332.0, kDt);
    EXPECT_TRUE(ads._hasInter2);
    EXPECT_FALSE(ads._canShowInter2);

    events.clear();
    adBreakAt(349.0);  // closes at 350
    RunUntil(350.5, kDt);
    EXPECT_TRUE(ads._canShowInter2);
    EXPECT_FALSE(Sent("ads_inters_reload_pass1"));
    RunUntil(351.0, kDt);
    EXPECT_TRUE(Sent("ads_inters_reload_pass1"));
    EXPECT_TRUE(Sent("ads_inters_reload_success1"));
    EXPECT_FALSE(ads._canShowInter2);
}

TEST_F(AdsAdapterClocksTest, AReturnFromTheBackgroundShowsTheResumeOverlayAndItsAd) {
    BuildStarted();
    PassWindow();
    InitGame::LoadComplete = true;
    AdsAdapter& ads = *parts.ads;
    ads.ShowBanner();
    platform.ads->RaiseAppState(AppState::Foreground);
    Step(0.1);
    EXPECT_TRUE(ads.resumeApp);
    RunUntil(Time::time() + 0.3, 0.1);
    ASSERT_TRUE(ResumeUp());
    EXPECT_FALSE(Visible(AdFormat::Banner));
    ads.ShowBanner();
    EXPECT_FALSE(Visible(AdFormat::Banner));  // refused while the overlay is up

    // The first second runs while the game is paused; the rest waits for it to run again.
    Time::SetTimeScale(0.0f);
    Frames(11, 0.1);
    EXPECT_EQ(CountCalls("show interstitial"), 1);
    Frames(50, 0.1);
    EXPECT_TRUE(ResumeUp());
    Time::SetTimeScale(1.0f);
    RunUntil(Time::time() + 2.05, 0.1);
    EXPECT_FALSE(ResumeUp());
    EXPECT_FALSE(Visible(AdFormat::Banner));
    RunUntil(Time::time() + 0.6, 0.1);
    EXPECT_TRUE(Visible(AdFormat::Banner));
}

TEST_F(AdsAdapterClocksTest, AClickOrAnUnfinishedStartUpTakesAwayTheNextResumeOverlay) {
    BuildStarted();
    const auto comeBack = [&] {
        platform.ads->RaiseAppState(AppState::Foreground);
        RunUntil(Time::time() + 0.5, 0.1);
        const bool shown = ResumeUp();
        RunUntil(Time::time() + 4.0, 0.1);
        return shown;
    };
    EXPECT_FALSE(comeBack());  // start-up has not completed
    InitGame::LoadComplete = true;
    AdsAdapter::backAppNotAdsResume = true;
    EXPECT_FALSE(comeBack());
    EXPECT_FALSE(AdsAdapter::backAppNotAdsResume);
    EXPECT_TRUE(comeBack());
    // Back from one of the app's own full-screen ads: not a resume.
    AdsAdapter::interStatus = ads_status::showing;
    EXPECT_FALSE(comeBack());
}

TEST_F(AdsAdapterClocksTest, TheResumeAdIsTheAppOpenAdWhenTheSettingsSaySo) {
    PrefData::show_open_ads_resume = true;
    BuildStarted();
    InitGame::LoadComplete = true;
    RunUntil(30.0);
    platform.ads->RaiseAppState(AppState::Foreground);
    RunUntil(Time::time() + 1.5, 0.1);
    EXPECT_EQ(CountCalls("show app-open"), 1);
    EXPECT_EQ(CountCalls("show interstitial"), 0);
}

}  // namespace
