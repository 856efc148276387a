#pragma once
// The parts every minigame scene shares: the audio manager with the game's clips, the notice slots, the confetti,
// and the three wallets with their counters, the coin and cup animators and the saver.

#include "engine/math/Math.h"

class CupController;
class GameObject;
class HeightMoneyController;
class MoneyController;
class MoneyReceiveAnimator;
class MoneyUIView;
class Text;
class Transform;

struct MinigameHudSettings {
    // Height that earns one coin at map multiplier 1.
    float heightPerCoin = 10.0f;
};

// What Build made.
struct MinigameHud {
    static constexpr const char* kCoinCounterName = "Coin Counter";
    static constexpr const char* kGemCounterName = "Gem Counter";
    static constexpr const char* kCupCounterName = "Cup Counter";
    static constexpr const char* kJumpCoinsName = "Jump Coins";
    static constexpr const char* kConfettiName = "Confetti";

    static MinigameHud Build(const MinigameHudSettings& settings = {});

    HeightMoneyController* coins = nullptr;
    MoneyController* gems = nullptr;
    CupController* cups = nullptr;
    // Shows the coins the current run would pay, above the player while there are any.
    MoneyUIView* potentialView = nullptr;
    Text* potentialLabel = nullptr;
    GameObject* potentialPanel = nullptr;
    MoneyReceiveAnimator* coinAnimator = nullptr;
    MoneyReceiveAnimator* cupAnimator = nullptr;
    MoneyReceiveAnimator* gemAnimator = nullptr;
    // The money canvas, for a scene's own labels and bars.
    Transform* canvas = nullptr;
};
