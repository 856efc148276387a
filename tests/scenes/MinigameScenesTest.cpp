// Every minigame scene, and each picture variant of one, is built with one of each scene-wide service (the game
// state, the list popups' manager, the pet bag, the skin applier) and without an error in the log; the height bar
// shows the player's race icon.

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/Data/VezezIvuDido_DataController.h"
#include "game/MoneyCalculation/HeightMoneyController.h"
#include "game/Pet/PetBag.h"
#include "game/SkinsAndWings/PlayerDataSetter.h"
#include "game/UI/ListPopupManager.h"
#include "game/UI/ProgressBar.h"
#include "scenes/BuildList.h"
#include "scenes/ClimbAndJump/ClimbAndJump.h"
#include "scenes/FlyToSpace/FlyToSpace.h"
#include "scenes/Slide/Slide.h"
#include "scenes/prefabs/SceneAudio.h"
#include "tests/scenes/MinigameSceneFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class MinigameScenesTest : public MinigameSceneFixture {
protected:
    static std::vector<std::string> Errors() {
        std::vector<std::string> errors;
        for (const LogEntry& entry : Debug::History()) {
            if (entry.level == LogLevel::Error) {
                errors.push_back(entry.message);
            }
        }
        return errors;
    }
};

TEST_F(MinigameScenesTest, EachSceneHasOneOfEachServiceAndBuildsWithoutErrors) {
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
        EXPECT_EQ(Errors(), std::vector<std::string>{});
        ExpectEveryClip(SceneAudio::kMinigameMusic);
        // The height bar, where the scene has one, shows the worn skin's portrait for the player.
        if (const ProgressBar* bar = FindObjectOfType<ProgressBar>()) {
            ASSERT_TRUE(bar->m_playerRaceImage);
            EXPECT_EQ(bar->m_playerRaceImage->sprite().name.rfind("race_icon_", 0), 0u);
        }
    }
}

}  // namespace
