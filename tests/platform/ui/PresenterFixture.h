#pragma once
// A fresh engine with a 720 x 1280 screen, for the on-screen presenters: taps land on buttons
// through the event system, and frames (with real time) are stepped until a condition holds.

#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "tests/platform/RealTimeFixture.h"

class PresenterFixture : public RealTimeFixture {
protected:
    void SetUp() override {
        RealTimeFixture::SetUp();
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
};
