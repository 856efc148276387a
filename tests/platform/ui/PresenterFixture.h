#pragma once
// A fresh engine with a 720 x 1280 screen, for the on-screen presenters: taps land on buttons
// through the event system, and frames (with real time) are stepped until a condition holds.

#include "engine/core/MainThreadDispatcher.h"
#include "engine/input/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

#include <chrono>
#include <functional>
#include <thread>

class PresenterFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Screen::SetSize(720, 1280);
    }

    static UIRect Bounds(const GameObject& object) {
        return dynamic_cast<const RectTransform&>(object.transform()).WorldBounds();
    }

    // A press and release at the button's centre, delivered in the next frame.
    void Tap(const Button& button) {
        const Vector2 at = Bounds(button.gameObject()).center();
        EventSystem::InjectPointerDown(0, at);
        EventSystem::InjectPointerUp(0, at);
        Step();
    }

    // Steps frames (real time passing too) until the condition holds or 5 s of real time pass.
    bool StepUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step(0.05);
        }
        return true;
    }
};
