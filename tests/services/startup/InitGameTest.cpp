/*
 * Runs the start-up driver on a stepped clock and checks when it counts the launch, asks for the
 * app-open ad and opens the menu. Loading scene 0 calls BuildStart(), which puts the driver, the
 * scripted ads and the loading canvas under one root; the driver later loads Menu by itself.
 * Stored preferences and appOpenHeld must be set before Launch(), which builds the scene and
 * starts the routine. The tests then advance time in steps that end just before or just after an
 * expected event.
 */
#include "services/startup/InitGame.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/UI.h"
#include "services/ads/ScriptedAdsAdapter.h"
#include "services/ads/V1_AdmobManager.h"
#include "tests/services/ServicesFixture.h"
#include "utilities/Data/PrefData.h"

#include <gtest/gtest.h>

namespace {

// Reports an app-open ad as available without loading one; a case without an ad leaves the
// adapter's manager unset instead.
class HeldAppOpen : public V1_AdmobManager {
public:
    bool IsAdsOpenAvailable() const override { return true; }
};

class InitGameTest : public ServicesFixture {
protected:
    void SetUp() override {
        ServicesFixture::SetUp();
        SceneManager::SetBuildList({
            {"Start", [this] { BuildStart(); }},
            {"Menu", [] { GameObject::Create("MenuRoot"); }},
        });
    }
    void BuildStart() {
        GameObject* root = GameObject::Create("Start");
        auto* driver = root->AddComponent<InitGame>();
        ads = root->AddComponent<ScriptedAdsAdapter>();
        if (appOpenHeld) {
            ads->v1AdmobManager = root->AddComponent<HeldAppOpen>();
        }
        GameObject* canvas = UI::CreateCanvas("Loading");
        // The canvas shares the driver's root because tests still read it through the driver after
        // Menu has replaced Start.
        canvas->transform().SetParent(&root->transform());
        canvas->SetActive(false);
        driver->loadingCanvas = canvas;
        driver->process = UI::CreateObject("Bar", &canvas->transform())->AddComponent<Image>();
    }
    void Launch() {
        SceneManager::LoadScene(0);
        Step();  // the scene is built
        Step();  // the start-up routine starts
    }
    std::string scene() const { return SceneManager::GetActiveScene().name; }

    bool appOpenHeld = false;
    // Set by BuildStart(), so it is null before Launch() and points to the newest adapter each
    // time the start scene is built.
    ScriptedAdsAdapter* ads = nullptr;
};

TEST_F(InitGameTest, WithoutAFetchTheMenuWaitsForAllNineTicks) {
    Launch();
    ASSERT_TRUE(InitGame::Instance);
    EXPECT_EQ(PrefData::count_open_app.Get(), 1);
    EXPECT_TRUE(InitGame::Instance->loadingCanvas->activeSelf());
    // The bar gains about 0.1 per second, giving 0.88 here. The ticks end between 8.8 and 9.2 s,
    // and the menu follows between 10.8 and 11.2 s.
    Run(8.8);
    EXPECT_FALSE(InitGame::InitAds);  // no fetch: set only when the ticks have run out
    EXPECT_NEAR(InitGame::Instance->process->fillAmount(), 0.88f, 0.02f);
    Run(0.4);
    EXPECT_TRUE(InitGame::InitAds);
    Run(1.6);
    EXPECT_FALSE(InitGame::LoadComplete);
    EXPECT_EQ(scene(), "Start");
    Run(0.4);
    EXPECT_TRUE(InitGame::LoadComplete);
    EXPECT_FALSE(InitGame::Instance->loadingCanvas->activeSelf());
    EXPECT_EQ(scene(), "Menu");
    EXPECT_EQ(ads->bannerShows, 0);
    Run(2.0);
    EXPECT_EQ(ads->bannerShows, 1);
    EXPECT_EQ(ads->aoaRequests, 0);
    EXPECT_FALSE(InitGame::config_loaded);
    EXPECT_FALSE(InitGame::on_off_rate);
}

TEST_F(InitGameTest, ASecondDriverRemovesItselfAndStartsNoSecondFetch) {
    platform.remoteConfig->SetValues({{"on_off_ads", false}});
    // The scene has no FireBaseRemote component, so the flag is set by hand to let the driver
    // fetch.
    FireBaseRemote::initialized = true;
    Launch();
    const Ref<InitGame> first = InitGame::Instance;
    Run(12.0);
    ASSERT_EQ(scene(), "Menu");
    // The start-up scene comes round again.
    SceneManager::LoadScene(0);
    Run(12.0);
    EXPECT_TRUE(first);
    EXPECT_EQ(InitGame::Instance.get(), first.get());
    EXPECT_EQ(FindObjectsOfType<InitGame>(true).size(), 1u);
    EXPECT_EQ(platform.remoteConfig->fetchCount(), 1);
    EXPECT_TRUE(InitGame::config_loaded);
    EXPECT_FALSE(PrefData::on_off_ads.Get());  // the keys the set holds are copied
    EXPECT_EQ(PrefData::count_open_app.Get(), 1);
}

TEST_F(InitGameTest, TheLaunchCountStopsAtTheTopOfItsRange) {
    // One below the top still counts up, the top stays because adding 1 would overflow, and a
    // negative count is simply raised by one.
    const std::pair<int, int> cases[] = {{INT32_MAX - 1, INT32_MAX}, {INT32_MAX, INT32_MAX}, {-3, -2}};
    for (const auto& [stored, counted] : cases) {
        TearDown();
        SetUp();
        PrefData::count_open_app = stored;
        Launch();
        EXPECT_EQ(PrefData::count_open_app.Get(), counted) << stored;
    }
}

TEST_F(InitGameTest, TheAppOpenAdIsAskedForAtTheFirstTickAfterTheConfigurationIsSeen) {
    struct Case {
        int earlierLaunches;
        bool firstOpenAllowed;
        bool held;
        bool consentEnded;
        int requests;
    };
    const Case cases[] = {
        {1, false, true, true, 1},                               // a later launch qualifies
        {0, false, true, true, 0},                               // the first launch only when allowed
        {0, true, true, true, 1},   {1, false, false, true, 0},  // no app-open ad held
        {1, false, true, false, 0},                              // consent not ended
    };
    for (const Case& c : cases) {
        // The four inputs become the digits of one number: the first case is traced as 1011.
        SCOPED_TRACE(c.earlierLaunches * 1000 + c.firstOpenAllowed * 100 + c.held * 10 + c.consentEnded);
        TearDown();
        SetUp();
        PrefData::count_open_app = c.earlierLaunches;
        PrefData::show_open_ads_first_open = c.firstOpenAllowed;
        appOpenHeld = c.held;
        CMPManager::Initialized = c.consentEnded;
        Launch();
        InitGame::config_loaded = true;  // seen by the first tick
        // 1.05 s just passes the first tick, which sees the configuration; the request comes only
        // with the second, by 2.1 s.
        Run(1.05);
        EXPECT_TRUE(InitGame::InitAds);
        EXPECT_EQ(ads->aoaRequests, 0);
        Run(1.05);
        EXPECT_EQ(ads->aoaRequests, c.requests);
        Run(2.1);
        // After 4.2 s loading is complete only where the ad was requested; the other cases are
        // still waiting.
        EXPECT_EQ(InitGame::LoadComplete, c.requests == 1);
    }
}

TEST_F(InitGameTest, StoppedGameTimeHoldsTheTicksAndTheBar) {
    Launch();
    Run(3.0);
    const float fill = InitGame::Instance->process->fillAmount();
    Time::SetTimeScale(0.0f);
    Run(20.0);
    EXPECT_FLOAT_EQ(InitGame::Instance->process->fillAmount(), fill);
    EXPECT_FALSE(InitGame::LoadComplete);
    Time::SetTimeScale(1.0f);
    // With the 3 s before the stop this makes 11.5 s, enough to finish only if the ticks resume
    // where they stood instead of starting over.
    Run(8.5);
    EXPECT_TRUE(InitGame::LoadComplete);
}

}  // namespace
