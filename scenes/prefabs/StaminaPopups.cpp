#include "scenes/prefabs/StaminaPopups.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Text.h"
#include "game/Injectors/CAJ_AutoInjector.h"
#include "game/Injectors/Slide_AutoInjector.h"
#include "game/States/SimpleTrussClimb.h"
#include "game/States/SlideClimb.h"
#include "game/UI/AutoClimbButton.h"
#include "game/UI/StaminaPopup.h"
#include "game/UI/StaminaSlidePopup.h"
#include "scenes/prefabs/UIKit.h"
#include "utilities/Look/Look.h"
#include "utilities/UI/ButtonEffectLogic.h"

namespace StaminaPopups {
namespace {
constexpr float kButtonSize = 130.0f;
// At the bottom between the joystick and the jump button, clear of the side buttons and the slide button.
const Vector2 kButtonAt(-320.0f, 150.0f);

// The popup's card: the offer and its accept button.
template <class T>
T* BuildOffer() {
    UIKit::PopupFrame frame;
    T* popup =
        UIKit::BuildPopup<T>("Stamina Popup", UIKit::GameCanvas(), Vector2(600.0f, 520.0f), "Out of stamina!", &frame);
    Text* offer =
        UIKit::LabelNode("Offer", *frame.card, Vector2(0.5f), Vector2(0.0f, 40.0f), Vector2(520.0f, 190.0f),
                         "Watch a video and climb without tiring for 200 seconds!", 34.0f, Look::ColorOf("ui.ink"));
    offer->SetWordWrap(true);
    popup->m_acceptButton = UIKit::PushButton("Accept", *frame.card, Vector2(0.5f, 0.0f), Vector2(0.0f, 90.0f),
                                              Vector2(380.0f, 100.0f), "WATCH AD");
    return popup;
}

// The round toggle: "AUTO" off, "AUTO ON" on, and the ad badge until the first video.
AutoClimbButton* BuildAutoButton() {
    GameObject* object = UIKit::Node("Auto Climb Button", UIKit::GameCanvas(), Vector2(1.0f, 0.0f), kButtonAt,
                                     Vector2(kButtonSize, kButtonSize));
    UIKit::Paint(*object, Look::ColorOf("ui.panel"), true);
    auto* toggle = object->AddComponent<ButtonEffectLogic>();
    GameObject* off = UIKit::FullScreen("Off", object->transform());
    UIKit::Label(*off, "AUTO", 30.0f, Look::ColorOf("ui.text"))->SetShadow(Look::ColorOf("ui.textShadow"));
    GameObject* on = UIKit::FullScreen("On", object->transform());
    UIKit::Paint(*on, Look::ColorOf("ui.accent"));
    UIKit::Label(*UIKit::FullScreen("Label", on->transform()), "AUTO\nON", 28.0f, Look::ColorOf("ui.text"));
    on->SetActive(false);
    GameObject* badge =
        UIKit::Node("Ad Badge", object->transform(), Vector2(1.0f), Vector2(-8.0f, -8.0f), Vector2(56.0f, 36.0f));
    UIKit::Paint(*badge, Look::ColorOf("ui.accent"));
    UIKit::Label(*badge, "AD", 22.0f, Look::ColorOf("ui.text"));

    auto* button = object->AddComponent<AutoClimbButton>();
    button->m_autoClimbButton = toggle;
    button->m_hasNotClimbed = off;
    button->m_climbed = on;
    button->m_adIcon = badge;
    return button;
}

// The injector hands the climb to the button as it wakes, so its references go in while its object sleeps.
template <class Injector, class Climb>
void HandOver(Climb& climb) {
    GameObject* holder = GameObject::Create("Auto Climb Injector");
    holder->SetActive(false);
    auto* injector = holder->AddComponent<Injector>();
    injector->m_button = BuildAutoButton();
    injector->m_autoState = &climb;
    holder->SetActive(true);
}
}  // namespace

StaminaPopup* BuildClimbAndJump(SimpleTrussClimb& climb) {
    StaminaPopup* popup = BuildOffer<StaminaPopup>();
    HandOver<CAJ_AutoInjector>(climb);
    UIKit::PopupCanvas();
    return popup;
}

StaminaSlidePopup* BuildSlide(SlideClimb& climb) {
    auto* popup = BuildOffer<StaminaSlidePopup>();
    popup->m_climbState = &climb;
    // The popup hooks itself to the climb as it wakes, and hides again.
    popup->gameObject().SetActive(true);
    HandOver<Slide_AutoInjector>(climb);
    return popup;
}

void OpenInScene() {
    if (StaminaPopup* popup = FindObjectOfType<StaminaPopup>(true)) {
        popup->Show();
    }
}

}  // namespace StaminaPopups
