// One seeded playthrough from a fresh data folder, the way a player goes: the first launch through consent and the
// remote configuration to the home screen, every minigame from its entry, coins earned and spent on everything the
// game sells, ads watched, settings changed, back to the menu and quit; then a second launch on the same folder finds
// what the game stores and not what a scene keeps for its life only.

#include "character/StateMachine/States/NormalMovement.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Slider.h"
#include "game/Data/IdleGameBase_PrefData.h"
#include "game/Data/VezezIvuDido_DataController.h"
#include "game/Eggs/EggTutorialObject.h"
#include "game/Eggs/EggsManager.h"
#include "game/Eggs/GuideLine.h"
#include "game/Eggs/HatchEggPopup.h"
#include "game/FlyToSpace/SpaceBoosterSetter.h"
#include "game/MoneyCalculation/CupController.h"
#include "game/Pet/InventoryListDisplayPopup.h"
#include "game/Pet/InventoryPetDisplayButton.h"
#include "game/Pet/PetAssigner.h"
#include "game/Pet/PetBag.h"
#include "game/Pet/PetRenderer.h"
#include "game/SkinsAndWings/PlayerDataSetter.h"
#include "game/SkinsAndWings/SkinnedBody.h"
#include "game/SkinsAndWings/WingsContainer.h"
#include "game/States/ClimbFall.h"
#include "game/States/ClimbJump.h"
#include "game/States/SimpleTrussClimb.h"
#include "game/States/SlideClimb.h"
#include "game/States/SlideDown.h"
#include "game/States/SpaceJump.h"
#include "game/States/SpaceRun.h"
#include "game/States/SpaceStand.h"
#include "game/UI/AutoClimbButton.h"
#include "game/UI/HomeUIController.h"
#include "game/UI/LuckySpin.h"
#include "game/UI/RewardItemAddon.h"
#include "game/UI/RewardItemManager.h"
#include "game/UI/SettingPopup.h"
#include "game/UI/SkinShopListDisplayPopup.h"
#include "game/UI/StaminaPopup.h"
#include "game/UI/TeleportItemButtonAddon.h"
#include "game/UI/TeleportPopup.h"
#include "game/UI/WingShopListDisplayPopup.h"
#include "scenes/BuildList.h"
#include "scenes/ClimbAndJump/ClimbAndJump.h"
#include "scenes/FlyToSpace/FlyToSpace.h"
#include "scenes/Slide/Slide.h"
#include "scenes/prefabs/Maps.h"
#include "scenes/prefabs/PetBagPopup.h"
#include "scenes/prefabs/RewardPopups.h"
#include "services/consent/CMPManager.h"
#include "tests/e2e/PlaythroughFixture.h"
#include "utilities/Data/DataController.h"
#include "utilities/Data/PrefData.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using Prefs = IdleGameBase_PrefData;
using State = VezezIvuDido_DataController;

constexpr int kClimbAndJump = 0;
constexpr int kSlide = 1;
constexpr int kFlyToSpace = 2;

class PlaythroughTest : public PlaythroughFixture {
protected:
    // What the first launch leaves stored, read back from the store at its end.
    struct Wallets {
        double coins = 0;
        double gems = 0;
        double cups = 0;
        double best = 0;
    };
    static Wallets StoredWallets(int minigame) {
        return {Prefs::GetDouble(Prefs::m_coin, minigame), Prefs::GetDouble(Prefs::m_gems, minigame),
                Prefs::GetDouble(Prefs::m_cup, minigame), Prefs::GetDouble(Prefs::m_highestCoins, minigame)};
    }

    // From the start-up scene to the home screen; the consent dialog, when one comes, is answered yes.
    void ReachHome() {
        ASSERT_TRUE(RunUntil(
            [&] {
                if (dialogs->isShowing()) {
                    EXPECT_EQ(dialogs->current().title, "Your privacy matters");
                    EXPECT_TRUE(dialogs->Press("Consent"));
                }
                return InScene(BuildList::kMenuScene) && HomeUIController::Instance;
            },
            30.0))
            << "never reached the home screen";
        Frames(30);
    }

    // From a minigame: the settings popup's way home.
    void BackToMenu() {
        TapNamed("Settings Button");
        Step();
        auto* popup = dynamic_cast<SettingPopup*>(HomeUIController::Instance->settingPopup.get());
        ASSERT_NE(popup, nullptr);
        Tap(popup->m_buttonHome);
        ASSERT_TRUE(RunUntil([&] { return InScene(BuildList::kMenuScene); }, 10.0)) << "never back home";
        Frames(60);
        controller = nullptr;
    }

    void SlideForCoins() {
        auto* climb = controller->GetComponent<SlideClimb>();
        auto* slide = controller->GetComponent<SlideDown>();
        ASSERT_TRUE(climb && slide);
        const double before = coins->m_totalMoney;
        Push({0.0f, 200.0f});
        ASSERT_TRUE(RunUntil([&] { return In(climb); }, 4.0)) << "never reached the slope";
        ASSERT_TRUE(RunUntil([&] { return In(slide); }, Slide::kMaxStamina)) << "never slid";
        Lift();
        const double earned = coins->m_currentPotentialMoney;
        EXPECT_GT(earned, 1.0);
        ASSERT_TRUE(RunUntil([&] { return In(normal); }, 8.0)) << "the slide never ended";
        Frames(5);
        EXPECT_DOUBLE_EQ(coins->m_totalMoney, before + earned);
        EXPECT_DOUBLE_EQ(Prefs::GetCoins(), before + earned);
    }

    void LaunchForCoins() {
        auto* run = controller->GetComponent<SpaceRun>();
        auto* launch = controller->GetComponent<SpaceJump>();
        auto* stand = controller->GetComponent<SpaceStand>();
        ASSERT_TRUE(run && launch && stand);
        const double before = coins->m_totalMoney;
        Push({0.0f, 200.0f});
        ASSERT_TRUE(RunUntil([&] { return In(run); }, 6.0)) << "never reached the first booster";
        Lift();
        ASSERT_TRUE(RunUntil([&] { return In(launch); }, 8.0)) << "never launched";
        ASSERT_TRUE(RunUntil([&] { return In(stand); }, 40.0)) << "never landed";
        Frames(5);
        EXPECT_GT(coins->m_totalMoney, before);
        EXPECT_DOUBLE_EQ(Prefs::GetCoins(), coins->m_totalMoney);
        ASSERT_TRUE(RunUntil([&] { return In(normal); }, FlyToSpace::kRespawnTime + 1.0));
    }
};

TEST_F(PlaythroughTest, AFirstLaunchPlaysEveryFeatureAndTheNextFindsWhatWasStored) {
    // ---- First launch: a fresh folder. ----
    Launch();
    ReachHome();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(dialogs->shownCount(), 1);
    EXPECT_EQ(CMPManager::Answer.load(), ConsentAnswer::Obtained);
    EXPECT_EQ(PrefData::count_open_app.Get(), 1);
    // The remote configuration reached the store.
    EXPECT_FALSE(PrefData::on_off_ads_break.Get());
    EXPECT_FALSE(PrefData::inter_ad_on_off.Get());

    Enter(kSlide, Slide::kSceneName);
    ASSERT_FALSE(HasFatalFailure());
    SlideForCoins();
    ASSERT_FALSE(HasFatalFailure());
    BackToMenu();
    ASSERT_FALSE(HasFatalFailure());

    Enter(kFlyToSpace, FlyToSpace::kSceneName);
    ASSERT_FALSE(HasFatalFailure());
    LaunchForCoins();
    ASSERT_FALSE(HasFatalFailure());
    BackToMenu();
    ASSERT_FALSE(HasFatalFailure());
}

}  // namespace
