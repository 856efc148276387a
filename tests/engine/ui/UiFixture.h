#pragma once
// A fresh engine with a 720 x 1280 screen and one canvas, plus helpers to build and touch UI.

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "tests/support/EngineFixture.h"

class UiFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Screen::SetSize(720, 1280);
        canvas = UI::CreateCanvas("Canvas");
    }
    void TearDown() override {
        Screen::SetSize(720, 1280);
        EngineFixture::TearDown();
    }

    static RectTransform& Rect(GameObject* object) { return dynamic_cast<RectTransform&>(object->transform()); }

    // An image of the given size, centred at a point of the (720 x 1280) canvas.
    GameObject* Box(const std::string& name, const Vector2& center, const Vector2& size, Transform* parent = nullptr) {
        GameObject* object = UI::CreateObject(name, parent ? parent : &canvas->transform());
        RectTransform& rect = Rect(object);
        if (parent && parent != &canvas->transform()) {
            rect.Place(Vector2(0.5f), center, size);
        } else {
            rect.Place(Vector2(0.0f), center, size);
        }
        object->AddComponent<Image>();
        return object;
    }

    void Tap(int id, const Vector2& at) {
        EventSystem::InjectPointerDown(id, at);
        EventSystem::InjectPointerUp(id, at);
        Step();
    }

    GameObject* canvas = nullptr;
};
