/*
 * Plays the fly-to-space minigame through simulated touch input and checks its flight, its payout
 * and its entry from the home screen. A push on the stick starts a chain of states, from run to
 * launch to fall to stand and back to normal movement, and the helpers wait for each state with a
 * time limit. One fixture opens the scene directly, the other goes through the menu with a game
 * manager and a scripted ad layer. Both share pointers into the open scene, which have to be
 * looked up again after every scene load.
 */
#include "character/StateMachine/KuboStateController.h"
#include "character/StateMachine/States/NormalMovement.h"
#include "engine/camera/Camera.h"
#include "engine/camera/FollowCamera.h"
#include "engine/camera/LookAim.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/ICharacterMotor.h"
#include "engine/ui/EventSystem.h"
#include "game/Camera/CameraSensSetter.h"
#include "game/Data/IdleGameBase_PrefData.h"
#include "game/GameManager.h"
#include "game/MoneyCalculation/HeightMoneyController.h"
#include "game/MoneyCalculation/SpaceMoneyController.h"
#include "game/States/ClimbFall.h"
#include "game/States/SpaceJump.h"
#include "game/States/SpaceRun.h"
#include "game/States/SpaceStand.h"
#include "game/UI/HomeUIController.h"
#include "game/UI/MiniGameButton.h"
#include "game/UI/UIHome.h"
#include "scenes/BuildList.h"
#include "scenes/ClimbAndJump/ClimbAndJump.h"
#include "scenes/FlyToSpace/FlyToSpace.h"
#include "scenes/Slide/Slide.h"
#include "scenes/prefabs/models/AvatarPose.h"
#include "services/ads/ScriptedAdsAdapter.h"
#include "services/analytics/TrackingEvent.h"
#include "tests/scenes/MinigameSceneFixture.h"
#include "utilities/Data/DataController.h"
#include "utilities/Data/SO_MiniGameData.h"
#include "utilities/UI/ButtonEffectLogic.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// The flight's states and wallet in the open scene, and the walk that starts a flight.
class FlyToSpaceFixture : public MinigameSceneFixture {
protected:
    // Call this after the scene is loaded. FindPlayer comes first because the state lookups go
    // through controller, and the first assertion returns before a null one is used.
    void FindFlight() {
        FindPlayer();
        ASSERT_TRUE(controller && normal && motor && coins);
        run = controller->GetComponent<SpaceRun>();
        launch = controller->GetComponent<SpaceJump>();
        fall = controller->GetComponent<ClimbFall>();
        stand = controller->GetComponent<SpaceStand>();
        flight = GameObject::Find(FlyToSpace::kSpaceWalletName)->GetComponent<SpaceMoneyController>();
        ASSERT_TRUE(run && launch && fall && stand && flight);
    }

    // A short push up the runway onto the first booster; the run carries on by itself.
    void RunOntoTheBooster() {
        // Waits for stable ground before touching the stick, so the push acts on a player who has
        // already landed from the spawn.
        ASSERT_TRUE(RunUntil([&] { return motor->GroundingStatus.IsStableOnGround; }, 1.0));
        EventSystem::InjectPointerDown(0, kThumb);
        Step();
        // The Step above separates press and drag. The finger goes from (200, 300) to (200, 500),
        // straight up, and stays down until ReleaseStick.
        EventSystem::InjectPointerMove(0, kThumb + Vector2(0.0f, 200.0f));
        ASSERT_TRUE(RunUntil([&] { return In(run); }, 6.0)) << "never reached the first booster";
    }
    // Lifts the same pointer 0 at the point where the drag ended, so the release adds no movement
    // of its own.
    void ReleaseStick() { EventSystem::InjectPointerUp(0, kThumb + Vector2(0.0f, 200.0f)); }

    // From the run onto the second booster, up and down to the stand after landing; what the flight earned.
    double LaunchAndLand() {
        // These waits use EXPECT because gtest's ASSERT macros need a function returning void. A
        // timeout here is therefore not fatal, and HasFatalFailure in the caller does not report
        // it.
        EXPECT_TRUE(RunUntil([&] { return In(launch); }, 8.0)) << "never reached the second booster";
        EXPECT_TRUE(RunUntil([&] { return In(fall); }, 20.0)) << "the launch never turned into a fall";
        // Read at the start of the fall, since the landing pays the amount out and leaves the
        // potential money at zero.
        const double earned = flight->m_currentPotentialMoney;
        EXPECT_TRUE(RunUntil([&] { return In(stand); }, 20.0)) << "never landed";
        return earned;
    }
    // A whole flight, back to walking at the respawn point; what it earned.
    double FlyOnce() {
        // A failed assertion in there returns from that helper alone, so callers of FlyOnce test
        // HasFatalFailure afterwards.
        RunOntoTheBooster();
        ReleaseStick();
        const double earned = LaunchAndLand();
        EXPECT_TRUE(RunUntil([&] { return In(normal); }, FlyToSpace::kRespawnTime + 0.5)) << "never walked again";
        return earned;
    }

    static constexpr Vector2 kThumb{200.0f, 300.0f};
    // Not owned: these point at components of the open scene and go stale when another scene load
    // replaces it. FindFlight sets them afresh.
    SpaceRun* run = nullptr;
    SpaceJump* launch = nullptr;
    ClimbFall* fall = nullptr;
    SpaceStand* stand = nullptr;
    SpaceMoneyController* flight = nullptr;
};

class FlyToSpaceSceneTest : public FlyToSpaceFixture {
protected:
    void SetUp() override {
        FlyToSpaceFixture::SetUp();
        Open();
    }

    // Also used in the middle of a test to start over in a fresh scene, which is why the lookup
    // belongs to it.
    void Open() {
        LoadScene(FlyToSpace::kSceneName);
        FindFlight();
    }
};

// The app's lasting objects (the settings cache with the minigame list, the game manager, an ad layer that keeps
// what it is asked for) and the home screen, from which the minigames are entered.
class FromTheMenuTest : public FlyToSpaceFixture {
protected:
    void SetUp() override {
        FlyToSpaceFixture::SetUp();
        // The name is copied into a string, because a string_view need not outlive the call.
        TrackingEvent::SetObserver([this](std::string_view name) { events.emplace_back(name); });
        GameObject* app = GameObject::Create("App");
        app->AddComponent<DataController>()->m_minigames = SO_MiniGameData::LoadDefault();
        manager = app->AddComponent<GameManager>();
        ads = app->AddComponent<ScriptedAdsAdapter>();
        // Keeps the app object through the scene changes. It is set up before the menu loads,
        // whose list has one entry per minigame in m_minigames.
        DontDestroyOnLoad(app);
        LoadScene(BuildList::kMenuScene);
    }
    void TearDown() override {
        // The observer holds this fixture's address and writes to events, so it is removed before
        // the fixture goes away.
        TrackingEvent::SetObserver(nullptr);
        FlyToSpaceFixture::TearDown();
    }

    // Taps the minigame's entry on the home screen and waits until its scene runs.
    void Enter(int minigame, const std::string& scene) {
        ASSERT_TRUE(HomeUIController::Instance && HomeUIController::Instance->uiHome);
        const UIHome& home = *HomeUIController::Instance->uiHome;
        // The cast also rejects a negative index: -1 becomes a huge size_t and fails the
        // comparison.
        ASSERT_LT(static_cast<size_t>(minigame), home.miniGameButtons.size());
        home.miniGameButtons[static_cast<size_t>(minigame)]->buttonMiniGame->onClick.Invoke();
        // The scene changes some time after the tap, so this polls the active scene's name instead
        // of expecting it at once.
        ASSERT_TRUE(RunUntil([&] { return SceneManager::GetActiveScene().name == scene; }, 10.0)) << scene;
        Frames(5);
    }
    void BackToMenu() {
        manager->BackToMenu();
        ASSERT_TRUE(RunUntil([] { return SceneManager::GetActiveScene().name == BuildList::kMenuScene; }, 10.0));
        Frames(5);
    }
    // Counts since SetUp. The list is not cleared between visits, so expected totals grow from
    // visit to visit.
    int Sent(const std::string& name) const { return static_cast<int>(std::count(events.begin(), events.end(), name)); }
    // Both placement and level must match, which leaves out interstitials asked for elsewhere or
    // for another minigame.
    int StartInterstitials(int level) const {
        return static_cast<int>(
            std::count_if(ads->interstitials.begin(), ads->interstitials.end(), [level](const auto& request) {
                return request.placement == AdsAdapter::where::inter_play_game && request.level == level;
            }));
    }

    // Both live on the lasting app object, so unlike the flight's pointers they stay valid across
    // scene loads.
    GameManager* manager = nullptr;
    ScriptedAdsAdapter* ads = nullptr;
    std::vector<std::string> events;
};

}  // namespace

// Each visit from the menu logs its minigame's start once and asks for the start interstitial; a reload of the
// scene without the menu in between asks again but logs nothing.
TEST_F(FromTheMenuTest, EachMinigameEnteredFromTheMenuLogsItsStartAndAsksForTheStartInterstitial) {
    const struct {
        int minigame;
        const char* scene;
    } visits[] = {{0, ClimbAndJump::kSceneName}, {1, Slide::kSceneName}, {2, FlyToSpace::kSceneName}};
    for (const auto& visit : visits) {
        SCOPED_TRACE(visit.scene);
        Enter(visit.minigame, visit.scene);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(Sent("start_game_" + std::to_string(visit.minigame)), 1);
        EXPECT_EQ(StartInterstitials(visit.minigame), 1);
        BackToMenu();
        ASSERT_FALSE(HasFatalFailure());
    }
    // A second visit to minigame 2 brings its starts to 2. The direct reload below leaves them at
    // 2 but raises the interstitials from 2 to 3.
    Enter(2, FlyToSpace::kSceneName);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Sent("start_game_2"), 2);
    SceneManager::LoadScene(FlyToSpace::kSceneName);
    Frames(5);
    EXPECT_EQ(Sent("start_game_2"), 2);
    EXPECT_EQ(StartInterstitials(2), 3);
}

// The flight pays into fly-to-space's own stored coins, which the next visit finds.
TEST_F(FromTheMenuTest, AFlightFromTheMenuIsStoredUnderFlyToSpacesKeys) {
    using Prefs = IdleGameBase_PrefData;
    Enter(2, FlyToSpace::kSceneName);
    ASSERT_FALSE(HasFatalFailure());
    // SetUp loaded the menu only, so the flight has to be looked up once its scene is open.
    FindFlight();
    ASSERT_FALSE(HasFatalFailure());
    const double earned = FlyOnce();
    ASSERT_FALSE(HasFatalFailure());
    // Rules out a flight that earned nothing, for which the comparisons with stored coins would
    // hold trivially.
    EXPECT_GT(earned, 1.0);
    EXPECT_DOUBLE_EQ(Prefs::GetDouble(Prefs::m_coin, 2), earned);
    for (const int other : {0, 1}) {
        EXPECT_EQ(Prefs::GetDouble(Prefs::m_coin, other), 0.0) << other;
    }
    BackToMenu();
    ASSERT_FALSE(HasFatalFailure());
    Enter(2, FlyToSpace::kSceneName);
    ASSERT_FALSE(HasFatalFailure());
    // Read through Instance, because the pointers found earlier belong to the scene that was left.
    EXPECT_DOUBLE_EQ(HeightMoneyController::Instance->m_totalMoney, earned);
}

// Each landing of a flight cracks the ground where the player comes down, once, with a short buzz unless vibration
// is off; walking on afterwards replays nothing.
TEST_F(FlyToSpaceSceneTest, EachPayingLandingCracksTheGroundOnceAndBuzzesUnlessVibrationIsOff) {
    for (const bool vibration : {true, false}) {
        SCOPED_TRACE(vibration);
        Open();
        ASSERT_FALSE(HasFatalFailure());
        DataController::SetSetting_Vibrate(vibration);
        // The device keeps its list of vibrations across both rounds, so each round compares with
        // its own starting count.
        const size_t buzzes = device->vibrations().size();
        RunOntoTheBooster();
        ASSERT_FALSE(HasFatalFailure());
        ReleaseStick();
        EXPECT_GT(LaunchAndLand(), 1.0);
        ASSERT_FALSE(HasFatalFailure());
        Frames(10);
        ASSERT_NO_FATAL_FAILURE(ExpectGroundCrackAt(motor->TransientPosition, buzzes, vibration));
        ASSERT_TRUE(RunUntil([&] { return In(normal); }, FlyToSpace::kRespawnTime + 0.5));
        Frames(60);
        // Checked again after the respawn and 60 more frames of walking, so a repeated buzz would
        // show up as an extra entry.
        EXPECT_EQ(device->vibrations().size(), buzzes + (vibration ? 1 : 0));
        EXPECT_FALSE(controller->GetComponent<PlayerGroundCrackSetter>()->m_crackAnim->IsPlaying());
    }
}

TEST_F(FlyToSpaceSceneTest, ALandingWithTheCoinsForAnEggShowsTheWayToTheFirstEggStand) {
    auto* tutorial = FindObjectOfType<EggTutorialObject>();
    ASSERT_TRUE(tutorial && tutorial->m_guideLine);
    EXPECT_FALSE(tutorial->m_guideLine->gameObject().activeSelf());
    // Set after the scene has loaded, so the wallet already holds 250 when the flight's earnings
    // come on top. The line was seen hidden before, so it is the landing that shows it.
    coins->m_totalMoney = 250.0;
    FlyOnce();
    ASSERT_FALSE(HasFatalFailure());
    ExpectGuideLineEndingAtTheFirstStand();
}

TEST_F(FlyToSpaceSceneTest, TheRunwayHasTwoBoostersAndTheRespawnPointAndTheCameraFollowsTheSensitivity) {
    for (const char* name : {FlyToSpace::kFirstBoosterName, FlyToSpace::kSecondBoosterName,
                             FlyToSpace::kRespawnPointName, "Jump Button", "Camera Touch Area", "Joystick"}) {
        EXPECT_NE(GameObject::Find(name), nullptr) << name;
    }
    // The run goes towards larger z, so the first booster must have the smaller one.
    EXPECT_LT(GameObject::Find(FlyToSpace::kFirstBoosterName)->transform().position().z,
              GameObject::Find(FlyToSpace::kSecondBoosterName)->transform().position().z);
    LookAim& aim = FindObjectOfType<FollowCamera>()->GetLookAim();
    EXPECT_FLOAT_EQ(aim.HorizontalAxis.MaxSpeed,
                    DataController::Setting_Sensitivity() * CameraSensSetter::kSpeedPerUnit);
    EXPECT_FLOAT_EQ(aim.VerticalAxis.MaxSpeed, aim.HorizontalAxis.MaxSpeed * CameraSensSetter::kVerticalShare);
}

TEST_F(FlyToSpaceSceneTest, AWalkOntoTheBoostersRunsLaunchesLandsAndPaysTheFlightIntoTheSavedCoins) {
    const double before = IdleGameBase_PrefData::GetCoins();
    RunOntoTheBooster();
    ASSERT_FALSE(HasFatalFailure());
    Frames(1);
    EXPECT_EQ(controller->GetComponentInChildren<AvatarPose>()->pose(), AvatarPose::Pose::SpaceRun);
    ReleaseStick();
    ASSERT_TRUE(RunUntil([&] { return In(launch); }, 8.0)) << "never reached the second booster";
    // Taken as the launch begins, to measure the distance covered in the air. LaunchAndLand then
    // finds its first wait already met.
    const float launchZ = motor->TransientPosition.z;
    const double earned = LaunchAndLand();
    ASSERT_FALSE(HasFatalFailure());
    // Speed squared over 20 is the expected height, and kHeightPerCoin turns it into coins.
    // Doubling the launch speed would thus quadruple the pay. The tolerance is 1.5 coins.
    EXPECT_NEAR(earned, FlyToSpace::kJumpUpSpeed * FlyToSpace::kJumpUpSpeed / 20.0 / FlyToSpace::kHeightPerCoin, 1.5);
    EXPECT_NEAR(motor->TransientPosition.z - launchZ, 15.0f, 1.5f);
    Frames(5);
    // The wallet in the scene and the saved coins must agree, both raised by exactly one flight.
    EXPECT_DOUBLE_EQ(coins->m_totalMoney, before + earned);
    EXPECT_DOUBLE_EQ(IdleGameBase_PrefData::GetCoins(), before + earned);
    EXPECT_EQ(flight->m_currentPotentialMoney, 0.0);

    // Stood for the respawn time, then back at the respawn point, walking.
    ASSERT_TRUE(RunUntil([&] { return In(normal); }, FlyToSpace::kRespawnTime + 0.5));
    EXPECT_NEAR(Vec3::Distance(motor->TransientPosition, FlyToSpace::kRespawnPoint), 0.0f, 0.1f);
    Frames(30);
    EXPECT_TRUE(In(normal)) << "nothing left armed starts another run";
    EXPECT_DOUBLE_EQ(coins->m_totalMoney, before + earned) << "one landing, one payout";

    // The mode has no fall sounds of its own: the landing speaks through the crack alone.
    EXPECT_EQ(Played("wind"), 0);
    EXPECT_EQ(Played("fall_impact"), 0);
    Open();
    // Open has looked the wallet up again, so this reads the new scene's total, which has to come
    // from the saved coins.
    EXPECT_DOUBLE_EQ(coins->m_totalMoney, before + earned);
}
