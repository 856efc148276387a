#pragma once
// A minigame scene opened from the build list, with its player's state controller, walking state, motor and
// coin wallet found, and the waits and sound counts the scene tests share.

#include "character/StateMachine/KuboStateController.h"
#include "character/StateMachine/States/NormalMovement.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/ICharacterMotor.h"
#include "game/MoneyCalculation/HeightMoneyController.h"
#include "scenes/BuildList.h"
#include "tests/support/EngineFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

class MinigameSceneFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        BuildList::Install();
    }

    // Loads the scene (two frames: the load, then the first Start) and finds the player's parts.
    void OpenScene(const std::string& name) {
        SceneManager::LoadScene(name);
        Step();
        Step();
        controller = FindObjectOfType<KuboStateController>();
        ASSERT_NE(controller, nullptr);
        normal = controller->GetComponent<NormalMovement>();
        motor = controller->GetComponent<ICharacterMotor>();
        coins = HeightMoneyController::Instance.get();
        ASSERT_TRUE(normal && motor && coins);
    }

    bool In(const BaseMovementKuboState* state) const { return controller->currentState() == state; }

    KuboStateController* controller = nullptr;
    NormalMovement* normal = nullptr;
    ICharacterMotor* motor = nullptr;
    HeightMoneyController* coins = nullptr;
};
