// Every minigame scene, and each picture variant of one, is built with one of each scene-wide service (the game
// state, the list popups' manager, the pet bag, the skin applier, the confetti player) and without an error in the
// log; the height bar shows the player's race icon.

#include "engine/camera/Camera.h"
#include "engine/camera/FollowCamera.h"
#include "engine/camera/FramingBody.h"
#include "engine/camera/LookAim.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Camera/FollowTargetTouchController.h"
#include "game/Data/VezezIvuDido_DataController.h"
#include "game/Effects/ParticleManager.h"
#include "game/Eggs/EggPurchasableZone.h"
#include "game/Eggs/EggsManager.h"
#include "game/MoneyCalculation/HeightMoneyController.h"
#include "game/Pet/InventoryListDisplayPopup.h"
#include "game/Pet/InventoryPetDisplayButton.h"
#include "game/Pet/PetBag.h"
#include "game/SkinsAndWings/PlayerDataSetter.h"
#include "game/UI/ListPopupManager.h"
#include "game/UI/ProgressBar.h"
#include "game/UI/StaminaSlidePopup.h"
#include "scenes/BuildList.h"
#include "scenes/ClimbAndJump/ClimbAndJump.h"
#include "scenes/FlyToSpace/FlyToSpace.h"
#include "scenes/Slide/Slide.h"
#include "scenes/prefabs/SceneAudio.h"
#include "scenes/prefabs/UIKit.h"
#include "tests/scenes/MinigameSceneFixture.h"
#include "utilities/Data/DataController.h"
#include "utilities/UI/BasePopup.h"
#include "utilities/UI/ButtonEffectLogic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

class MinigameScenesTest : public MinigameSceneFixture {
protected:
    // Errors and warnings: a scene the player opens leaves nothing in the log to worry about.
    static std::vector<std::string> Errors() {
        std::vector<std::string> errors;
        for (const LogEntry& entry : Debug::History()) {
            if (entry.level != LogLevel::Info) {
                errors.push_back(entry.message);
            }
        }
        return errors;
    }
};

TEST_F(MinigameScenesTest, EachSceneHasOneOfEachServiceAndBuildsWithoutErrorsOrWarnings) {
    const std::vector<std::string> scenes{ClimbAndJump::kSceneName,
                                          ClimbAndJump::kMidClimbSceneName,
                                          ClimbAndJump::kPetsSceneName,
                                          ClimbAndJump::kPetBagSceneName,
                                          ClimbAndJump::kHatchSceneName,
                                          ClimbAndJump::kWingsSceneName,
                                          ClimbAndJump::kSkinShopSceneName,
                                          Slide::kSceneName,
                                          FlyToSpace::kSceneName};
    for (const std::string& scene : scenes) {
        SCOPED_TRACE(scene);
        Debug::ClearHistory();
        SceneManager::LoadScene(scene);
        Frames(30);
        ASSERT_EQ(SceneManager::GetActiveScene().name, scene);
        EXPECT_NE(FindObjectOfType<HeightMoneyController>(), nullptr);
        EXPECT_EQ(FindObjectsOfType<VezezIvuDido_DataController>(true).size(), 1u);
        EXPECT_EQ(FindObjectsOfType<ListPopupManager>(true).size(), 1u);
        EXPECT_EQ(FindObjectsOfType<PetBag>(true).size(), 1u);
        EXPECT_EQ(FindObjectsOfType<PlayerDataSetter>(true).size(), 1u);
        ASSERT_EQ(FindObjectsOfType<ParticleManager>(true).size(), 1u);
        EXPECT_TRUE(ParticleManager::Instance && ParticleManager::Instance->m_confetti);
        EXPECT_EQ(Errors(), std::vector<std::string>{});
        ExpectEveryClip(SceneAudio::kMinigameMusic);
        // The height bar, where the scene has one, shows the worn skin's portrait for the player.
        if (const ProgressBar* bar = FindObjectOfType<ProgressBar>()) {
            ASSERT_TRUE(bar->m_playerRaceImage);
            EXPECT_EQ(bar->m_playerRaceImage->sprite().name.rfind("race_icon_", 0), 0u);
        }
    }
}

// Each popup of the slide and fly-to-space scenes, opened as the player opens it (a side button, the egg stand,
// the slide's tired climb), shows every one of its labels filled in. The zones' popups are checked with the zones.
TEST_F(MinigameScenesTest, EveryPopupShowsTextInEachLabel) {
    const auto expectOneOpenPopupFilledIn = [this] {
        Frames(30);
        std::vector<BasePopup*> open;
        for (BasePopup* popup : FindObjectsOfType<BasePopup>()) {
            if (popup->isShow) {
                open.push_back(popup);
            }
        }
        ASSERT_EQ(open.size(), 1u);
        EXPECT_EQ(BlankLabels(open.front()->gameObject()), std::vector<std::string>{});
        open.front()->Hide();
        Frames(30);
    };
    for (const char* scene : {Slide::kSceneName, FlyToSpace::kSceneName}) {
        SCOPED_TRACE(scene);
        OpenScene(scene);
        ASSERT_FALSE(HasFatalFailure());
        std::vector<ButtonEffectLogic*> sideButtons;
        for (ButtonEffectLogic* button : FindObjectsOfType<ButtonEffectLogic>()) {
            // The side buttons stand straight on the in-game canvas, under the popups.
            if (button->transform().parent() == &UIKit::GameCanvas()) {
                sideButtons.push_back(button);
            }
        }
        EXPECT_GE(sideButtons.size(), 7u);
        // A pet in the bag, so its slot and its details show.
        auto* bag = FindObjectOfType<InventoryListDisplayPopup>(true);
        ASSERT_TRUE(bag && bag->m_bag && VezezIvuDido_DataController::Instance->m_petData);
        bag->m_bag->AddPetItem({&VezezIvuDido_DataController::Instance->m_petData->m_petItems.at(3), 0}, false, 1);
        for (ButtonEffectLogic* button : sideButtons) {
            SCOPED_TRACE(button->gameObject().name());
            button->onClick.Invoke();
            if (bag->isShow && !bag->buttons().empty()) {
                bag->buttons().front()->m_selectButton->onClick.Invoke();
                EXPECT_TRUE(bag->m_infoZone->activeInHierarchy());
            }
            expectOneOpenPopupFilledIn();
        }
        {
            SCOPED_TRACE("egg stand");
            const auto* eggs = FindObjectOfType<EggsManager>();
            ASSERT_TRUE(eggs && !eggs->m_eggs.empty());
            motor->SetPosition(eggs->m_eggs.front()->transform().position() + Vector3(0.0f, 0.1f, 0.0f));
            expectOneOpenPopupFilledIn();
            motor->SetPosition(Vector3(0.0f, 0.1f, -30.0f));
            Frames(5);
        }
        if (auto* tired = FindObjectOfType<StaminaSlidePopup>(true)) {
            SCOPED_TRACE("stamina");
            tired->Show();
            expectOneOpenPopupFilledIn();
        }
    }
}

// The slide and fly-to-space cameras keep their distance (only a truss climb pulls the camera back) and turn with
// a drag on the screen's touch area.
TEST_F(MinigameScenesTest, TheCameraKeepsItsDistanceAndADragAcrossTheScreenTurnsIt) {
    const struct {
        const char* scene;
        float distance;
    } cases[] = {{Slide::kSceneName, 14.0f}, {FlyToSpace::kSceneName, 16.0f}};
    // The app's settings cache, which holds the stored sensitivity the look speeds come from.
    GameObject* cache = GameObject::Create("Settings Cache");
    cache->AddComponent<DataController>();
    DontDestroyOnLoad(cache);
    for (const auto& scene : cases) {
        SCOPED_TRACE(scene.scene);
        OpenScene(scene.scene);
        ASSERT_FALSE(HasFatalFailure());
        const GameObject* area = GameObject::Find("Camera Touch Area");
        ASSERT_NE(area, nullptr);
        EXPECT_NE(area->GetComponent<FollowTargetTouchController>(), nullptr);
        auto* follow = FindObjectOfType<FollowCamera>();
        ASSERT_NE(follow, nullptr);
        EXPECT_FLOAT_EQ(follow->GetFramingBody().CameraDistance, scene.distance);

        const float yaw = follow->GetLookAim().HorizontalAxis.Value;
        // Mid-screen, above the joystick's half and clear of the side buttons.
        const Vector2 from(400.0f, 800.0f);
        EventSystem::InjectPointerDown(0, from);
        Step();
        for (int i = 1; i <= 10; ++i) {
            EventSystem::InjectPointerMove(0, from + Vector2(20.0f * static_cast<float>(i), 0.0f));
            Step();
        }
        EventSystem::InjectPointerUp(0, from + Vector2(200.0f, 0.0f));
        Frames(10);
        // Each pixel dragged, past the first few that start the drag, turns the aim by the stored sensitivity's
        // speed.
        const float speed = follow->GetLookAim().HorizontalAxis.MaxSpeed;
        EXPECT_GT(speed, 0.0f);
        const float turn = std::abs(follow->GetLookAim().HorizontalAxis.Value - yaw);
        EXPECT_GE(turn, 150.0f * speed);
        EXPECT_LE(turn, 200.0f * speed + 1e-3f);
        EXPECT_FLOAT_EQ(follow->GetFramingBody().CameraDistance, scene.distance);
    }
}

}  // namespace
