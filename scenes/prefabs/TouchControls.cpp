/*
 * Builds the touch controls in one call and hands back pointers to what it made. Input reaches the
 * player's brain by two routes: the brain is given the joystick, and a click on the jump button
 * calls the brain's mobile input method. The camera area gets one of two controllers, picked by
 * the settings, and is not tied to the brain here.
 */
#include "scenes/prefabs/TouchControls.h"

#include "character/Inputs/PlayerKuboBrain.h"
#include "character/UI/CameraTouchController.h"
#include "character/UI/TarvoJoystick.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "game/Camera/FollowTargetTouchController.h"
#include "utilities/Look/Look.h"

namespace {
// Round pictures from the icon set; without them the controls show as rounded panels.
Image* ControlImage(const char* name, Transform& parent, const char* sprite = nullptr) {
    GameObject* object = UI::CreateObject(name, &parent);
    Image* image = object->AddComponent<Image>();
    image->SetColor(Look::ColorOf("ui.control"));
    image->SetRounded(true);
    if (sprite) {
        image->SetSprite(Sprite{sprite, 128, 128});
    }
    return image;
}
}  // namespace

TouchControls TouchControls::Build(PlayerKuboBrain& brain, const TouchControlsSettings& settings) {
    TouchControls controls;
    controls.canvas = UI::CreateCanvas("Controls Canvas");
    Transform& root = controls.canvas->transform();

    // First in draw order, so the joystick and the jump button sit on top of it.
    Image* touchArea = ControlImage("Camera Touch Area", root);
    touchArea->SetAlpha(0.0f);
    touchArea->rectTransform().Stretch();
    if (settings.gameCameraTouch) {
        touchArea->gameObject().AddComponent<FollowTargetTouchController>();
    } else {
        touchArea->gameObject().AddComponent<CameraTouchController>();
    }
    controls.touchArea = &touchArea->gameObject();

    // The lower left of the screen takes the thumb; the stick floats to where it lands.
    Image* joystickZone = ControlImage("Joystick", root);
    joystickZone->SetAlpha(0.0f);
    RectTransform& zoneRect = joystickZone->rectTransform();
    // With a zero size delta the zone is exactly its anchor span: half the width and 45% of the
    // height, so 360 x 576 on the 720 x 1280 reference canvas.
    zoneRect.SetAnchors({0.0f, 0.0f}, {0.5f, 0.45f});
    zoneRect.SetSizeDelta({0.0f, 0.0f});
    RectTransform& backgroundRect = ControlImage("Background", zoneRect, "joystick_base")->rectTransform();
    // The zone starts at the canvas's bottom-left corner, so a rest position given in canvas units
    // can be used here unchanged.
    backgroundRect.Place({0.0f, 0.0f}, settings.joystickRestPosition, {256.0f, 256.0f});
    // The knob is a child of the base, so it travels along when the base moves.
    RectTransform& handleRect = ControlImage("Handle", backgroundRect, "joystick_knob")->rectTransform();
    handleRect.Place({0.5f, 0.5f}, {0.0f, 0.0f}, {110.0f, 110.0f});
    controls.joystick = joystickZone->gameObject().AddComponent<TarvoJoystick>();
    controls.joystick->SetBackground(&backgroundRect);
    controls.joystick->SetHandle(&handleRect);
    brain.SetJoystick(controls.joystick);

    Image* jump = ControlImage("Jump Button", root, "jump");
    jump->rectTransform().Place({0.0f, 0.0f}, settings.jumpButtonPosition, {200.0f, 200.0f});
    // The listener holds a Ref and checks it on each click, so a click after the brain is gone
    // does nothing.
    Ref<PlayerKuboBrain> jumper = &brain;
    jump->gameObject().AddComponent<Button>()->onClick.AddPersistentListener([jumper] {
        if (PlayerKuboBrain* target = jumper.get()) {
            target->GetInputMobile();
        }
    });
    controls.jumpButton = &jump->gameObject();
    return controls;
}
