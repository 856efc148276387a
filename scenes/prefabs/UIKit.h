#pragma once
// The pieces every screen of the game is built from, in the game's UI style: rect nodes, rounded panels,
// labels, push buttons, the popup frame, and the in-game canvas with its two columns of side buttons.

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/ui/Text.h"

#include <string>

class BasePopup;
class ButtonEffectLogic;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Transform;
class UIMenuButtons;

namespace UIKit {

// Popups draw over the HUD (sort order 0) and under the notices and loading panels.
constexpr int kPopupSortingOrder = 10;

RectTransform& Rect(GameObject& object);
// A UI object under `parent` anchored at `anchor` (0..1 of the parent), offset by `position`, `size` big.
GameObject* Node(const std::string& name, Transform& parent, const Vector2& anchor, const Vector2& position,
                 const Vector2& size);
// A UI object filling its parent.
GameObject* FullScreen(const std::string& name, Transform& parent);
// A rounded panel colour on `object`.
Image* Paint(GameObject& object, const Color& color, bool raycast = false);
// A square full-screen colour (it meets the screen's edges).
Image* Backdrop(GameObject& object, const Color& color, bool raycast = false);
// A sprite from assets/sprites on `object`.
Image* Icon(GameObject& object, const std::string& sprite);
Text* Label(GameObject& object, const std::string& text, float size, const Color& color,
            TextAnchor alignment = TextAnchor::MiddleCenter);
Text* LabelNode(const std::string& name, Transform& parent, const Vector2& anchor, const Vector2& position,
                const Vector2& size, const std::string& text, float fontSize, const Color& color,
                TextAnchor alignment = TextAnchor::MiddleCenter);
// A rounded, pressable button with a white label; `color` is a look colour name ("ui.accent" by default).
ButtonEffectLogic* PushButton(const std::string& name, Transform& parent, const Vector2& anchor,
                              const Vector2& position, const Vector2& size, const std::string& text,
                              const std::string& color = "ui.accent", float fontSize = 34.0f);

// What BuildPopup made: the popup's object (hidden), its card and its title.
struct PopupFrame {
    GameObject* root = nullptr;
    // The rounded card, the popup's `main`: build the popup's content under it.
    Transform* card = nullptr;
    Text* title = nullptr;
    ButtonEffectLogic* close = nullptr;
};

// A popup in the game's style under `parent`: a shade over the screen, a `size` card in the middle (offset by
// `offset`) with `title` at its top and a close button at its top right. Adds the popup component T, wires its
// body and close button and leaves the popup hidden, as popups start.
PopupFrame BuildPopupFrame(const std::string& name, Transform& parent, const Vector2& size, const std::string& title,
                           const Vector2& offset = Vector2(0.0f));
void WirePopup(BasePopup& popup, const PopupFrame& frame);
template <class T>
T* BuildPopup(const std::string& name, Transform& parent, const Vector2& size, const std::string& title,
              PopupFrame* frameOut = nullptr, const Vector2& offset = Vector2(0.0f)) {
    PopupFrame frame = BuildPopupFrame(name, parent, size, title, offset);
    T* popup = frame.root->template AddComponent<T>();
    WirePopup(*popup, frame);
    if (frameOut != nullptr) {
        *frameOut = frame;
    }
    return popup;
}

// Which column of side buttons on the in-game canvas.
enum class Side { Left, Right };

// The in-game canvas a minigame scene's popups and side buttons live on (made on first use in each scene;
// sort order kPopupSortingOrder).
Transform& GameCanvas();
// The in-game canvas with the popup manager that keeps one of its popups open at a time (added on first call).
Transform& PopupCanvas();
// The in-game canvas's menu buttons, the one place its shop, pet bag and timed-rewards side buttons are tied to
// their popups (added on first call). Fill it before the scene's build ends: it wires what it holds as it wakes.
UIMenuButtons& MenuButtons();
// A round side button with a label under it in slot `slot` of a column (0 at the top, under the counters).
// Slots in use: left 0 settings, 1 timed rewards, 2 lucky spin, 3 free rewards; right 0 pet bag, 1 skin shop,
// 2 wing shop, 3 teleport.
ButtonEffectLogic* SideButton(const std::string& name, Side side, int slot, const std::string& label,
                              const std::string& icon = "");

}  // namespace UIKit
