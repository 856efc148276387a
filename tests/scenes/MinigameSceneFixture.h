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

    // Steps frames of dt until condition holds (true) or seconds have passed (false).
    bool RunUntil(const std::function<bool()>& condition, double seconds, double dt = 1.0 / 60.0) {
        for (double t = 0.0; t < seconds; t += dt) {
            Step(dt);
            if (condition()) {
                return true;
            }
        }
        return false;
    }
    bool In(const BaseMovementKuboState* state) const { return controller->currentState() == state; }
    // How often a clip has played so far.
    static int Played(const char* clip) {
        const AudioSystem* audio = AudioSystem::Find();
        return audio && audio->recording() ? audio->recording()->CountOf(clip) : 0;
    }

    KuboStateController* controller = nullptr;
    NormalMovement* normal = nullptr;
    ICharacterMotor* motor = nullptr;
    HeightMoneyController* coins = nullptr;
};
