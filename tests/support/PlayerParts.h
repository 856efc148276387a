#pragma once
// The player's parts in an open minigame scene: its state controller, walking state, motor and coin wallet.

#include "character/StateMachine/KuboStateController.h"
#include "character/StateMachine/States/NormalMovement.h"
#include "engine/core/GameObject.h"
#include "engine/physics/ICharacterMotor.h"
#include "game/MoneyCalculation/HeightMoneyController.h"

struct PlayerParts {
    KuboStateController* controller = nullptr;
    NormalMovement* normal = nullptr;
    ICharacterMotor* motor = nullptr;
    HeightMoneyController* coins = nullptr;

    // Looks them up in the open scene; a part it cannot find stays empty.
    void FindPlayer() {
        controller = FindObjectOfType<KuboStateController>();
        normal = controller ? controller->GetComponent<NormalMovement>() : nullptr;
        motor = controller ? controller->GetComponent<ICharacterMotor>() : nullptr;
        coins = HeightMoneyController::Instance.get();
    }
    void ForgetPlayer() { *this = PlayerParts(); }
    bool In(const BaseMovementKuboState* state) const { return controller && controller->currentState() == state; }
};
