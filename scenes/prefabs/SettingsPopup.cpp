/*
 * Builds the settings popup from code and decides which popup a minigame scene uses. BuildPopup
 * lays out three switches, a slider and two lower buttons on a card, stores them in the popup's
 * fields, and only then wakes it so that it can wire them. Build adds the side button first, then
 * returns the home interface's popup if there is one, or else builds its own. UseStoredSettings
 * covers scenes that start without a settings cache.
 */
#include "scenes/prefabs/SettingsPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/UI/HomeUIController.h"
#include "game/UI/PauseButton.h"
#include "game/UI/SettingPopup.h"
#include "scenes/prefabs/SettingsCache.h"
#include "scenes/prefabs/UIKit.h"
#include "utilities/Data/DataController.h"
#include "utilities/Look/Look.h"
#include "utilities/UI/ButtonEffectLogic.h"

#include <string>

namespace SettingsPopup {
namespace {
constexpr float kRowStep = 110.0f;
constexpr float kFirstRow = -150.0f;
const Vector2 kSwitchSize(160.0f, 72.0f);

// Rows count from 0 and go down from the card's top edge: row 0 is at -150, row 1 at -260 and row
// 3 at -150 - 330 = -480.
float RowY(int row) { return kFirstRow - kRowStep * static_cast<float>(row); }

void RowLabel(Transform& card, int row, const std::string& text) {
    UIKit::LabelNode(text + " Label", card, Vector2(0.0f, 1.0f), Vector2(190.0f, RowY(row)), Vector2(300.0f, 60.0f),
                     text, 34.0f, Look::ColorOf("ui.ink"), TextAnchor::MiddleLeft);
}

// Carries the three parts of a switch from BuildSwitch to the popup's fields. The pointers are
// borrowed; the objects belong to the card's hierarchy.
struct Switch {
    ButtonEffectLogic* button = nullptr;
    GameObject* on = nullptr;
    GameObject* off = nullptr;
};

// A labelled on/off pill at the row's right end; the popup shows exactly one of its two faces.
Switch BuildSwitch(Transform& card, int row, const std::string& text) {
    RowLabel(card, row, text);
    GameObject* object =
        UIKit::Node(text + " Switch", card, Vector2(1.0f, 1.0f), Vector2(-130.0f, RowY(row)), kSwitchSize);
    // This muted background shows through while the off face is up, because that face has only a
    // label. The on face paints the accent colour over it.
    UIKit::Paint(*object, Look::ColorOf("ui.muted"), true);
    Switch made;
    made.button = object->AddComponent<ButtonEffectLogic>();
    made.on = UIKit::FullScreen("On", object->transform());
    UIKit::Paint(*made.on, Look::ColorOf("ui.accent"));
    UIKit::Label(*UIKit::FullScreen("Label", made.on->transform()), "ON", 30.0f, Look::ColorOf("ui.text"));
    made.off = UIKit::FullScreen("Off", object->transform());
    UIKit::Label(*made.off, "OFF", 30.0f, Look::ColorOf("ui.text"));
    return made;
}

// A track with a fill and a handle, 0 to 1 from left to right.
Slider* BuildSlider(Transform& card, int row) {
    RowLabel(card, row, "Camera speed");
    // The track sits 70 below its label: in row 3 the label is at -480 and the track at -550.
    GameObject* track = UIKit::Node("Sensitivity Slider", card, Vector2(0.5f, 1.0f), Vector2(0.0f, RowY(row) - 70.0f),
                                    Vector2(480.0f, 28.0f));
    UIKit::Paint(*track, Look::ColorOf("ui.muted"), true);
    auto* slider = track->AddComponent<Slider>();
    GameObject* fill = UIKit::FullScreen("Fill", track->transform());
    UIKit::Paint(*fill, Look::ColorOf("ui.accent"));
    GameObject* handle = UIKit::Node("Handle", track->transform(), Vector2(0.5f), Vector2(0.0f), Vector2(44.0f, 24.0f));
    UIKit::Paint(*handle, Look::ColorOf("ui.ink"));
    // The slider gets the rectangles of its own children, so fill and handle have to exist before
    // this point.
    slider->SetFillRect(&UIKit::Rect(*fill));
    slider->SetHandleRect(&UIKit::Rect(*handle));
    return slider;
}
}  // namespace

SettingPopup* BuildPopup(Transform& canvas, bool inMinigame) {
    UIKit::PopupFrame frame;
    auto* popup =
        UIKit::BuildPopup<SettingPopup>("Settings Popup", canvas, Vector2(600.0f, 820.0f), "Settings", &frame);
    Transform& card = *frame.card;
    const Switch music = BuildSwitch(card, 0, "Music");
    const Switch sound = BuildSwitch(card, 1, "Sound");
    const Switch vibration = BuildSwitch(card, 2, "Vibration");
    // These references must all be set before the root is activated below, because the popup wires
    // its controls on waking. A control assigned later would miss that.
    popup->btnMusic = music.button;
    popup->musicOn = music.on;
    popup->musicOff = music.off;
    popup->btnSound = sound.button;
    popup->soundOn = sound.on;
    popup->soundOff = sound.off;
    popup->btnVibration = vibration.button;
    popup->vibrationOn = vibration.on;
    popup->vibrationOff = vibration.off;
    popup->sensitivitySliderBar = BuildSlider(card, 3);

    // Shown by the popup only when the consent rules ask for privacy options.
    popup->btnConsent = UIKit::PushButton("Privacy Options", card, Vector2(0.5f, 0.0f), Vector2(0.0f, 200.0f),
                                          Vector2(400.0f, 80.0f), "PRIVACY OPTIONS", "ui.muted", 30.0f);
    popup->btnConsent->gameObject().SetActive(false);
    // The button sits in a container of the same size, and the popup gets both: the button to
    // press and the container as a separate object.
    GameObject* home =
        UIKit::Node("Home Button", card, Vector2(0.5f, 0.0f), Vector2(0.0f, 90.0f), Vector2(400.0f, 90.0f));
    popup->m_buttonHome = UIKit::PushButton("Home", home->transform(), Vector2(0.5f), Vector2(0.0f),
                                            Vector2(400.0f, 90.0f), "BACK TO MENU");
    popup->m_buttonHomeContainer = home;

    // The popup wires its controls as it wakes, then starts hidden again.
    frame.root->SetActive(true);
    frame.root->SetActive(false);
    // Comes after the wake, so the home button's final state is set on a popup that is already
    // wired.
    popup->ToggleHomeButton(inMinigame);
    return popup;
}

// The side button is made in either case; only the popup is shared or new. The caller may
// therefore receive a popup that belongs to the home interface and not to this scene.
SettingPopup* Build() {
    // Before a popup of the scene's own, so the open popup's shade covers it.
    ButtonEffectLogic* side = UIKit::SideButton(kButtonName, UIKit::Side::Left, 0, "Settings", kGearIcon);
    side->gameObject().AddComponent<PauseButton>();
    HomeUIController* app = HomeUIController::Instance.get();
    // With no home controller, or with a settingPopup that is unset or of another type, shared is
    // null and the scene gets its own popup.
    if (auto* shared = app ? dynamic_cast<SettingPopup*>(app->settingPopup.get()) : nullptr) {
        // Entered from the menu: the app's one popup serves this scene too.
        return shared;
    }
    return BuildPopup(UIKit::GameCanvas(), true);
}

// An existing cache is kept untouched, so settings already in memory are not read again.
void UseStoredSettings() {
    if (!DataController::Instance) {
        SettingsCache::Add(*GameObject::Create("Settings Cache"));
    }
}

void OpenInScene() {
    // The popup is inactive after BuildPopup, so the search has to include inactive objects.
    // Without a popup in the scene, nothing happens.
    if (SettingPopup* popup = FindObjectOfType<SettingPopup>(true)) {
        popup->Show();
    }
}

}  // namespace SettingsPopup
