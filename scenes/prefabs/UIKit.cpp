/*
 * Assembles the game's screens from small steps: a node is created and placed, then painted,
 * labelled or given a button, and the larger builders chain these steps. Popups are made in two
 * stages, a hidden frame first and then the wiring of the popup component to that frame's card and
 * close button. The in-game canvas is shared by name, and the functions that return it or its
 * components create them on first use and return the same ones afterwards, so scene builders can
 * call them in any order.
 */
#include "scenes/prefabs/UIKit.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "game/UI/ListPopupManager.h"
#include "game/UI/UIMenuButtons.h"
#include "utilities/Look/Look.h"
#include "utilities/UI/BasePopup.h"
#include "utilities/UI/ButtonEffectLogic.h"

namespace UIKit {
namespace {
constexpr const char* kGameCanvasName = "Game Canvas";

constexpr float kCloseSize = 76.0f;
// Four slots with their captions end above the egg stands' price tags at the foot of a scene.
constexpr float kSideButtonSize = 96.0f;
constexpr float kSideIconSize = 72.0f;
constexpr float kSideTop = 236.0f;
constexpr float kSideStep = 132.0f;
constexpr float kSideMargin = 70.0f;
}  // namespace

// The cast is unchecked, so the object must have a RectTransform, as those made through
// UI::CreateObject do.
RectTransform& Rect(GameObject& object) { return static_cast<RectTransform&>(object.transform()); }

GameObject* Node(const std::string& name, Transform& parent, const Vector2& anchor, const Vector2& position,
                 const Vector2& size) {
    GameObject* object = UI::CreateObject(name, &parent);
    Rect(*object).Place(anchor, position, size);
    return object;
}

GameObject* FullScreen(const std::string& name, Transform& parent) {
    GameObject* object = UI::CreateObject(name, &parent);
    Rect(*object).Stretch();
    return object;
}

// Adds a new Image on each call, so call it once per object. Touches pass through unless raycast
// is set, which is why buttons, cards and shades ask for it.
Image* Paint(GameObject& object, const Color& color, bool raycast) {
    auto* image = object.AddComponent<Image>();
    image->SetColor(color);
    image->SetRounded(true);
    image->SetRaycastTarget(raycast);
    return image;
}

Image* Backdrop(GameObject& object, const Color& color, bool raycast) {
    Image* image = Paint(object, color, raycast);
    image->SetRounded(false);
    return image;
}

Image* Icon(GameObject& object, const std::string& sprite) {
    // White leaves the sprite's own colours untinted.
    Image* image = Paint(object, Color(1.0f, 1.0f, 1.0f, 1.0f));
    image->SetSprite(Sprite{sprite, 128, 128});
    return image;
}

Text* Label(GameObject& object, const std::string& text, float size, const Color& color, TextAnchor alignment) {
    auto* label = object.AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetColor(color);
    label->SetAlignment(alignment);
    // A label is often laid over a button; taking no raycasts, it leaves the press to the button
    // beneath.
    label->SetRaycastTarget(false);
    return label;
}

Text* LabelNode(const std::string& name, Transform& parent, const Vector2& anchor, const Vector2& position,
                const Vector2& size, const std::string& text, float fontSize, const Color& color,
                TextAnchor alignment) {
    return Label(*Node(name, parent, anchor, position, size), text, fontSize, color, alignment);
}

ButtonEffectLogic* PushButton(const std::string& name, Transform& parent, const Vector2& anchor,
                              const Vector2& position, const Vector2& size, const std::string& text,
                              const std::string& color, float fontSize) {
    GameObject* object = Node(name, parent, anchor, position, size);
    // The panel is painted with raycasts on because it is the surface that receives the press; the
    // label above it takes none.
    Paint(*object, Look::ColorOf(color), true);
    auto* button = object->AddComponent<ButtonEffectLogic>();
    Label(*FullScreen("Label", object->transform()), text, fontSize, Look::ColorOf("ui.text"));
    return button;
}

// Builds shade, then card, then the card's contents, so each draws over the one before. Only the
// frame is made here; the popup component is added to the root afterwards, and WirePopup connects
// the two.
PopupFrame BuildPopupFrame(const std::string& name, Transform& parent, const Vector2& size, const std::string& title,
                           const Vector2& offset) {
    PopupFrame frame;
    frame.root = FullScreen(name, parent);
    // The shade catches touches, so nothing behind an open popup reacts.
    Backdrop(*FullScreen("Shade", frame.root->transform()), Look::ColorOf("ui.shade"), true);
    GameObject* card = Node("Main", frame.root->transform(), Vector2(0.5f), offset, size);
    Paint(*card, Look::ColorOf("ui.card"), true);
    // WirePopup looks this group up on the card, so it has to be added here.
    card->AddComponent<CanvasGroup>();
    frame.card = &card->transform();
    // The title gives up one close button's width on both sides, which keeps it centred and clear
    // of the button: a card 540 wide leaves 540 - 152 = 388.
    frame.title = LabelNode("Title", card->transform(), Vector2(0.5f, 1.0f), Vector2(0.0f, -55.0f),
                            Vector2(size.x - 2.0f * kCloseSize, 70.0f), title, 44.0f, Look::ColorOf("ui.ink"));
    // The offset is half the button plus a margin of 14, so 38 + 14 = 52 in from the top and right
    // edges.
    frame.close = PushButton("Close", card->transform(), Vector2(1.0f, 1.0f),
                             Vector2(-kCloseSize * 0.5f - 14.0f, -kCloseSize * 0.5f - 14.0f),
                             Vector2(kCloseSize, kCloseSize), "X", "ui.muted", 36.0f);
    frame.root->SetActive(false);
    return frame;
}

// The frame must come from BuildPopupFrame: its card is dereferenced unchecked, and the group on
// it becomes the popup's body.
void WirePopup(BasePopup& popup, const PopupFrame& frame) {
    popup.main = frame.card->gameObject().GetComponent<CanvasGroup>();
    popup.btnClose = frame.close;
}

Transform& GameCanvas() {
    // The canvas is recognised by its name alone, so nothing else in a scene may be called the
    // same.
    if (GameObject* existing = GameObject::Find(kGameCanvasName)) {
        return existing->transform();
    }
    return UI::CreateCanvas(kGameCanvasName, kPopupSortingOrder)->transform();
}

Transform& PopupCanvas() {
    Transform& canvas = GameCanvas();
    if (canvas.gameObject().GetComponent<ListPopupManager>() == nullptr) {
        canvas.gameObject().AddComponent<ListPopupManager>();
    }
    return canvas;
}

UIMenuButtons& MenuButtons() {
    GameObject& canvas = GameCanvas().gameObject();
    // Builders that each fill in a few buttons all get the same component, so their entries end up
    // together.
    if (auto* existing = canvas.GetComponent<UIMenuButtons>()) {
        return *existing;
    }
    return *canvas.AddComponent<UIMenuButtons>();
}

ButtonEffectLogic* SideButton(const std::string& name, Side side, int slot, const std::string& label,
                              const std::string& icon) {
    Transform& canvas = GameCanvas();
    const bool left = side == Side::Left;
    const Vector2 anchor(left ? 0.0f : 1.0f, 1.0f);
    // The horizontal margin is mirrored for the right column, and each slot sits 132 lower than
    // the last: slot 2 on the left is at (70, -236 - 264) = (70, -500) from the top-left corner.
    const Vector2 at(left ? kSideMargin : -kSideMargin, -kSideTop - kSideStep * static_cast<float>(slot));
    GameObject* object = Node(name, canvas, anchor, at, Vector2(kSideButtonSize, kSideButtonSize));
    // Ahead of the canvas's popups, so every popup draws over the side buttons whichever was built first.
    object->transform().SetAsFirstSibling();
    Paint(*object, Look::ColorOf("ui.panel"), true);
    auto* button = object->AddComponent<ButtonEffectLogic>();
    if (!icon.empty()) {
        Icon(*Node("Icon", object->transform(), Vector2(0.5f), Vector2(0.0f), Vector2(kSideIconSize)), icon);
    }
    // Anchored to the button's bottom edge and shifted 18 down, so the caption hangs at the foot
    // of the button instead of covering the icon.
    Text* caption = LabelNode("Caption", object->transform(), Vector2(0.5f, 0.0f), Vector2(0.0f, -18.0f),
                              Vector2(150.0f, 34.0f), label, 24.0f, Look::ColorOf("ui.text"));
    caption->SetShadow(Look::ColorOf("ui.textShadow"));
    return button;
}

}  // namespace UIKit
