/*
 * Drives the scripted and the desktop ad network through loading, showing, rewards, banners and
 * app state changes. Events come from the network's own thread into an AdEventLog, which also
 * records whether they stayed off the main thread; the tests step frames until the expected number
 * has arrived and then compare the order. Loaded ads are posted to the main thread before use. A
 * desktop network is initialised first wherever a test loads from it.
 */
#include "engine/core/Application.h"
#include "engine/core/MainThreadDispatcher.h"
#include "platform/ads/DesktopAdNetwork.h"
#include "platform/ads/HeadlessAdPresenter.h"
#include "platform/ads/ScriptedAdNetwork.h"
#include "tests/platform/AdEventLog.h"
#include "tests/platform/RealTimeFixture.h"

#include <atomic>

namespace {

class AdNetworkTest : public RealTimeFixture {
protected:
    // Loads an ad of the format, shows it and returns the events the main thread saw.
    void LoadAndShow(IAdNetwork& network, AdFormat format, AdEventLog& log, std::atomic<bool>& rewarded) {
        // Only the main thread writes and reads this pointer, since the load callback merely posts
        // the assignment. It therefore needs no lock.
        std::shared_ptr<IFullScreenAd> loaded;
        network.Load(format, "unit-1", AdRequest{},
                     [&](std::shared_ptr<IFullScreenAd> ad, std::optional<AdError> error) {
                         // On failure this leaves the callback before the post, so a failed load
                         // also shows up below as a wait that runs out.
                         ASSERT_FALSE(error.has_value());
                         MainThreadDispatcher::Post([&loaded, ad] { loaded = ad; });
                     });
        ASSERT_TRUE(StepUntil([&] { return loaded != nullptr; }));
        // The listener goes in before Show, so that "opened" cannot be missed.
        loaded->SetEvents(log.Listen());
        ASSERT_TRUE(loaded->CanShowAd());
        loaded->Show([&rewarded] { rewarded.store(true); });
        // An ad can be shown once: it stops being showable as soon as Show returns, before any
        // frame has passed.
        EXPECT_FALSE(loaded->CanShowAd());
    }
};

TEST_F(AdNetworkTest, ScriptedRewardedAdLoadsShowsPaysAndClosesInOrderOffTheMainThread) {
    auto network = std::make_shared<ScriptedAdNetwork>();
    network->callbacks().SetRoute({CallbackThreadKind::SdkThread, 0.0});
    // The amount set here is the number expected in the log's paid entry; the currency does not
    // appear there.
    network->SetShow(AdFormat::Rewarded, ScriptedAdShow{std::nullopt, true, true, AdValue{1500000, "EUR"}});
    AdEventLog log;
    std::atomic<bool> rewarded{false};
    LoadAndShow(*network, AdFormat::Rewarded, log, rewarded);
    // The reward sets a flag instead of a log entry, so its place among the events is not
    // compared. It must have been given by the time the fifth entry, "closed", is in.
    ASSERT_TRUE(StepUntil([&] { return log.Read().size() == 5; }));
    EXPECT_EQ(log.Read(), (std::vector<std::string>{"opened", "impression", "paid 1500000", "clicked", "closed"}));
    EXPECT_TRUE(rewarded.load());
    EXPECT_TRUE(log.allOffMainThread.load());
}

TEST_F(AdNetworkTest, DesktopRewardedAdPaysOnlyWhenWatchedToTheEnd) {
    DesktopAdSettings settings;
    settings.rewarded = DesktopAdFormatSettings{1.0, 0.0, 0.0, 2.0, 9000};
    settings.initializationSeconds = 0.0;
    auto presenter = std::make_shared<HeadlessAdPresenter>();
    // The ad stays up until the test calls Close, which lets the test choose how long it was
    // watched.
    presenter->SetAutoClose(false);
    auto network = std::make_shared<DesktopAdNetwork>(settings, presenter, [] { return true; });
    std::atomic<bool> initialised{false};
    network->Initialize([&] { initialised.store(true); });
    ASSERT_TRUE(StepUntil([&] { return initialised.load(); }));

    // Both passes share one network and presenter, so the second also shows that a new ad can run
    // after the first has closed. The log and the flag are new each time.
    for (const bool watch : {true, false}) {
        AdEventLog log;
        std::atomic<bool> rewarded{false};
        LoadAndShow(*network, AdFormat::Rewarded, log, rewarded);
        ASSERT_TRUE(presenter->isPresenting());
        // 2.5 s passes the 2.0 in the settings and earns the reward; 0.5 s stops short of it, so
        // closing then earns nothing.
        Step(watch ? 2.5 : 0.5);
        presenter->Close();
        ASSERT_TRUE(StepUntil([&] { return log.Read().size() == 4; }));
        // The list is the same in both passes: the payment belongs to the impression, and only the
        // reward depends on watching.
        EXPECT_EQ(log.Read(), (std::vector<std::string>{"opened", "impression", "paid 9000", "closed"}));
        EXPECT_EQ(rewarded.load(), watch);
        EXPECT_TRUE(log.allOffMainThread.load());
    }
}

TEST_F(AdNetworkTest, FailingLoadsReportTheirError) {
    auto scripted = std::make_shared<ScriptedAdNetwork>();
    scripted->QueueLoad(AdFormat::Interstitial, ScriptedAdLoad{AdError{3, "No fill."}});
    DesktopAdSettings settings;
    // With a fill rate of 0 no load gets an ad, so the desktop network must give the same code and
    // message as the scripted error above.
    settings.interstitial.fillRate = 0.0;
    settings.interstitial.latencySeconds = 0.0;
    settings.initializationSeconds = 0.0;
    auto desktop =
        std::make_shared<DesktopAdNetwork>(settings, std::make_shared<HeadlessAdPresenter>(), [] { return true; });
    std::atomic<bool> initialised{false};
    desktop->Initialize([&] { initialised.store(true); });
    ASSERT_TRUE(StepUntil([&] { return initialised.load(); }));

    for (IAdNetwork* network : {static_cast<IAdNetwork*>(scripted.get()), static_cast<IAdNetwork*>(desktop.get())}) {
        std::optional<AdError> reported;
        bool answered = false;
        network->Load(AdFormat::Interstitial, "unit-2", AdRequest{},
                      [&](std::shared_ptr<IFullScreenAd> ad, std::optional<AdError> error) {
                          EXPECT_EQ(ad, nullptr);
                          // error is copied because the parameter is gone when the post runs. The
                          // results are touched on the main thread only, so plain variables will
                          // do.
                          MainThreadDispatcher::Post([&, error] {
                              reported = error;
                              answered = true;
                          });
                      });
        ASSERT_TRUE(StepUntil([&] { return answered; }));
        ASSERT_TRUE(reported.has_value());
        EXPECT_EQ(reported->code, 3);
        EXPECT_EQ(reported->message, "No fill.");
    }
}

TEST_F(AdNetworkTest, DesktopLoadsFailOfflineAndBannersBecomePanels) {
    DesktopAdSettings settings;
    settings.banner = DesktopAdFormatSettings{1.0, 0.0, 0.0, 0.0, 300};
    settings.initializationSeconds = 0.0;
    // Atomic because the network may ask for it from its own thread while the test changes it.
    std::atomic<bool> online{false};
    auto presenter = std::make_shared<HeadlessAdPresenter>();
    auto network = std::make_shared<DesktopAdNetwork>(settings, presenter, [&] { return online.load(); });
    std::atomic<bool> initialised{false};
    network->Initialize([&] { initialised.store(true); });
    ASSERT_TRUE(StepUntil([&] { return initialised.load(); }));

    std::atomic<int> failures{0};
    std::atomic<int> loads{0};
    const auto banner = network->CreateBannerView("banner-unit", BannerSize::Standard(), BannerPosition::Bottom);
    AdEvents events;
    events.onBannerLoadFailed = [&](const AdError& error) {
        // Being offline has its own code, 2, distinct from the 3 of a load without fill.
        EXPECT_EQ(error.code, 2);
        ++failures;
    };
    events.onBannerLoaded = [&] { ++loads; };
    banner->SetEvents(events);
    banner->LoadAd(AdRequest{});
    ASSERT_TRUE(StepUntil([&] { return failures.load() == 1; }));
    online.store(true);
    // The same view is loaded again: a failed load does not use it up.
    banner->LoadAd(AdRequest{});
    // The count is tested first, so begin() is read only after a load was reported. The event
    // alone does not prove that the panel is marked as loaded, hence both conditions.
    ASSERT_TRUE(StepUntil([&] { return loads.load() == 1 && presenter->panels().begin()->second.loaded; }));
    banner->Hide();
    // Panels are keyed by view id, and the first view of this network has id 1. Hide and Show take
    // effect without a frame in between.
    EXPECT_FALSE(presenter->panels().at(1).visible);
    banner->Show();
    EXPECT_TRUE(presenter->panels().at(1).visible);
    EXPECT_EQ(presenter->panels().at(1).position, BannerPosition::Bottom);
}

TEST_F(AdNetworkTest, AClickOnALoadedMediumRectangleReportsItsLandingPageOffTheMainThread) {
    auto network = std::make_shared<ScriptedAdNetwork>();
    network->callbacks().SetRoute({CallbackThreadKind::SdkThread, 0.0});
    AdEventLog log;
    const auto mrec = network->CreateBannerView("mrec-unit", BannerSize::MediumRectangle(), BannerPosition::TopLeft);
    AdEvents events = log.Listen();
    // Replaces the listener's own handler so that this entry reads "loaded".
    events.onBannerLoaded = [&log] { log.Note("loaded"); };
    mrec->SetEvents(events);
    const int id = network->bannerViews().at(0)->id();
    EXPECT_FALSE(network->ClickBanner(id)) << "nothing to click before the view has loaded";
    EXPECT_FALSE(network->ClickBanner(id + 1));

    mrec->LoadAd(AdRequest{});
    // Loading brings three entries: loaded, impression and paid. Waiting for them first keeps the
    // three from the click behind them, which makes six.
    ASSERT_TRUE(StepUntil([&] { return log.Read().size() >= 3; }));
    ASSERT_TRUE(network->ClickBanner(id));
    ASSERT_TRUE(StepUntil([&] { return log.Read().size() >= 6; }));
    EXPECT_EQ(log.Read(),
              (std::vector<std::string>{"loaded", "impression", "paid 1500000", "clicked", "opened", "closed"}));
    EXPECT_TRUE(log.allOffMainThread.load());
    mrec->Destroy();
    // The id was valid until Destroy; afterwards a click on it is refused like one on an unknown
    // id.
    EXPECT_FALSE(network->ClickBanner(id));
}

TEST_F(AdNetworkTest, DesktopAppStateListenersHearPauseAndResumeOffTheMainThread) {
    auto network = std::make_shared<DesktopAdNetwork>(DesktopAdSettings{}, nullptr, nullptr);
    AdEventLog log;
    network->AddAppStateListener(
        [&log](AppState state) { log.Note(state == AppState::Background ? "background" : "foreground"); });
    Application::RaisePause(true);
    Application::RaisePause(false);
    ASSERT_TRUE(StepUntil([&] { return log.Read().size() == 2; }));
    EXPECT_EQ(log.Read(), (std::vector<std::string>{"background", "foreground"}));
    EXPECT_TRUE(log.allOffMainThread.load());

    // This was the only owner, so the network is destroyed here and must have left the
    // application's pause event by the next raise.
    network.reset();
    Application::RaisePause(true);  // a network that is gone hears nothing, and nothing breaks
    // Gives a stray event time to arrive before the count is checked.
    Frames(2);
    EXPECT_EQ(log.Read().size(), 2u);
}

}  // namespace
