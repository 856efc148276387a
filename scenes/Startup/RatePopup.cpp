/*
 * Builds the rating popup as a tree of UI objects and hands the parts to one RateManager on the
 * root, which runs the popup from then on. Build makes the root, backdrop and panel, BuildStars
 * adds the star row and its click handlers, and Submit makes the two submit buttons. Star clicks
 * go to the manager by index, so the order in which stars are made matters. The popup comes out
 * hidden, with no star lit and the gray submit button in place.
 */
#include "scenes/Startup/RatePopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "scenes/prefabs/UIKit.h"
#include "services/rate/ButtonScale.h"
#include "services/rate/RateManager.h"
#include "utilities/Look/Look.h"

#include <string>

namespace RatePopup {
namespace {
// The game's look, by the look table's names; read while the popup is built, so a test's asset root and a
// reloaded look table are seen.
struct RateColors {
    // These initializers run for each RateColors made, not once at program start, which is what
    // lets a changed look table take effect.
    Color shade = Look::ColorOf("ui.shade");
    Color panel = Look::ColorOf("ui.card");
    Color ink = Look::ColorOf("ui.ink");
    Color muted = Look::ColorOf("ui.muted");
    Color starOn = Look::ColorOf("gold");
    Color green = Look::ColorOf("ui.accent");
    Color white = Look::ColorOf("ui.text");
};
constexpr float kPanelHeight = 620.0f;
constexpr float kStarSize = 96.0f;

using UIKit::Label;
using UIKit::Node;
using UIKit::Paint;
using UIKit::Rect;

// Both submit buttons come from here with the same place and size, so swapping one for the other
// changes only the colour.
GameObject* Submit(Transform& panel, const std::string& name, const Color& color, const RateColors& colors) {
    GameObject* submit = Node(name, panel, Vector2(0.5f, 0.0f), Vector2(0.0f, 80.0f), Vector2(300.0f, 84.0f));
    Paint(*submit, color, true);
    Label(*Node("Label", submit->transform(), Vector2(0.5f), Vector2(0.0f), Vector2(300.0f, 84.0f)), "SUBMIT", 34.0f,
          colors.white);
    return submit;
}

void BuildStars(PW::Rate::RateManager& manager, Transform& panel, const RateColors& colors) {
    GameObject* row = Node("Stars", panel, Vector2(0.5f, 1.0f), Vector2(0.0f, -200.0f), Vector2(560.0f, kStarSize));
    manager.starRow = &Rect(*row);
    // The handlers below capture this Ref by value and test it before use, so a click that comes
    // after the manager is gone does nothing. Capturing the manager parameter by reference would
    // lose that check.
    const Ref<PW::Rate::RateManager> target = &manager;
    for (int i = 0; i < PW::Rate::RateManager::kStars; ++i) {
        // Star 2 sits in the middle and the step is 96 + 12 = 108, so five stars run from x -216
        // to 216. The outer edges reach 264, inside the row's half width of 280. The 2.0 centres
        // the row only for five stars, so it must change along with kStars.
        const float x = (static_cast<float>(i) - 2.0f) * (kStarSize + 12.0f);
        GameObject* star = Node("Star" + std::to_string(i), row->transform(), Vector2(0.5f), Vector2(x, 0.0f),
                                Vector2(kStarSize, kStarSize));
        Paint(*star, colors.muted, true);
        star->AddComponent<PW::Rate::ButtonScale>();
        star->AddComponent<Button>()->onClick.AddPersistentListener([target, i] {
            if (target) {
                target->OnStarClick(i);
            }
        });
        GameObject* lit = Node("On", star->transform(), Vector2(0.5f), Vector2(0.0f), Vector2(kStarSize, kStarSize));
        Paint(*lit, colors.starOn, false);
        lit->SetActive(false);
        // Appended in loop order, so starsOn[i] is the lit face of the star that reports index i.
        manager.starsOn.emplace_back(lit);
    }
}
}  // namespace

GameObject* Build(Transform* parent) {
    const RateColors colors;
    GameObject* root = UI::CreateObject("RatePopup", parent);
    Rect(*root).Stretch();
    auto* canvas = root->AddComponent<Canvas>();
    // The popup is hidden by the disabled canvas and the zero alpha, while the root object stays
    // active. To show it, both have to be changed.
    canvas->SetEnabled(false);
    auto* group = root->AddComponent<CanvasGroup>();
    group->SetAlpha(0.0f);
    auto* manager = root->AddComponent<PW::Rate::RateManager>();
    manager->canvas = canvas;
    manager->canvasGroup = group;

    GameObject* backdrop = UI::CreateObject("Backdrop", &root->transform());
    Rect(*backdrop).Stretch();
    UIKit::Backdrop(*backdrop, colors.shade, true);
    manager->btnBackdrop = backdrop->AddComponent<Button>();

    // Anchored to the bottom edge and raised by half its height, 310, so the panel rests on the
    // bottom of the screen.
    GameObject* container = Node("Container", root->transform(), Vector2(0.5f, 0.0f),
                                 Vector2(0.0f, kPanelHeight * 0.5f), Vector2(720.0f, kPanelHeight));
    Paint(*container, colors.panel, true);
    manager->container = &Rect(*container);
    // Comes to 852, more than the 620 the panel itself measures, so the two heights must not be
    // used for each other.
    manager->panelHeight = kPanelHeight + 232.0f;
    GameObject* title =
        Node("Title", container->transform(), Vector2(0.5f, 1.0f), Vector2(0.0f, -80.0f), Vector2(640.0f, 90.0f));
    Label(*title, "Enjoying skytruss?\nRate us!", 40.0f, colors.ink);
    manager->titleObject = title;
    manager->topPoint =
        &Node("TopPoint", container->transform(), Vector2(0.5f, 1.0f), Vector2(0.0f, -90.0f), Vector2(10.0f, 10.0f))
             ->transform();
    BuildStars(*manager, container->transform(), colors);

    GameObject* feedback =
        Node("Feedback", container->transform(), Vector2(0.5f), Vector2(0.0f, -20.0f), Vector2(620.0f, 200.0f));
    Paint(*feedback, Look::ColorOf("sky.horizon"), false);
    Label(*Node("Text", feedback->transform(), Vector2(0.5f), Vector2(0.0f), Vector2(600.0f, 180.0f)),
          "Tell us how we can make the game better.", 30.0f, colors.ink);
    // Hidden by a zero scale and not by deactivation, so it appears when the scale grows and needs
    // no SetActive call.
    feedback->transform().SetLocalScale(Vector3(0.0f));
    manager->feedbackObj = feedback;
    manager->objSubmitGray = Submit(container->transform(), "SubmitGray", colors.muted, colors);
    manager->objSubmitGreen = Submit(container->transform(), "SubmitGreen", colors.green, colors);
    // Only the gray button shows at first. The two overlap exactly, so just one should be active
    // at a time.
    manager->objSubmitGreen->SetActive(false);
    return root;
}

}  // namespace RatePopup
