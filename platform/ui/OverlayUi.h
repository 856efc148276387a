#pragma once
// Builds the stand-ins' on-screen pieces (ad overlays, placeholder panels, dialogs) from engine UI.

#include "engine/math/Color.h"
#include "engine/math/Math.h"

#include <string>

class Button;
class GameObject;
class RectTransform;
class Text;
class Transform;

class OverlayUi {
public:
    // Above every canvas of the game: dialogs over ads, ads over everything else.
    static constexpr int kAdSortingOrder = 30000;
    static constexpr int kDialogSortingOrder = 30100;

    // A root canvas that survives scene loads.
    static GameObject& CreateCanvas(const std::string& name, int sortingOrder);
    // A rect filling its parent with a coloured image that catches the pointers falling on it.
    static GameObject& CreateBackdrop(const std::string& name, Transform& parent, const Color& color);
    // A rect placed at an anchor (its pivot there too), with a coloured image.
    static GameObject& CreatePanel(const std::string& name, Transform& parent, const Vector2& anchor,
                                   const Vector2& anchoredPosition, const Vector2& size, const Color& color);
    // A label filling its parent; it lets pointers through to what is under it.
    static Text& CreateLabel(const std::string& name, Transform& parent, const std::string& text, float fontSize);
    // A panel that is a button, with its label.
    static Button& CreateButton(const std::string& name, Transform& parent, const std::string& label,
                                const Vector2& anchor, const Vector2& anchoredPosition, const Vector2& size);
    static RectTransform& Rect(GameObject& object);
};
