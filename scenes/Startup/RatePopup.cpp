#include "scenes/Startup/RatePopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "services/rate/ButtonScale.h"
#include "services/rate/RateManager.h"

#include <string>

namespace RatePopup {
namespace {
const Color kShade{0.0f, 0.0f, 0.0f, 0.55f};
const Color kPanel{1.0f, 1.0f, 1.0f, 1.0f};
const Color kInk{0.12f, 0.16f, 0.28f, 1.0f};
const Color kStarOff{0.80f, 0.82f, 0.86f, 1.0f};
const Color kStarOn{1.0f, 0.76f, 0.15f, 1.0f};
const Color kGray{0.70f, 0.72f, 0.76f, 1.0f};
const Color kGreen{0.25f, 0.78f, 0.40f, 1.0f};
constexpr float kPanelHeight = 620.0f;
constexpr float kStarSize = 96.0f;

RectTransform& Rect(GameObject& object) { return static_cast<RectTransform&>(object.transform()); }

GameObject* Node(const std::string& name, Transform& parent, const Vector2& anchor, const Vector2& position,
                 const Vector2& size) {
    GameObject* object = UI::CreateObject(name, &parent);
    Rect(*object).Place(anchor, position, size);
    return object;
}

Image* Paint(GameObject& object, const Color& color, bool raycast) {
    auto* image = object.AddComponent<Image>();
    image->SetColor(color);
    image->SetRaycastTarget(raycast);
    return image;
}

Text* Label(GameObject& object, const std::string& text, float size, const Color& color) {
    auto* label = object.AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    return label;
}

GameObject* Submit(Transform& panel, const std::string& name, const Color& color) {
    GameObject* submit = Node(name, panel, Vector2(0.5f, 0.0f), Vector2(0.0f, 80.0f), Vector2(300.0f, 84.0f));
    Paint(*submit, color, true);
    Label(*Node("Label", submit->transform(), Vector2(0.5f), Vector2(0.0f), Vector2(300.0f, 84.0f)), "SUBMIT", 34.0f,
          kPanel);
    return submit;
}

void BuildStars(PW::Rate::RateManager& manager, Transform& panel) {
    GameObject* row = Node("Stars", panel, Vector2(0.5f, 1.0f), Vector2(0.0f, -200.0f), Vector2(560.0f, kStarSize));
    manager.starRow = &Rect(*row);
    const Ref<PW::Rate::RateManager> target = &manager;
    for (int i = 0; i < PW::Rate::RateManager::kStars; ++i) {
        const float x = (static_cast<float>(i) - 2.0f) * (kStarSize + 12.0f);
        GameObject* star = Node("Star" + std::to_string(i), row->transform(), Vector2(0.5f), Vector2(x, 0.0f),
                                Vector2(kStarSize, kStarSize));
        Paint(*star, kStarOff, true);
        star->AddComponent<PW::Rate::ButtonScale>();
        star->AddComponent<Button>()->onClick.AddPersistentListener([target, i] {
            if (target) {
                target->OnStarClick(i);
            }
        });
        GameObject* lit = Node("On", star->transform(), Vector2(0.5f), Vector2(0.0f), Vector2(kStarSize, kStarSize));
        Paint(*lit, kStarOn, false);
        lit->SetActive(false);
        manager.starsOn.emplace_back(lit);
    }
}
}  // namespace

GameObject* Build(Transform* parent) {
    GameObject* root = UI::CreateObject("RatePopup", parent);
    Rect(*root).Stretch();
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SetEnabled(false);
    auto* group = root->AddComponent<CanvasGroup>();
    group->SetAlpha(0.0f);
    auto* manager = root->AddComponent<PW::Rate::RateManager>();
    manager->canvas = canvas;
    manager->canvasGroup = group;

    GameObject* backdrop = UI::CreateObject("Backdrop", &root->transform());
    Rect(*backdrop).Stretch();
    Paint(*backdrop, kShade, true);
    manager->btnBackdrop = backdrop->AddComponent<Button>();

    GameObject* container = Node("Container", root->transform(), Vector2(0.5f, 0.0f),
                                 Vector2(0.0f, kPanelHeight * 0.5f), Vector2(720.0f, kPanelHeight));
    Paint(*container, kPanel, true);
    manager->container = &Rect(*container);
    manager->panelHeight = kPanelHeight + 232.0f;
    GameObject* title =
        Node("Title", container->transform(), Vector2(0.5f, 1.0f), Vector2(0.0f, -80.0f), Vector2(640.0f, 90.0f));
    Label(*title, "Enjoying skytruss?\nRate us!", 40.0f, kInk);
    manager->titleObject = title;
    manager->topPoint =
        &Node("TopPoint", container->transform(), Vector2(0.5f, 1.0f), Vector2(0.0f, -90.0f), Vector2(10.0f, 10.0f))
             ->transform();
    BuildStars(*manager, container->transform());

    GameObject* feedback =
        Node("Feedback", container->transform(), Vector2(0.5f), Vector2(0.0f, -20.0f), Vector2(620.0f, 200.0f));
    Paint(*feedback, Color{0.94f, 0.95f, 0.97f, 1.0f}, false);
    Label(*Node("Text", feedback->transform(), Vector2(0.5f), Vector2(0.0f), Vector2(600.0f, 180.0f)),
          "Tell us how we can make the game better.", 30.0f, kInk);
    feedback->transform().SetLocalScale(Vector3(0.0f));
    manager->feedbackObj = feedback;
    manager->objSubmitGray = Submit(container->transform(), "SubmitGray", kGray);
    manager->objSubmitGreen = Submit(container->transform(), "SubmitGreen", kGreen);
    manager->objSubmitGreen->SetActive(false);
    return root;
}

}  // namespace RatePopup
