/*
 * Assembles canvases, coloured rectangles, labels and buttons from engine UI objects. Child pieces
 * are created under the given parent and returned by reference; CreateButton builds on CreatePanel
 * and CreateLabel, and the layout steps go through Rect.
 */
#include "platform/ui/OverlayUi.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"

namespace {
const Color kButtonColor{0.16f, 0.45f, 0.86f, 1.0f};
}

GameObject& OverlayUi::CreateCanvas(const std::string& name, int sortingOrder) {
    GameObject* canvas = UI::CreateCanvas(name, sortingOrder);
    DontDestroyOnLoad(canvas);
    return *canvas;
}

GameObject& OverlayUi::CreateBackdrop(const std::string& name, Transform& parent, const Color& color) {
    GameObject* object = UI::CreateObject(name, &parent);
    Rect(*object).Stretch();
    object->AddComponent<Image>()->SetColor(color);
    return *object;
}

GameObject& OverlayUi::CreatePanel(const std::string& name, Transform& parent, const Vector2& anchor,
                                   const Vector2& anchoredPosition, const Vector2& size, const Color& color) {
    GameObject* object = UI::CreateObject(name, &parent);
    RectTransform& rect = Rect(*object);
    rect.Place(anchor, anchoredPosition, size);
    // With the pivot on the anchor, the offset is measured from the matching point of the panel:
    // (0.5, 0.5) places its centre, (1, 1) a corner.
    rect.SetPivot(anchor);
    object->AddComponent<Image>()->SetColor(color);
    return *object;
}

Text& OverlayUi::CreateLabel(const std::string& name, Transform& parent, const std::string& text, float fontSize) {
    GameObject* object = UI::CreateObject(name, &parent);
    Rect(*object).Stretch(Vector2(12.0f), Vector2(12.0f));
    Text* label = object->AddComponent<Text>();
    // Shown as written: the texts come from outside the game and carry no markup.
    label->SetRichText(false);
    label->SetText(text);
    label->SetFontSize(fontSize);
    // The label covers its parent, so as a raycast target it could take the pointer meant for the
    // button beneath.
    label->SetRaycastTarget(false);
    return *label;
}

Button& OverlayUi::CreateButton(const std::string& name, Transform& parent, const std::string& label,
                                const Vector2& anchor, const Vector2& anchoredPosition, const Vector2& size) {
    // The panel supplies the button's background, and the label becomes its child, named after it:
    // "Ok" gets "OkLabel".
    GameObject& object = CreatePanel(name, parent, anchor, anchoredPosition, size, kButtonColor);
    CreateLabel(name + "Label", object.transform(), label, 30.0f);
    return *object.AddComponent<Button>();
}

// The reference form of dynamic_cast throws std::bad_cast when the object has a plain Transform,
// so pass only objects that carry a RectTransform.
RectTransform& OverlayUi::Rect(GameObject& object) { return dynamic_cast<RectTransform&>(object.transform()); }
