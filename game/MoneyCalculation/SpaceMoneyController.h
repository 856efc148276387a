#pragma once
// The wallet of the fly-to-space mode: the highest point of the flight turns into a potential coin amount.
//
// The mode's launch state reports its start and end through OnLaunchStateChanged; while it flies the amount is
// recomputed every physics step from the height of m_spaceJumpObject.

#include "game/MoneyCalculation/MoneyController.h"

class SpaceMoneyController : public MoneyController {
public:
    // From the scene: the object of the launch state, whose height is measured.
    Ref<GameObject> m_spaceJumpObject;
    double m_heightPerMoney = 10;

    bool m_isFlying = false;
    float m_cachedY = 0;           // highest height of this flight
    double m_cachedBaseMoney = 0;  // base amount at that height

    void OnLaunchStateChanged(bool flying);
    void FixedUpdate() override;
    double CalculateBaseMoney() override;
};
