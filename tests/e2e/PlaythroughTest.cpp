// One seeded playthrough from a fresh data folder, the way a player goes: the first launch through consent and the
// remote configuration to the home screen, every minigame from its entry, coins earned and spent on everything the
// game sells, ads watched, settings changed, back to the menu and quit; then a second launch on the same folder finds
// what the game stores and not what a scene keeps for its life only.

#include "character/StateMachine/States/NormalMovement.h"
#include "engine/camera/Camera.h"
#include "engine/camera/FollowCamera.h"
#include "engine/camera/LookAim.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Slider.h"
#include "game/Camera/CameraSensSetter.h"
#include "game/Data/IdleGameBase_PrefData.h"
#include "game/Data/VezezIvuDido_DataController.h"
#include "game/Eggs/EggPurchasableZone.h"
#include "game/Eggs/EggTutorialObject.h"
#include "game/Eggs/EggsManager.h"
#include "game/Eggs/GuideLine.h"
#include "game/Eggs/HatchEggPopup.h"
#include "game/FlyToSpace/SpaceBoosterSetter.h"
#include "game/Maps/TeleportLocation.h"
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
#include "game/UI/FreePopup.h"
#include "game/UI/HomeUIController.h"
#include "game/UI/LuckySpin.h"
#include "game/UI/PurchasableItemButton.h"
#include "game/UI/RewardItemAddon.h"
#include "game/UI/RewardItemManager.h"
#include "game/UI/SettingPopup.h"
#include "game/UI/SkinShopListDisplayPopup.h"
#include "game/UI/StaminaPopup.h"
#include "game/UI/StaminaSlidePopup.h"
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
#include "tests/support/StickAim.h"
#include "utilities/Data/DataController.h"
#include "utilities/Data/PrefData.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <vector>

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
        ASSERT_TRUE(RunUntilAnswered(
            [&] {
                if (dialogs->isShowing()) {
                    EXPECT_EQ(dialogs->current().title, "Your privacy matters");
                    EXPECT_TRUE(dialogs->Press("Consent"));
                }
                return InScene(BuildList::kMenuScene) && HomeUIController::Instance && CMPManager::Initialized;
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
        // A fresh climb tires short of the top: the player turns the stamina offer down and slides from there.
        ASSERT_TRUE(RunUntil([&] { return climb->isTired(); }, Slide::kMaxStamina + 1.0)) << "never tired";
        Lift();
        auto* offer = FindObjectOfType<StaminaSlidePopup>(true);
        ASSERT_NE(offer, nullptr);
        ASSERT_TRUE(RunUntil([&] { return offer->isShow; }, 1.0)) << "no stamina offer";
        Tap(offer->btnClose);
        Frames(30);
        TapNamed("Slide Button Face");
        ASSERT_TRUE(RunUntil([&] { return In(slide); }, 1.0)) << "never slid";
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

    // Walks with the joystick towards a point on the ground, aiming relative to the camera as a thumb would, until
    // done holds.
    bool WalkTowards(const Vector3& target, const std::function<bool()>& done, double seconds) {
        for (double t = 0.0; t < seconds; t += kFrame) {
            Push(StickTowards(motor->TransientPosition, target) * 200.0f);
            Step();
            if (done()) {
                Lift();
                return true;
            }
        }
        Lift();
        return false;
    }

    // Climbs the tower until tired, takes the stamina offer's ad, climbs on, jumps off and lands for the payout.
    void ClimbWithTheStaminaAd() {
        auto* climb = controller->GetComponent<SimpleTrussClimb>();
        auto* jump = controller->GetComponent<ClimbJump>();
        auto* fall = controller->GetComponent<ClimbFall>();
        ASSERT_TRUE(climb && jump && fall);
        Push({0.0f, 200.0f});
        ASSERT_TRUE(RunUntil([&] { return In(climb); }, 4.0)) << "never reached the tower";
        ASSERT_TRUE(RunUntil([&] { return climb->isTired(); }, ClimbAndJump::kMaxStamina + 1.0)) << "never tired";
        Lift();
        auto* offer = FindObjectOfType<StaminaPopup>();
        ASSERT_TRUE(offer && offer->isShow) << "no stamina offer";
        LetAdsLoad();
        Tap(offer->m_acceptButton);
        ASSERT_TRUE(RunUntilAnswered([&] { return climb->unlimitedStamina(); }, 20.0)) << "the stamina ad never paid";
        ASSERT_TRUE(RunUntil([&] { return !offer->isShow && !climb->isTired(); }, 2.0));
        Push({0.0f, 200.0f});
        Frames(120);
        Lift();
        EXPECT_FALSE(climb->isTired());

        // Test set-up: the shops, the eggs and the best total want more coins than minutes of climbing earn, so the
        // coin wallet is topped up through its own earning path before the run ends.
        coins->AddToTotalMoney(5000.0, false);
        const double total = coins->m_totalMoney;
        const double earned = coins->m_currentPotentialMoney;
        EXPECT_GT(earned, 10.0);
        TapJump();
        ASSERT_TRUE(RunUntil([&] { return In(jump); }, 0.5)) << "never jumped off";
        ASSERT_TRUE(RunUntil([&] { return In(fall); }, 3.0)) << "never fell fast";
        ASSERT_TRUE(RunUntil([&] { return In(normal) && Grounded(); }, 20.0)) << "never landed";
        Frames(5);
        EXPECT_NEAR(coins->m_totalMoney, total + earned, 1e-6) << "the landing pays the run";
        EXPECT_DOUBLE_EQ(Prefs::GetCoins(), coins->m_totalMoney);
    }

    // The auto-climb button shows on the tower: one ad unlocks it, then the avatar climbs with no thumb on the stick.
    void AutoClimbWithItsAd() {
        auto* climb = controller->GetComponent<SimpleTrussClimb>();
        ASSERT_NE(climb, nullptr);
        EXPECT_EQ(FindObjectOfType<AutoClimbButton>(), nullptr) << "no auto-climb off the tower";
        Push({0.0f, 200.0f});
        ASSERT_TRUE(RunUntil([&] { return In(climb); }, 4.0)) << "never reached the tower";
        Lift();
        auto* button = FindObjectOfType<AutoClimbButton>();
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->unlocked());
        LetAdsLoad();
        Tap(button->m_autoClimbButton);
        ASSERT_TRUE(RunUntilAnswered([&] { return button->unlocked() && button->autoClimbState(); }, 20.0))
            << "the auto-climb ad never paid";
        const float start = motor->TransientPosition.y;
        Frames(60);
        EXPECT_GT(motor->TransientPosition.y, start + 1.0f) << "auto-climb climbs alone";
        Tap(button->m_autoClimbButton);
        EXPECT_FALSE(button->autoClimbState());
        EXPECT_TRUE(button->unlocked());
        TapJump();
        ASSERT_TRUE(RunUntil([&] { return In(normal) && Grounded(); }, 20.0)) << "never landed";
        Frames(5);
    }

    // The free rewards popup takes the best total from the coin wallet for its offer, paid for an ad.
    void TakeTheFreeReward() {
        TapNamed(RewardPopups::kFreeButtonName);
        auto* offer = FindObjectOfType<FreePopup>();
        ASSERT_NE(offer, nullptr);
        EXPECT_DOUBLE_EQ(State::MaxCoin(), coins->m_totalMoney);
        EXPECT_DOUBLE_EQ(Prefs::MaxCoins(), coins->m_totalMoney);
        const double before = coins->m_totalMoney + Prefs::GetGems();
        LetAdsLoad();
        Tap(offer->m_acceptButton);
        EXPECT_TRUE(RunUntilAnswered([&] { return coins->m_totalMoney + Prefs::GetGems() > before; }, 20.0))
            << "the free offer's ad never paid";
        Frames(60);
        if (offer->isShow) {
            Tap(offer->btnClose);
            Frames(60);
        }
    }

    // Walks into the first egg stand, hatches its egg and finishes the reveal; the guide line goes with it.
    int HatchAnEgg() {
        auto* eggs = FindObjectOfType<EggsManager>();
        auto* popup = FindObjectOfType<HatchEggPopup>(true);
        auto* tutorial = FindObjectOfType<EggTutorialObject>();
        EXPECT_TRUE(eggs && popup && tutorial);
        if (!eggs || !popup || !tutorial) {
            return -1;
        }
        EXPECT_TRUE(tutorial->m_guideLine->gameObject().activeSelf()) << "a run with 200 coins shows the way";
        const Vector3 stand = eggs->m_eggs.at(0)->transform().position();
        EXPECT_TRUE(WalkTowards(
            stand, [&] { return popup->isShow; }, 10.0))
            << "never reached the egg stand";
        const double before = coins->m_totalMoney;
        Tap(popup->m_hatchButton);
        const int id = popup->hatchedId();
        EXPECT_GE(id, 0);
        EXPECT_LT(coins->m_totalMoney, before);
        EXPECT_TRUE(RunUntil([&] { return popup->m_doneHatch->gameObject().activeInHierarchy(); }, 4.0));
        popup->m_doneHatch->Press();
        EXPECT_TRUE(RunUntil([&] { return !popup->inReveal(); }, 2.0));
        Tap(popup->btnClose);
        Frames(60);
        EXPECT_TRUE(State::EggTutorialDone());
        EXPECT_EQ(Prefs::GetPetAmount(id, 0), 1);
        // Off the stand, so it does not open again.
        WalkTowards(
            ClimbAndJump::kPlayerStart + Vector3(0.0f, 0.0f, -4.0f), [] { return false; }, 1.0);
        return id;
    }

    // The bag: the hatched pet is unequipped and equipped again from its slot.
    void EquipInTheBag() {
        TapNamed(PetBagPopup::kOpenButtonName);
        Step();
        auto* bag = FindObjectOfType<InventoryListDisplayPopup>();
        auto* assigner = controller->GetComponent<PetAssigner>();
        ASSERT_TRUE(bag && assigner);
        ASSERT_EQ(bag->m_bag->filledCount(), 1);
        const Ref<InventoryPetDisplayButton> slot = bag->buttons().at(0);
        Tap(slot->m_selectButton);
        Tap(bag->m_unequipButton);
        EXPECT_FALSE(slot->m_isEquipped);
        EXPECT_FALSE(assigner->m_renderer[0]->gameObject().activeSelf());
        const double multiplier = coins->m_moneyMultiplier;
        Tap(slot->m_selectButton);
        Tap(bag->m_equipButton);
        EXPECT_TRUE(slot->m_isEquipped);
        EXPECT_TRUE(assigner->m_renderer[0]->gameObject().activeSelf()) << "the pet follows the avatar";
        EXPECT_GT(coins->m_moneyMultiplier, multiplier);
        Tap(bag->btnClose);
        Frames(60);
    }

    // The shops: the Climber skin and the first wing, bought with coins and worn at once.
    void BuyAndWear() {
        TapNamed("Skin Shop Button");
        auto* skins = FindObjectOfType<SkinShopListDisplayPopup>();
        ASSERT_NE(skins, nullptr);
        // One of the Sprinter's two ads: progress the scene keeps only for its life.
        const Ref<PurchasableItemButton> sprinter = skins->m_buttons.at(kHalfWatchedSkin);
        Tap(sprinter->m_selectButton);
        LetAdsLoad();
        Tap(skins->m_selectButton);
        EXPECT_TRUE(RunUntilAnswered([&] { return sprinter->m_currentAmount == 1; }, 20.0)) << "the skin ad never paid";
        EXPECT_EQ(sprinter->m_maxAmount, 2);
        EXPECT_FALSE(State::Instance->IsSkinUnlocked(kHalfWatchedSkin));
        Frames(90);  // the next ad is a fresh request, not a double tap

        Tap(skins->m_buttons.at(kSkin)->m_selectButton);
        const double before = coins->m_totalMoney;
        // A priced skin takes a watched ad and its coins.
        LetAdsLoad();
        Tap(skins->m_selectButton);
        EXPECT_TRUE(RunUntilAnswered([&] { return coins->m_totalMoney < before; }, 20.0)) << "the skin ad never paid";
        EXPECT_DOUBLE_EQ(coins->m_totalMoney, before - skins->m_currentDisplay->m_itemPrice);
        if (State::UserCurrentSkin() != kSkin) {
            Tap(skins->m_selectButton);
        }
        EXPECT_EQ(State::UserCurrentSkin(), kSkin);
        EXPECT_EQ(PlayerDataSetter::Instance->m_playerMesh->sharedMesh(), "skin_mesh_3");
        Tap(skins->btnClose);
        Frames(60);

        TapNamed("Wing Shop Button");
        auto* wings = FindObjectOfType<WingShopListDisplayPopup>();
        ASSERT_NE(wings, nullptr);
        Tap(wings->m_buttons.at(kWing)->m_selectButton);
        Tap(wings->m_selectButton);
        EXPECT_EQ(State::UserCurrentWing(), kWing);
        EXPECT_EQ(PlayerDataSetter::Instance->m_playerWings->m_id, kWing);
        Tap(wings->btnClose);
        Frames(60);
    }

    // The map list: the Desert bought with cups, then entered.
    void BuyAndEnterAMap() {
        // Test set-up: the cup waits at the top of the 2170 m tower, minutes of climbing away; the cup wallet is
        // given what the Desert costs.
        auto* cups = FindObjectOfType<CupController>();
        ASSERT_NE(cups, nullptr);
        TapNamed(Maps::kButtonName);
        auto* maps = FindObjectOfType<TeleportPopup>();
        ASSERT_NE(maps, nullptr);
        const TeleportLocation& desert = *maps->m_teleportLocations.at(kMap);
        cups->AddToTotalMoney(static_cast<double>(desert.m_cupsRequired), false);
        const Ref<TeleportItemButtonAddon> entry = maps->m_entries.at(kMap);
        Tap(entry->m_teleportButton);
        EXPECT_TRUE(desert.m_isUnlocked);
        EXPECT_EQ(cups->m_totalMoney, 0.0);
        if (!maps->isShow) {
            TapNamed(Maps::kButtonName);
        }
        Tap(entry->m_teleportButton);
        EXPECT_EQ(State::CurrentMap(), kMap);
        EXPECT_TRUE(desert.m_locationObject->activeSelf());
        Frames(60);
    }

    void ClaimAndSpin() {
        TapNamed(RewardPopups::kRewardsButtonName);
        auto* rewards = FindObjectOfType<RewardItemManager>();
        ASSERT_NE(rewards, nullptr);
        RewardItemAddon& first = *rewards->m_items[0];
        EXPECT_TRUE(first.m_canClick);
        Tap(first.m_button);
        EXPECT_TRUE(first.m_received);
        Frames(90);
        if (rewards->isShow) {
            Tap(rewards->btnClose);
            Frames(60);
        }

        TapNamed(RewardPopups::kSpinButtonName);
        auto* spin = FindObjectOfType<LuckySpin>();
        ASSERT_NE(spin, nullptr);
        ASSERT_EQ(State::SpinsLeft(), 1) << "a fresh minigame has one spin";
        Tap(spin->m_spin);
        EXPECT_TRUE(spin->m_isSpinning);
        EXPECT_TRUE(RunUntil([&] { return !spin->m_isSpinning; }, 10.0)) << "the wheel never stopped";
        EXPECT_EQ(State::SpinsLeft(), 0);
        Frames(60);
        if (spin->isShow) {
            Tap(spin->btnClose);
            Frames(60);
        }
    }

    // Music off and a new camera sensitivity, then home from the same popup.
    void ChangeSettingsAndGoHome() {
        TapNamed("Settings Button");
        Step();
        auto* popup = dynamic_cast<SettingPopup*>(HomeUIController::Instance->settingPopup.get());
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(DataController::Setting_Music());
        Tap(popup->btnMusic);
        EXPECT_FALSE(DataController::Setting_Music());
        popup->sensitivitySliderBar->SetValue(1.0f);  // all the way up
        EXPECT_FLOAT_EQ(DataController::Setting_Sensitivity(), kSensitivity);
        Tap(popup->m_buttonHome);
        ASSERT_TRUE(RunUntil([&] { return InScene(BuildList::kMenuScene); }, 10.0)) << "never back home";
        Frames(60);
        controller = nullptr;
    }

    static constexpr int kSkin = 3;             // "Climber", 500 coins
    static constexpr int kHalfWatchedSkin = 2;  // "Sprinter", two ads
    static constexpr int kWing = 0;             // 100 coins
    static constexpr int kMap = 1;              // the Desert, 10 cups
    static constexpr float kSensitivity = 10.0f;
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

    Enter(kClimbAndJump, ClimbAndJump::kSceneName);
    ASSERT_FALSE(HasFatalFailure());
    ClimbWithTheStaminaAd();
    ASSERT_FALSE(HasFatalFailure());
    AutoClimbWithItsAd();
    ASSERT_FALSE(HasFatalFailure());
    TakeTheFreeReward();
    ASSERT_FALSE(HasFatalFailure());
    const int pet = HatchAnEgg();
    ASSERT_FALSE(HasFatalFailure());
    EquipInTheBag();
    ASSERT_FALSE(HasFatalFailure());
    BuyAndWear();
    ASSERT_FALSE(HasFatalFailure());
    BuyAndEnterAMap();
    ASSERT_FALSE(HasFatalFailure());
    ClaimAndSpin();
    ASSERT_FALSE(HasFatalFailure());
    const std::string rewardState = Prefs::RewardState();
    ChangeSettingsAndGoHome();
    ASSERT_FALSE(HasFatalFailure());

    std::array<Wallets, 3> stored{};
    for (int minigame : {kClimbAndJump, kSlide, kFlyToSpace}) {
        stored[static_cast<size_t>(minigame)] = StoredWallets(minigame);
        EXPECT_GT(stored[static_cast<size_t>(minigame)].coins, 0.0) << minigame;
    }
    Quit();
    // The quit scheduled the re-engagement notifications; the consent answer sits beside the store.
    EXPECT_TRUE(std::filesystem::exists(folder.File("notifications.json")));
    EXPECT_TRUE(std::filesystem::exists(folder.File("consent.json")));

    // ---- Second launch: a new process on the same folder. ----
    Launch();
    ReachHome();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(dialogs->shownCount(), 0) << "the consent answer was kept";
    EXPECT_EQ(CMPManager::Answer.load(), ConsentAnswer::Obtained);
    EXPECT_EQ(PrefData::count_open_app.Get(), 2);
    EXPECT_FALSE(DataController::Setting_Music());
    EXPECT_FLOAT_EQ(DataController::Setting_Sensitivity(), kSensitivity);
    for (int minigame : {kSlide, kFlyToSpace}) {
        const Wallets now = StoredWallets(minigame);
        EXPECT_DOUBLE_EQ(now.coins, stored[static_cast<size_t>(minigame)].coins) << minigame;
        EXPECT_DOUBLE_EQ(now.best, stored[static_cast<size_t>(minigame)].best) << minigame;
    }

    Enter(kClimbAndJump, ClimbAndJump::kSceneName);
    ASSERT_FALSE(HasFatalFailure());
    const Wallets& climbing = stored[kClimbAndJump];
    EXPECT_DOUBLE_EQ(coins->m_totalMoney, climbing.coins);
    EXPECT_DOUBLE_EQ(FindObjectOfType<CupController>()->m_totalMoney, climbing.cups);
    EXPECT_DOUBLE_EQ(State::MaxCoin(), climbing.best);
    EXPECT_DOUBLE_EQ(Prefs::GetGems(), climbing.gems);
    EXPECT_EQ(State::CurrentMap(), kMap);
    auto* maps = FindObjectOfType<TeleportPopup>(true);
    ASSERT_NE(maps, nullptr);
    EXPECT_TRUE(maps->m_teleportLocations.at(kMap)->m_isUnlocked);
    EXPECT_TRUE(maps->m_teleportLocations.at(kMap)->m_locationObject->activeSelf());
    EXPECT_EQ(State::UserCurrentSkin(), kSkin);
    EXPECT_EQ(PlayerDataSetter::Instance->m_playerMesh->sharedMesh(), "skin_mesh_3");
    EXPECT_EQ(State::UserCurrentWing(), kWing);
    EXPECT_EQ(PlayerDataSetter::Instance->m_playerWings->m_id, kWing);
    EXPECT_TRUE(State::Instance->IsSkinUnlocked(kSkin));
    EXPECT_TRUE(State::Instance->IsWingUnlocked(kWing));
    EXPECT_TRUE(State::Instance->IsMapUnlocked(kMap));
    auto* skins = FindObjectOfType<SkinShopListDisplayPopup>(true);
    ASSERT_NE(skins, nullptr);
    EXPECT_EQ(skins->m_buttons.at(kHalfWatchedSkin)->m_currentAmount, 0) << "ad progress lasts a scene";
    EXPECT_FALSE(State::Instance->IsSkinUnlocked(kHalfWatchedSkin));
    ASSERT_GE(pet, 0);
    EXPECT_EQ(Prefs::GetPetAmount(pet, 0), 1);
    auto* bag = FindObjectOfType<InventoryListDisplayPopup>(true);
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->m_bag->filledCount(), 1);
    // The equip marks are not stored: the bag equips its best three at every scene start.
    EXPECT_EQ(bag->m_bag->equippedCount(), 1);
    EXPECT_EQ(Prefs::RewardState(), rewardState);
    LookAim& aim = FindObjectOfType<FollowCamera>()->GetLookAim();
    EXPECT_FLOAT_EQ(aim.HorizontalAxis.MaxSpeed, kSensitivity * CameraSensSetter::kSpeedPerUnit);
    EXPECT_TRUE(FindObjectOfType<RewardItemManager>(true)->m_items[0]->m_received);
    EXPECT_EQ(State::SpinsLeft(), 0);
    EXPECT_TRUE(State::EggTutorialDone());
    EXPECT_EQ(FindObjectOfType<EggTutorialObject>(), nullptr) << "the guide line never comes back";
    // What lives only as long as a scene: the auto-climb unlock and the unlimited stamina.
    const std::vector<AutoClimbButton*> autoClimb = FindObjectsOfType<AutoClimbButton>(true);
    ASSERT_EQ(autoClimb.size(), 1u);
    EXPECT_FALSE(autoClimb.front()->unlocked());
    EXPECT_FALSE(controller->GetComponent<SimpleTrussClimb>()->unlimitedStamina());
}

}  // namespace
