/*
 * Tests the loading panel and the start-up loader, both of which move a bar over time and then
 * act. LoadingTest drives the panel directly and records the ad calls made around it. BootTest
 * loads a real start-up scene through the scene manager and follows the loader into the menu
 * scene. Frames are 0.01 s long, and checks run a frame or so past an expected end, because a
 * tween finishes on a frame and not between two.
 */
#include "utilities/UI/UILoading.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/UI.h"
#include "services/ads/AdsAdapter.h"
#include "tests/utilities/UtilitiesFixture.h"
#include "utilities/Data/PrefData.h"
#include "utilities/F_Init.h"

#include <gtest/gtest.h>

namespace {

// Stands in for the ad layer and writes down the calls in order, so tests can compare whole
// sequences.
class RecordingAds : public AdsAdapter {
public:
    void ShowMrec() override { calls.push_back("ShowMrec"); }
    void HideMrec(bool showBanner) override { calls.push_back(showBanner ? "HideMrec(true)" : "HideMrec(false)"); }
    void HideBanner() override { calls.push_back("HideBanner"); }
    std::vector<std::string> calls;
};

class LoadingTest : public UtilitiesFixture {
protected:
    void SetUp() override {
        UtilitiesFixture::SetUp();
        ads = GameObject::Create("Ads")->AddComponent<RecordingAds>();
    }
    void TearDown() override {
        // The static instance would otherwise carry this test's ad object into the next test.
        AdsAdapter::Instance = nullptr;
        UtilitiesFixture::TearDown();
    }
    UILoading& Build() {
        GameObject* canvas = UI::CreateCanvas("Canvas");
        GameObject* panel = UI::CreateObject("Loading", &canvas->transform());
        // The panel is off while its images are assigned; switching it on and off again at the end
        // wakes it and leaves it hidden, which is the state a loading call starts from.
        panel->SetActive(false);
        auto* loading = panel->AddComponent<UILoading>();
        loading->bgPlay = UI::CreateObject("Bg", &panel->transform())->AddComponent<Image>();
        loading->bgPlay->gameObject().SetActive(false);
        loading->process = UI::CreateObject("Bar", &panel->transform())->AddComponent<Image>();
        // The fade image sits beside the panel, so it shows while the panel is off.
        loading->loadingFadeImage = UI::CreateObject("Fade", &canvas->transform())->AddComponent<Image>();
        loading->loadingFadeImage->gameObject().SetActive(false);
        // One half covers the screen and the other uncovers it, so a whole fade takes 1 s.
        loading->loadingHalfDuration = 0.5f;
        panel->SetActive(true);
        panel->SetActive(false);
        return *loading;
    }
    void Run(double seconds) { engine().RunFor(seconds, 0.01); }
    float bar(const UILoading& loading) const { return loading.process->fillAmount(); }

    RecordingAds* ads = nullptr;
};

TEST_F(LoadingTest, ThePlayGameBarFillsInThreeSecondsThenRunsItsAction) {
    UILoading& loading = Build();
    int actions = 0;
    loading.CallLoadingPlayGame(
        2, [&] { ++actions; }, false);
    EXPECT_TRUE(loading.gameObject().activeSelf());
    EXPECT_TRUE(loading.bgPlay->gameObject().activeSelf());
    EXPECT_EQ(ads->calls, std::vector<std::string>{"ShowMrec"});
    Run(1.5);
    // The bar fills evenly over 3 s, so 1.5 s is half. The next run brings the total to 3.01 s.
    EXPECT_NEAR(bar(loading), 0.5f, 0.01f);
    EXPECT_EQ(actions, 0);
    Run(1.51);
    EXPECT_FLOAT_EQ(bar(loading), 1.0f);
    EXPECT_EQ(actions, 1);
    EXPECT_EQ(ads->calls.back(), "HideMrec(true)");
    EXPECT_TRUE(loading.gameObject().activeSelf());  // no auto-hide: the scene switch hides it
    loading.CallLoadingPlayGHide();
    // Hiding is also what lets the panel count as idle again after a load without auto-hide.
    EXPECT_FALSE(loading.gameObject().activeSelf());
    EXPECT_FALSE(loading.isLoadingPlayGame());
}

TEST_F(LoadingTest, ASecondStartWhileFillingOnlyRepeatsTheAdCalls) {
    PrefData::on_off_banner_in_loading = false;
    UILoading& loading = Build();
    int actions = 0;
    loading.CallLoadingPlayGame(
        0, [&] { ++actions; }, true);
    Run(1.0);
    // The first load is still filling, so this action is dropped, but the ad calls go out a second
    // time.
    loading.CallLoadingPlayGame(
        1, [&] { actions += 10; }, true);
    EXPECT_EQ(ads->calls, (std::vector<std::string>{"ShowMrec", "HideBanner", "ShowMrec", "HideBanner"}));
    Run(2.01);
    // 1.0 + 2.01 = 3.01 s since the first start: the second call did not restart the bar. A result
    // of 11 would mean that both actions ran.
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(loading.gameObject().activeSelf());
}

TEST_F(LoadingTest, TheBannerStaysDuringLoadingByDefault) {
    UILoading& loading = Build();
    // A null action is accepted. With the default setting no HideBanner appears between the two
    // recorded calls.
    loading.CallLoadingPlayGame(0, nullptr, true);
    Run(3.1);
    EXPECT_EQ(ads->calls, (std::vector<std::string>{"ShowMrec", "HideMrec(true)"}));
}

TEST_F(LoadingTest, ABarDestroyedBeforeItFillsNeverRunsTheAction) {
    UILoading& loading = Build();
    int actions = 0;
    loading.CallLoadingPlayGame(
        0, [&] { ++actions; }, true);
    // The action hangs on the bar's tween, which ends with its image and does not report
    // completion. The panel therefore still counts as loading after the 3 s have passed.
    Destroy(&loading.process->gameObject());
    Run(3.5);
    EXPECT_EQ(actions, 0);
    EXPECT_TRUE(loading.isLoadingPlayGame());
}

TEST_F(LoadingTest, TheFadeRunsItsActionAndFadesOutOnce) {
    UILoading& loading = Build();
    int actions = 0;
    loading.CallLoadingShowFade([&] { ++actions; }, true);
    EXPECT_TRUE(loading.loadingFadeImage->gameObject().activeSelf());
    // The fade works without the panel, whose own object stays off.
    EXPECT_FALSE(loading.gameObject().activeSelf());
    // The action runs after the first half, while the image covers the screen.
    Run(0.51);
    EXPECT_EQ(actions, 1);
    loading.CallLoadingShowFade([&] { actions += 10; }, true);  // refused, also while fading out
    // The second half is over here, so the image is off and a new fade is accepted.
    Run(0.51);
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(loading.loadingFadeImage->gameObject().activeSelf());
    EXPECT_FALSE(loading.isLoadingFade());
    loading.CallLoadingShowFade([&] { actions += 100; }, false);
    Run(0.51);
    // 1 + 100: the refused action would have added another 10.
    EXPECT_EQ(actions, 101);
}

TEST_F(LoadingTest, WithoutAnAdLayerThePanelStillWorks) {
    // SetUp has just installed an ad object, so it is taken away again to leave the panel with
    // nothing to call.
    AdsAdapter::Instance = nullptr;
    UILoading& loading = Build();
    int actions = 0;
    loading.CallLoadingPlayGame(
        0, [&] { ++actions; }, true);
    Run(3.1);
    EXPECT_EQ(actions, 1);
}

class BootTest : public UtilitiesFixture {
protected:
    void SetUp() override {
        UtilitiesFixture::SetUp();
        // The builders run when a scene is loaded, not here. The first one captures this, so the
        // load has to happen during the test's lifetime.
        SceneManager::SetBuildList(
            {{"Startup", [this] { BuildStartup(); }}, {"MainMenu", [] { GameObject::Create("Menu"); }}});
    }
    void BuildStartup() {
        GameObject* initObject = GameObject::Create("Init");
        // The canvas rides along with the loader, which outlives the start-up scene.
        GameObject* canvas = UI::CreateCanvas("Loading canvas");
        canvas->transform().SetParent(&initObject->transform());
        // The loader switches the canvas on itself when it starts, so it begins hidden.
        canvas->SetActive(false);
        auto* init = initObject->AddComponent<F_Init>();
        init->loadingCanvas = canvas;
        init->process = UI::CreateObject("Bar", &canvas->transform())->AddComponent<Image>();
        boot = init;
    }
    bool menuActive() const { return SceneManager::GetActiveScene().name == "MainMenu"; }
    void Run(double seconds) { engine().RunFor(seconds, 0.01); }

    // Set while the scene is built, so it is empty until the load has run. It turns false if the
    // loader is destroyed, which the test uses to check that it survives the scene change.
    Ref<F_Init> boot;
};

TEST_F(BootTest, TheSequenceTakesThreePointSevenFiveSeconds) {
    SceneManager::LoadScene(0);
    Step(0.01);  // the scene loads at the end of this frame
    ASSERT_TRUE(boot);
    EXPECT_FALSE(boot->loadingCanvas->activeSelf());
    Step(0.0);  // the loader starts: time counts from here
    EXPECT_TRUE(boot->loadingCanvas->activeSelf());
    Run(1.5);
    // The bar climbs to 0.9 over 3 s, which is 0.3 per second: 0.45 after 1.5 s.
    EXPECT_NEAR(boot->process->fillAmount(), 0.45f, 0.02f);
    Run(1.5);
    EXPECT_NEAR(boot->process->fillAmount(), 0.9f, 0.02f);
    EXPECT_FALSE(boot->LoadComplete);
    // Now at 3.7 s, just short of the 3.75 s mark; the next 0.08 s goes past it.
    Run(0.7);
    EXPECT_FALSE(boot->LoadComplete);
    EXPECT_FALSE(menuActive());
    Run(0.08);
    EXPECT_TRUE(boot->LoadComplete);
    // The flag is raised first and the scene changes a little later, so the menu is checked after
    // a few more frames.
    Run(0.05);
    EXPECT_TRUE(menuActive());
    EXPECT_TRUE(boot);  // survives the load
    EXPECT_TRUE(boot->loadingCanvas);
    // The canvas outlasts the scene change: it is still on about 3.93 s after the start and off
    // about 4.03 s after it.
    Run(0.1);
    EXPECT_TRUE(boot->loadingCanvas->activeSelf());
    Run(0.1);
    EXPECT_FALSE(boot->loadingCanvas->activeSelf());
    EXPECT_NEAR(boot->process->fillAmount(), 0.95f, 0.02f);
}

TEST_F(BootTest, NothingMovesWhileGameTimeStandsStill) {
    SceneManager::LoadScene(0);
    Step(0.01);
    // Time is stopped before the loader's first frame, so the whole sequence has yet to run when
    // it resumes.
    Time::SetTimeScale(0.0f);
    Step(0.0);
    Run(10.0);
    EXPECT_FALSE(boot->LoadComplete);
    EXPECT_FALSE(menuActive());
    EXPECT_NEAR(boot->process->fillAmount(), 0.0f, 0.01f);
    Time::SetTimeScale(1.0f);
    // The 10 s at scale zero counted for nothing; 3.9 s of game time covers the full 3.75 s and
    // the scene change.
    Run(3.9);
    EXPECT_TRUE(boot->LoadComplete);
    EXPECT_TRUE(menuActive());
}

}  // namespace
