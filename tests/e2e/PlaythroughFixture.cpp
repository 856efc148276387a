/*
 * Drives the whole app in-process, one fixed frame at a time, with input injected as pointer
 * events or button clicks. Launch builds environment, platform and engine in that order and Quit
 * takes the engine down before the environment, while the data folder and the clock value stay for
 * the next launch. Everything that steps frames needs a launch in progress.
 */
#include "tests/e2e/PlaythroughFixture.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/Data/IdleGameBase_PrefData.h"
#include "game/GameManager.h"
#include "game/UI/HomeUIController.h"
#include "game/UI/MiniGameButton.h"
#include "game/UI/UIHome.h"
#include "platform/Platform.h"
#include "scenes/BuildList.h"
#include "scenes/prefabs/TouchControls.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/QuickAds.h"

#include <chrono>
#include <fstream>
#include <thread>

void PlaythroughFixture::SetUp() {
    Debug::SetEcho(false);
    Debug::SetLogEnabled(true);
    Debug::ClearHistory();
    // What the configuration server answers: no ad breaks, interstitials or rating prompt cutting into the run.
    std::ofstream(folder.File("remote.json")) << R"({"on_off_ads": true, "on_off_ads_break": false,
        "inter_ad_on_off": false, "on_off_rate": false, "app_update_on_off": false, "ads_break_time": 45})";
    now = DateTime::FromParts(2026, 3, 10, 12, 0, 0);
}

void PlaythroughFixture::TearDown() {
    // Does nothing when the test has already quit, since Quit returns early without an engine.
    Quit();
    Debug::SetEcho(true);
}

void PlaythroughFixture::Launch() {
    AppOptions options;
    options.headless = true;
    options.dataDir = folder.path().string();
    options.seed = kSeed;
    m_environment = SetUpEnvironment(options);
    // A new presenter for each launch, so its count of shown dialogs covers that launch alone.
    dialogs = std::make_shared<HeadlessDialogPresenter>();
    DesktopPlatformOptions platform;
    platform.remoteConfigFile = folder.File("remote.json");
    platform.dialogs = dialogs;
    platform.ads = QuickAds();
    Platform::InstallDesktop(platform);
    m_engine = std::make_unique<Engine>();
    // Reads the member at each call, so a test that changes now moves the game's clock.
    DateTime::SetNowSource([this] { return now; });
    BuildList::Install();
    SceneManager::LoadScene(0);
    Step();
}

void PlaythroughFixture::Quit() {
    if (!m_engine) {
        return;
    }
    // Comes first because releasing the thumb steps a frame, and because a thumb left down would
    // make the next launch's Push skip its press.
    Lift();
    Application::Quit();
    Step();
    Application::RaiseQuit();
    // The last engine to end puts the process-wide state (services, caches, flags) back, as a new process finds it.
    m_engine.reset();
    m_environment = {};
    ForgetPlayer();
}

bool PlaythroughFixture::RunUntil(const std::function<bool()>& condition, double seconds) {
    return StepUntil(*m_engine, condition, seconds, kFrame);
}

bool PlaythroughFixture::RunUntilAnswered(const std::function<bool()>& condition, double seconds) {
    return RunUntil(
        [&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return condition();
        },
        seconds);
}

void PlaythroughFixture::LetAdsLoad() {
    // The condition never holds, so this runs the full quarter second: about 15 frames at 60 per
    // second.
    RunUntilAnswered([] { return false; }, 0.25);
}

bool PlaythroughFixture::InScene(const std::string& name) const { return SceneManager::GetActiveScene().name == name; }

void PlaythroughFixture::Tap(ButtonEffectLogic* button) {
    ASSERT_NE(button, nullptr);
    // The click is invoked directly, with no pointer hitting the button, so this check keeps a
    // test from pressing one that is hidden.
    ASSERT_TRUE(button->gameObject().activeInHierarchy()) << button->gameObject().name() << " is not on screen";
    button->onClick.Invoke();
}

void PlaythroughFixture::TapNamed(const std::string& name) {
    GameObject* object = GameObject::Find(name);
    ASSERT_NE(object, nullptr) << name;
    Tap(object->GetComponent<ButtonEffectLogic>());
}

void PlaythroughFixture::Push(const Vector2& offset) {
    if (!m_thumbDown) {
        EventSystem::InjectPointerDown(0, kThumb);
        // The press gets a frame of its own at the stick's centre before the thumb moves away from
        // it.
        Step();
        m_thumbDown = true;
    }
    // Offsets count from kThumb, not from the last position: {0, 200} puts the thumb at (200, 500)
    // however often it is pushed. The caller steps the frame that sees the move.
    m_thumbAt = kThumb + offset;
    EventSystem::InjectPointerMove(0, m_thumbAt);
}

void PlaythroughFixture::Lift() {
    if (m_thumbDown) {
        EventSystem::InjectPointerUp(0, m_thumbAt);
        m_thumbDown = false;
        if (m_engine) {
            Step();
        }
    }
}

void PlaythroughFixture::TapJump() {
    const TouchControlsSettings controls;
    // Pointer 1, so a thumb held on the stick as pointer 0 stays down during the jump.
    EventSystem::InjectPointerDown(1, controls.jumpButtonPosition);
    Step();
    EventSystem::InjectPointerUp(1, controls.jumpButtonPosition);
    Step();
}

void PlaythroughFixture::Enter(int minigame, const std::string& scene) {
    ASSERT_TRUE(InScene(BuildList::kMenuScene));
    ASSERT_TRUE(HomeUIController::Instance && HomeUIController::Instance->uiHome);
    const UIHome& home = *HomeUIController::Instance->uiHome;
    // The cast turns a negative number into a huge one, so it fails here too.
    ASSERT_LT(static_cast<size_t>(minigame), home.miniGameButtons.size());
    Tap(home.miniGameButtons[static_cast<size_t>(minigame)]->buttonMiniGame);
    ASSERT_TRUE(RunUntil([&] { return InScene(scene) && FindObjectOfType<KuboStateController>(); }, 10.0))
        << "never entered " << scene;
    // The loading panel fades out over the scene.
    Frames(120);
    // Looked up only once the scene is in, as the player parts belong to the scene just entered.
    FindPlayer();
    ASSERT_TRUE(normal && motor && coins);
    ASSERT_EQ(GameManager::Instance->miniGameIndex, minigame);
    ASSERT_EQ(IdleGameBase_PrefData::m_currentMinigame, minigame);
    ASSERT_TRUE(RunUntil([&] { return Grounded(); }, 2.0));
}
