/*
 * Exercises the rules that decide whether an ad request shows an ad, is refused or falls back to
 * another format. The tests build the layer through the fixture, move game time short of or past a
 * limit, ask for an ad and compare three records: the tracked events, the network's show calls and
 * the callers' own actions. Scripted loads are queued before the layer starts, so that its first
 * loads meet them. Ad states are static, so some tests set them by hand to reach a rule directly.
 */
#include "tests/services/ads/AdsFixture.h"

#include "services/ads/ScriptedAdsAdapter.h"
#include "utilities/Data/Consts.h"
#include "utilities/Data/PrefData.h"

#include <gtest/gtest.h>

namespace {

class AdsAdapterTest : public AdsFixture {
protected:
    // Asks for an interstitial the way game screens do, but with actions that say whether they ran.
    void AskInterstitial(bool immediately = false) {
        AdsAdapter::Instance->ShowInterstitial(
            0, AdsAdapter::where::inter_setting_popup, immediately, [this] { actions.push_back("complete"); },
            [this] { actions.push_back("fail"); }, false);
    }
    // Counts what reached the ad network rather than what was asked for, so a refused request
    // leaves the number unchanged.
    int Shows(const char* format) const { return CountCalls(std::string("show ") + format); }

    std::vector<std::string> actions;
};

TEST_F(AdsAdapterTest, TheNoInterstitialWindowThenTheCappingTimeDecideWhetherAnInterstitialShows) {
    BuildStarted();
    RunUntil(10.0);
    events.clear();
    AskInterstitial();
    EXPECT_TRUE(events.empty());  // refused by the window: nothing logged
    RunUntil(31.0);
    AskInterstitial();
    EXPECT_EQ(events, (std::vector<std::string>{"ads_inters_call_show", "ads_inters_passed_capping_time",
                                                "ads_inters_displayed", "ads_inters_displayed_home"}));
    EXPECT_EQ(actions, std::vector<std::string>{"complete"});  // as the ad starts
    EXPECT_EQ(Shows("interstitial"), 1);
    Frames(3);
    EXPECT_EQ(AdsAdapter::interStatus, ads_status::loaded);  // closed and loaded again

    // 5 s later, capping 10: asked for and found loaded, but not shown.
    RunUntil(Time::time() + 5.0);
    events.clear();
    AskInterstitial();
    EXPECT_EQ(events, std::vector<std::string>{"ads_inters_call_show"});
    EXPECT_EQ(Shows("interstitial"), 1);
    // The capped request ran neither action, so a caller cannot count on being called back after a
    // refusal.
    EXPECT_EQ(actions.size(), 1u);
    // The same request told to skip the capping shows.
    AskInterstitial(true);
    EXPECT_EQ(Shows("interstitial"), 2);
    Frames(2);

    // Nothing loaded: only the call is logged.
    AdsAdapter::interStatus = ads_status::loading;
    // Twenty seconds is past the capping time of 10, and the request skips the capping anyway,
    // which leaves the missing ad as the only reason not to show.
    RunUntil(Time::time() + 20.0);
    events.clear();
    AskInterstitial(true);
    EXPECT_EQ(events, std::vector<std::string>{"ads_inters_call_show"});
}

TEST_F(AdsAdapterTest, ALaterLaunchHasTheShorterWindowAndAnInterstitialInAMinigameLogsItsGame) {
    // Set before the layer is built. With a launch count of 2 the window is over by 21 s, while
    // the test above waits until 31 s.
    PrefData::count_open_app = 2;
    BuildStarted();
    PlayMinigame(2);
    RunUntil(21.0);
    AskInterstitial();
    // The request passes level 0, so the 2 in the event name comes from the minigame being played.
    EXPECT_TRUE(Sent("ads_inters_displayed_game_2"));
}

TEST_F(AdsAdapterTest, TheRatingSwitchRefusesInterstitialsUntilThePromptWasShownButNotRewardedAds) {
    // Queued ahead of the start, so that the layer's first rewarded load comes back empty.
    platform.ads->QueueLoad(AdFormat::Rewarded, ScriptedAdLoad{AdError{3, "No fill."}});
    BuildStarted();
    PassWindow();
    // The window has passed and the requests skip the capping, so the rating switch is the only
    // rule left to refuse them.
    InitGame::on_off_rate = true;
    events.clear();
    AskInterstitial(true);
    EXPECT_EQ(Shows("interstitial"), 0);
    EXPECT_TRUE(events.empty());

    // No rewarded ad loaded: the wrapper's stand-in interstitial shows outside the rule.
    int rewarded = 0;
    AdsAdapter::Instance->ShowRewardedVideo(
        0, [&] { ++rewarded; }, nullptr, AdsAdapter::where::rw_climb_free);
    RunUntil(Time::time() + 0.5);
    EXPECT_EQ(Shows("interstitial"), 1);
    EXPECT_EQ(rewarded, 1);

    // A prompt that was already shown satisfies the switch, but a popup still on screen blocks on
    // its own, so the two are tried apart.
    DataController::SetUserRateShowed(true);
    PWRate::PopupShowing = true;
    AskInterstitial(true);
    EXPECT_EQ(Shows("interstitial"), 1);  // the rating popup is on screen
    PWRate::PopupShowing = false;
    Frames(3);
    AskInterstitial(true);
    EXPECT_EQ(Shows("interstitial"), 2);
}

TEST_F(AdsAdapterTest, EachRewardedRequestEndsWithItsOwnResult) {
    // The script sets up the network before the layer exists, and start tells whether the layer is
    // started at all. The names in sent must be among the logged events, but others may be logged
    // beside them.
    struct Case {
        const char* name;
        std::function<void(ScriptedAdNetwork&)> script;
        bool start;
        const char* outcome;
        std::vector<const char*> sent;
    };
    const auto noFill = [](ScriptedAdNetwork& ads, AdFormat format) {
        ads.QueueLoad(format, ScriptedAdLoad{AdError{3, "No fill."}});
    };
    const std::vector<Case> cases{
        {"watched to the end",
         [](ScriptedAdNetwork&) {},
         true,
         "done",
         {"ads_rewarded_displayed", "ads_rewarded_completed"}},
        {"closed before the reward",
         [](ScriptedAdNetwork& ads) {
             // No error, so the ad does show; it just ends without a reward.
             ads.SetShow(AdFormat::Rewarded, ScriptedAdShow{std::nullopt, false, false});
         },
         true,
         "failed",
         {"ads_rewarded_call_show_but_not_available"}},
        {"failed to show",
         [](ScriptedAdNetwork& ads) {
             ads.SetShow(AdFormat::Rewarded, ScriptedAdShow{AdError{4, "Show failed."}});
         },
         true,
         "failed",
         {"ads_rewarded_show_fail", "ads_rewarded_call_show_but_not_available"}},
        {"no rewarded ad, an interstitial instead",
         [&](ScriptedAdNetwork& ads) { noFill(ads, AdFormat::Rewarded); },
         true,
         "done",
         {"inter_back_up_reward_call_show", "ads_inters_inter_back_up_reward_displayed", "ads_rewarded_completed"}},
        {"no ad at all",
         [&](ScriptedAdNetwork& ads) {
             // Both formats have to come back empty, since a loaded interstitial would stand in
             // for the reward as in the case above.
             noFill(ads, AdFormat::Rewarded);
             noFill(ads, AdFormat::Interstitial);
         },
         true,
         "failed",
         {"inter_back_up_reward_call_show", "ads_inters_inter_back_up_reward_show_fail", "ads_inters_show_fail",
          "ads_rewarded_call_show_but_not_available"}},
        {"before the layer started",
         [](ScriptedAdNetwork&) {},
         false,
         "failed",
         {"ads_rewarded_call_show_but_not_available"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first pass has no layer yet. Later passes destroy the old one and step before
        // building again, because a layer added beside a living one removes itself.
        if (parts.ads) {
            Destroy(&parts.ads->gameObject());
            Step();
            ResetFlags();
        }
        // Each case gets a new platform, so loads and show results scripted for the last case do
        // not carry over.
        platform = Platform::InstallScripted();
        c.script(*platform.ads);
        Text& toast = AddToasts();
        if (c.start) {
            BuildStarted();
        } else {
            Build();
        }
        // Drops what start-up logged, leaving the events of the request alone.
        events.clear();
        std::vector<std::string> outcomes;
        AdsAdapter::Instance->ShowRewardedVideo(
            0, [&] { outcomes.push_back("done"); }, [&] { outcomes.push_back("failed"); },
            AdsAdapter::where::rw_climb_stamina);
        RunUntil(Time::time() + 1.0);
        // Comparing the whole list also catches a request that ends twice or not at all.
        EXPECT_EQ(outcomes, std::vector<std::string>{c.outcome});
        for (const char* name : c.sent) {
            EXPECT_TRUE(Sent(name)) << name << " in " << ::testing::PrintToString(events);
        }
        // Of the failing cases, only a failed show and a layer that never started bring up the
        // toast. An ad closed early and the lack of any ad fail without it.
        const bool toldThePlayer = std::string(c.name) == "failed to show" || !c.start;
        EXPECT_EQ(toast.plainText() == Consts::reward_ads_failed, toldThePlayer);
        Destroy(&toast.gameObject().transform().parent()->gameObject());
    }
}

TEST_F(AdsAdapterTest, ALateRewardedResultNeverReachesAnotherRequestsActions) {
    BuildStarted();
    std::vector<std::string> outcomes;
    const auto request = [&](const std::string& name) {
        AdsAdapter::Instance->ShowRewardedVideo(
            0, [&, name] { outcomes.push_back(name + " done"); }, [&, name] { outcomes.push_back(name + " failed"); },
            AdsAdapter::where::rw_climb_free_spin);
    };
    // The first ad is up and stays up; the player closes it without the reward later.
    platform.ads->SetShow(AdFormat::Rewarded, ScriptedAdShow{std::nullopt, false, false});
    // The first ad's callbacks are held back until ReleaseHeld. The route is put back right after
    // the request, so callbacks of later ads arrive as usual.
    platform.ads->callbacks().SetRoute(CallbackRoute{CallbackThreadKind::Held});
    request("first");
    platform.ads->callbacks().SetRoute(CallbackRoute{});
    // These 1.5 s also take the second request past the one-second debounce.
    RunUntil(Time::time() + 1.5);
    // Its ad has been used: the second is served by an interstitial, and rewarded.
    request("second");
    RunUntil(Time::time() + 1.0);
    EXPECT_EQ(outcomes, std::vector<std::string>{"second done"});
    // The close of the first ad arrives only now, after the second request has ended. It must run
    // the first request's failure and leave the second's single result alone.
    platform.ads->callbacks().ReleaseHeld();
    RunUntil(Time::time() + 1.0);
    EXPECT_EQ(outcomes, (std::vector<std::string>{"second done", "first failed"}));
}

TEST_F(AdsAdapterTest, RewardedRequestsAreDebouncedForASecondAndRefusedWithAToastWhenAdsAreOff) {
    BuildStarted();
    int done = 0;
    const auto request = [&] {
        AdsAdapter::Instance->ShowRewardedVideo(
            0, [&] { ++done; }, nullptr, AdsAdapter::where::rw_climb_free);
    };
    // A value other than zero, so that the restart can be seen.
    parts.ads->ads_break_timer = 15.0f;
    request();
    EXPECT_EQ(parts.ads->ads_break_timer, 0.0f);  // a rewarded ad restarts the ad breaks
    // The second request comes 0.5 s after the first and is dropped. The third comes 1.5 s after
    // the first and is served, which makes two results from three requests.
    RunUntil(Time::time() + 0.5);
    request();
    RunUntil(Time::time() + 1.0);
    request();
    RunUntil(Time::time() + 1.0);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(CountCalls("show rewarded"), 2);

    Text& toast = AddToasts();
    parts.ads->_onOffAds = false;
    events.clear();
    request();
    Frames(3);
    EXPECT_EQ(toast.plainText(), Consts::no_ads);
    // The refusal comes before anything is logged.
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(done, 2);
}

TEST_F(AdsAdapterTest, TheAppOpenAdKeepsItsCappingTimeAndGivesWayToOtherFullScreenAds) {
    BuildStarted();
    AdsAdapter& ads = *parts.ads;
    ads.ShowBanner();
    ads.ShowAoa();
    EXPECT_EQ(CountCalls("show app-open"), 1);
    EXPECT_FALSE(Visible(AdFormat::Banner));
    Frames(3);  // closed and loaded again
    ads.ShowBanner();
    RunUntil(Time::time() + 20.0);
    ads.ShowAoa();
    EXPECT_EQ(CountCalls("show app-open"), 1);
    EXPECT_TRUE(Visible(AdFormat::Banner));  // untouched
    // The refused attempt at 20 s must not restart the capping: about 26 s after the first ad the
    // next one is due. From here on only the rewarded status and then the switch can hold it back.
    RunUntil(Time::time() + 6.0);
    AdsAdapter::rewardStatus = ads_status::showing;
    ads.ShowAoa();
    EXPECT_EQ(CountCalls("show app-open"), 1);
    AdsAdapter::rewardStatus = ads_status::loaded;
    PrefData::open_ad_on_off = false;
    ads.ShowAoa();
    EXPECT_EQ(CountCalls("show app-open"), 1);
    PrefData::open_ad_on_off = true;
    ads.ShowAoa();
    EXPECT_EQ(CountCalls("show app-open"), 2);
}

TEST_F(AdsAdapterTest, BannerAndMediumRectangleFollowTheSwitchesTheRatingPopupAndTheResumeOverlay) {
    BuildStarted();
    AdsAdapter& ads = *parts.ads;
    ads.ShowMrec();
    EXPECT_TRUE(Visible(AdFormat::MediumRectangle));
    // Closing a popup that carries ads while the rating popup is up: the MREC goes, the banner stays away.
    PWRate::PopupShowing = true;
    // The argument asks for the banner in place of the MREC. That is why the second call still
    // brings the banner up, although the MREC has already gone.
    ads.HideMrec(true);
    EXPECT_FALSE(Visible(AdFormat::MediumRectangle));
    EXPECT_FALSE(Visible(AdFormat::Banner));
    PWRate::PopupShowing = false;
    ads.HideMrec(true);
    EXPECT_TRUE(Visible(AdFormat::Banner));

    ads.HideBanner();
    parts.overlays->isLoadingAOA = true;
    ads.ShowBanner();
    EXPECT_FALSE(Visible(AdFormat::Banner));
    parts.overlays->isLoadingAOA = false;
    // The overlay flag was put back first, and this switch is put back before the next one is
    // tried, so each refusal has a single cause.
    ads._bannerOnOff = false;
    ads.ShowBanner();
    EXPECT_FALSE(Visible(AdFormat::Banner));
    ads._bannerOnOff = true;
    ads._mrecBannerOnOff = false;
    ads.ShowMrec();
    EXPECT_FALSE(Visible(AdFormat::MediumRectangle));
}

TEST_F(AdsAdapterTest, ALayerWithoutItsWrapperOrOverlaysRefusesQuietly) {
    // The boot loader's scenes have no start-up driver and may have no wrapper: nothing crashes.
    AdsAdapter& ads = *GameObject::Create("Ads")->AddComponent<AdsAdapter>();
    // The window time and the loaded status are set by hand so that the requests get past those
    // rules and reach the point where the wrapper is needed. A refusal by the window would run no
    // action.
    ads._lastTimeNoInter = 100.0f;
    AdsAdapter::interStatus = ads_status::loaded;
    int failed = 0;
    ads.ShowBanner();
    ads.ShowMrec();
    ads.HideMrec(true);
    ads.ShowAoa();
    ads.ShowInterstitial(
        -1, AdsAdapter::where::inter_back_home, true, nullptr, [&] { ++failed; }, false);
    PlayMinigame(0);
    // Set again so that the ad break does not depend on the status the first request left behind.
    AdsAdapter::interStatus = ads_status::loaded;
    ads.ShowInterstitialAdsBreak(0, AdsAdapter::where::inter_ad_break, true, nullptr, [&] { ++failed; });
    ads.OnAppStateChanged(AppState::Foreground);
    Frames(3);
    // One failure comes from the direct request and one from the ad break, so both callers are
    // released.
    EXPECT_EQ(failed, 2);
}

TEST_F(AdsAdapterTest, ASecondLayerRemovesItselfAndAReleaseBuildSwitchesTheLogOff) {
    Build();
    GameObject* second = GameObject::Create("Second");
    second->AddComponent<AdsAdapter>();
    // The removal is requested while the component is being added, with no step in between, and
    // Instance stays with the first layer.
    EXPECT_TRUE(second->IsDestroyRequested());
    EXPECT_EQ(AdsAdapter::Instance.get(), parts.ads);
    EXPECT_TRUE(Debug::IsLogEnabled());

    Destroy(&parts.ads->gameObject());
    Step();
    // The adapter acts on the build kind as it is added, so this has to come first. The old layer
    // must be gone as well, or the new one would count as the second.
    Application::SetDebugBuild(false);
    GameObject::Create("Release")->AddComponent<AdsAdapter>();
    EXPECT_FALSE(Debug::IsLogEnabled());
    // The log switch is global, so it is turned on again for the tests that follow.
    Debug::SetLogEnabled(true);
}

TEST_F(AdsAdapterTest, TheScriptedLayerRunsNoRulesOrClocks) {
    ScriptedAdsAdapter& ads = *GameObject::Create("Ads")->AddComponent<ScriptedAdsAdapter>();
    PlayMinigame(1);
    // A running layer would have sent its first engagement event just after 300 s, so 400 s
    // without any event shows that no clock runs here.
    RunUntil(400.0, 0.5);
    EXPECT_TRUE(events.empty());
    // With this flag set the scripted layer runs the first action within the call, so no step is
    // needed before the check.
    ads.showInterstitials = true;
    int started = 0;
    ads.ShowInterstitial(
        1, AdsAdapter::where::inter_play_game, false, [&] { ++started; }, nullptr, false);
    EXPECT_EQ(started, 1);
}

}  // namespace
