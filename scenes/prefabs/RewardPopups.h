#pragma once
// The timed rewards, lucky spin and free offer popups of a minigame scene on the in-game canvas, with their
// side buttons (left column, slots 1 to 3) and the badge on the timed rewards button.

#include <string>

class ButtonEffectLogic;
class FreePopup;
class LuckySpin;
class RewardItemManager;
class RewardNoticeCounter;
struct MinigameHud;

struct RewardPopups {
    static constexpr int kRewardsSlot = 1;
    static constexpr int kSpinSlot = 2;
    static constexpr int kFreeSlot = 3;
    static constexpr int kGemCostOfTenSpins = 50;
    static constexpr const char* kRewardsButtonName = "Timed Rewards Button";
    static constexpr const char* kSpinButtonName = "Lucky Spin Button";
    static constexpr const char* kFreeButtonName = "Free Rewards Button";
    // The climb-and-jump scene with the lucky spin open, for pictures.
    static constexpr const char* kSpinPictureScene = "ClimbAndJumpLuckySpin";

    // Builds the three popups over the hud's wallets and animators, wires the refused-purchase offers to the free
    // popup, and adds the in-game canvas's popup manager when no one has yet.
    static RewardPopups Build(const MinigameHud& hud);
    // For pictures: opens the lucky spin in the scene's first frame.
    static void OpenSpinAtStart();

    RewardItemManager* rewards = nullptr;
    LuckySpin* spin = nullptr;
    FreePopup* free = nullptr;
    RewardNoticeCounter* badge = nullptr;
    ButtonEffectLogic* rewardsButton = nullptr;
    ButtonEffectLogic* spinButton = nullptr;
    ButtonEffectLogic* freeButton = nullptr;
};
