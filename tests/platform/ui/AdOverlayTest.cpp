/*
 * Shows the desktop network's ads through the presenter's real UI objects and checks what a player
 * sees and can press. Taps enter on the main thread, the network reports the outcome from its own
 * thread to the log, and the tests step frames until the entry is there. SetUp builds the network
 * around the presenter with settings that remove waiting and failed loads. Rewards are written to
 * the same log as events, so their order can be compared.
 */
#include "engine/core/GameObject.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "platform/ads/DesktopAdNetwork.h"
#include "platform/ads/UiAdPresenter.h"
#include "tests/platform/AdEventLog.h"
#include "tests/platform/ui/PresenterFixture.h"

#include <atomic>

namespace {

// Every load succeeds without delay and every format counts down for one second. The paid amounts
// keep their defaults, which is where the 9000 of the rewarded ad comes from.
DesktopAdSettings Immediate() {
    DesktopAdSettings settings;
    for (DesktopAdFormatSettings* format :
         {&settings.appOpen, &settings.banner, &settings.mediumRectangle, &settings.interstitial, &settings.rewarded}) {
        format->fillRate = 1.0;
        format->latencySeconds = 0.0;
        format->countdownSeconds = 1.0;
    }
    settings.initializationSeconds = 0.0;
    settings.seed = 7;
    return settings;
}

class AdOverlayTest : public PresenterFixture {
protected:
    void SetUp() override {
        PresenterFixture::SetUp();
        // No connectivity check is passed, and loads still succeed: without one the network counts
        // as online.
        network = std::make_shared<DesktopAdNetwork>(Immediate(), presenter, nullptr);
        std::atomic<bool> ready{false};
        network->Initialize([&ready] { ready.store(true); });
        ASSERT_TRUE(StepUntil([&] { return ready.load(); }));
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the network goes while the engine is still running.
        network.reset();
        PresenterFixture::TearDown();
    }

    std::shared_ptr<IFullScreenAd> Load(AdFormat format) {
        std::shared_ptr<IFullScreenAd> loaded;
        network->Load(format, "unit-1", AdRequest{}, [&](std::shared_ptr<IFullScreenAd> ad, std::optional<AdError>) {
            MainThreadDispatcher::Post([&loaded, ad] { loaded = ad; });
        });
        // EXPECT is used because an ASSERT cannot return a value from this function. After a
        // timeout the result is null, so callers have to check it.
        EXPECT_TRUE(StepUntil([&] { return loaded != nullptr; }));
        return loaded;
    }

    // Shows a rewarded ad on the overlay; the reward is noted like any other event.
    void ShowRewarded() {
        // Kept in a member so that the ad outlives this helper while the test goes on stepping
        // frames.
        ad = Load(AdFormat::Rewarded);
        ASSERT_TRUE(ad);
        ad->SetEvents(log.Listen());
        ad->Show([this] { log.Note("reward"); });
        ASSERT_TRUE(presenter->isPresenting());
        // Once the payment is logged, the opening entries are all in, and whatever the test does
        // next comes after them.
        ASSERT_TRUE(StepUntil([&] { return log.Has("paid 9000"); }));
    }

    std::shared_ptr<UiAdPresenter> presenter = std::make_shared<UiAdPresenter>();
    std::shared_ptr<DesktopAdNetwork> network;
    std::shared_ptr<IFullScreenAd> ad;
    AdEventLog log;
};

TEST_F(AdOverlayTest, ClosingARewardedAdBeforeTheCountdownEndsEarnsNothing) {
    ShowRewarded();
    ASSERT_NE(presenter->closeButton(), nullptr);
    EXPECT_EQ(presenter->countdownLabel()->text(), "Reward in 1");
    // The wait for the payment steps 0.05 s at a time, so it must end within 20 steps (20 x 0.05 =
    // 1 s) for the countdown still to be running here.
    EXPECT_GT(presenter->remainingSeconds(), 0.0);

    Tap(*presenter->closeButton());
    EXPECT_FALSE(presenter->isPresenting());
    ASSERT_TRUE(StepUntil([&] { return log.Has("closed"); }));
    // A reward given by mistake could arrive late. Letting the network finish and running a few
    // frames gives it time to reach the log before the comparison.
    network->WaitIdle();
    Frames(3);
    EXPECT_EQ(log.Read(), (std::vector<std::string>{"opened", "impression", "paid 9000", "closed"}));
    EXPECT_TRUE(log.allOffMainThread.load());
    EXPECT_EQ(presenter->closeButton(), nullptr);
}

TEST_F(AdOverlayTest, ARewardedAdWatchedToTheEndEarnsItsRewardBeforeItCloses) {
    ShowRewarded();
    Tap(*presenter->adBody());
    ASSERT_TRUE(StepUntil([&] { return log.Has("clicked"); }));
    // A tap on the ad body counts as a click but does not close the ad.
    EXPECT_TRUE(presenter->isPresenting());

    // These frames together have to outlast the one-second countdown.
    Frames(70);
    EXPECT_EQ(presenter->remainingSeconds(), 0.0);
    EXPECT_EQ(presenter->countdownLabel()->text(), "Reward earned");
    // The ad stays up until the player closes it.
    ASSERT_TRUE(presenter->isPresenting());
    Tap(*presenter->closeButton());
    ASSERT_TRUE(StepUntil([&] { return log.Has("closed"); }));
    EXPECT_EQ(log.Read(),
              (std::vector<std::string>{"opened", "impression", "paid 9000", "clicked", "reward", "closed"}));
    EXPECT_TRUE(log.allOffMainThread.load());
}

TEST_F(AdOverlayTest, TheOverlayCoversTheScreenAboveTheGameAndTakesItsPresses) {
    GameObject* gameCanvas = UI::CreateCanvas("Game", 10);
    GameObject* play = UI::CreateObject("Play", &gameCanvas->transform());
    // The button fills the whole game canvas, so it would receive any press that the overlay let
    // through.
    dynamic_cast<RectTransform&>(play->transform()).Stretch();
    play->AddComponent<Image>();
    int gamePresses = 0;
    play->AddComponent<Button>()->onClick.AddListener([&] { ++gamePresses; });

    ad = Load(AdFormat::Interstitial);
    ad->SetEvents(log.Listen());
    ad->Show();
    Step();
    // The same point is pressed again after the ad has closed. Only the overlay differs between
    // the two, so the count goes from 0 to 1.
    EventSystem::InjectPointerDown(0, Vector2(360.0f, 80.0f));
    EventSystem::InjectPointerUp(0, Vector2(360.0f, 80.0f));
    Step();
    EXPECT_EQ(gamePresses, 0);
    EXPECT_EQ(presenter->countdownLabel()->text(), "Ad ends in 1");

    Tap(*presenter->closeButton());
    // Lets the closed overlay disappear before the game is pressed again.
    Frames(2);
    EventSystem::InjectPointerDown(0, Vector2(360.0f, 80.0f));
    EventSystem::InjectPointerUp(0, Vector2(360.0f, 80.0f));
    Step();
    EXPECT_EQ(gamePresses, 1);
}

TEST_F(AdOverlayTest, BannerPanelsSitAtTheirPositionsAndFollowShowAndHide) {
    const std::shared_ptr<IBannerView> banner =
        network->CreateBannerView("banner-1", BannerSize::Standard(), BannerPosition::Bottom);
    banner->SetEvents(log.Listen());
    banner->LoadAd(AdRequest{});
    ASSERT_TRUE(StepUntil([&] { return log.Has("banner loaded"); }));
    Frames(2);

    // Tries the ids 0 to 7, so the test need not know which one the banner got. Null means no
    // panel is left, which is what the end of the test relies on.
    const auto findPanel = [this]() -> GameObject* {
        for (int id = 0; id < 8; ++id) {
            if (GameObject* panel = presenter->panelObject(id)) {
                return panel;
            }
        }
        return nullptr;
    };
    GameObject* panel = findPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->activeInHierarchy());
    // The 320x50 banner is drawn at two canvas units per ad unit, so 640x100. Centred on a canvas
    // 720 wide, it starts at (720 - 640) / 2 = 40.
    EXPECT_EQ(Bounds(*panel), (UIRect{Vector2(40.0f, 0.0f), Vector2(640.0f, 100.0f)}));
    EXPECT_EQ(panel->GetComponentInChildren<Text>(true)->text(), "banner 320x50");

    banner->Hide();
    EXPECT_FALSE(panel->activeSelf());
    banner->Show();
    EXPECT_TRUE(panel->activeSelf());
    banner->Destroy();
    // Unlike Hide and Show, Destroy is given a frame before the panel is looked for.
    Step();
    EXPECT_EQ(findPanel(), nullptr);
}

// expected holds the lower left corner and the size, on a canvas of 720x1280 with y running
// upwards.
struct PanelPlacement {
    BannerPosition position;
    BannerSize size;
    UIRect expected;
};

TEST_F(AdOverlayTest, PanelsArePlacedAndSizedOnTheReferenceCanvas) {
    const std::vector<PanelPlacement> cases{
        {BannerPosition::TopLeft, BannerSize::MediumRectangle(), {Vector2(0.0f, 780.0f), Vector2(600.0f, 500.0f)}},
        {BannerPosition::Center, BannerSize::MediumRectangle(), {Vector2(60.0f, 390.0f), Vector2(600.0f, 500.0f)}},
        {BannerPosition::Top, BannerSize::Standard(), {Vector2(40.0f, 1180.0f), Vector2(640.0f, 100.0f)}},
        {BannerPosition::Bottom, BannerSize::AnchoredAdaptive(360), {Vector2(0.0f, 0.0f), Vector2(720.0f, 108.0f)}},
    };
    int id = 100;
    for (const PanelPlacement& placement : cases) {
        const AdFormat format =
            placement.size.kind == BannerSize::Kind::MediumRectangle ? AdFormat::MediumRectangle : AdFormat::Banner;
        // The panel goes straight to the presenter without a network. It is not marked as loaded,
        // so its label must say that it is loading.
        presenter->UpdatePanel(AdPanel{++id, format, placement.position, placement.size, true, false, false});
        GameObject* panel = presenter->panelObject(id);
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(Bounds(*panel), placement.expected) << id;
        EXPECT_NE(panel->GetComponentInChildren<Text>(true)->text().find("loading"), std::string::npos);
    }
}

TEST_F(AdOverlayTest, TappingAMediumRectanglePanelReportsTheClickThrough) {
    const std::shared_ptr<IBannerView> mrec =
        network->CreateBannerView("mrec-1", BannerSize::MediumRectangle(), BannerPosition::TopLeft);
    mrec->SetEvents(log.Listen());
    mrec->LoadAd(AdRequest{});
    ASSERT_TRUE(StepUntil([&] { return log.Has("banner loaded"); }));
    Frames(2);
    GameObject* panel = presenter->panelObject(network->bannerViews().at(0)->id());
    ASSERT_NE(panel, nullptr);
    Tap(*panel->GetComponent<Button>());
    ASSERT_TRUE(StepUntil([&] { return log.Has("closed"); }));
    const std::vector<std::string> seen = log.Read();
    // Entries from before the click, such as the load, are skipped; only what the click set off is
    // compared.
    const auto clicked = std::find(seen.begin(), seen.end(), "clicked");
    ASSERT_NE(clicked, seen.end());
    EXPECT_EQ(std::vector<std::string>(clicked, seen.end()), (std::vector<std::string>{"clicked", "opened", "closed"}));
    EXPECT_TRUE(log.allOffMainThread.load());
}

}  // namespace
