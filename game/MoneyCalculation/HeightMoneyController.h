#pragma once
// The coin wallet of a minigame scene: the avatar's height turns into a potential coin amount.

#include "game/MoneyCalculation/MoneyController.h"

class HeightMoneyController : public MoneyController {
public:
    static constexpr float kLowestPayingHeight = 0.89f;

    // The coin wallet of the running scene; a second one destroys its own object while the first lives.
    static inline Ref<HeightMoneyController> Instance;

    float m_heightPerMoney = 10;  // height that earns one coin at map multiplier 1
    float m_currentHeight = 0;    // written by the height add-ons
    float m_mapMultiplier = 1;    // written by the map switcher

    void Awake() override;
    // Height x map multiplier / height per coin in single precision; nothing below 0.89.
    double CalculateBaseMoney() override;
};
