#pragma once
// A popup that shows a scrolling list of item buttons and a preview of the selected item.

#include "engine/core/Ref.h"
#include "utilities/UI/BasePopup.h"

class Image;
class Transform;
struct DisplayItem;

class ListDisplayPopup : public BasePopup {
public:
    Ref<Image> m_previewImage;
    // The list's buttons are created under it.
    Ref<Transform> m_contentTransform;

    // Builds the list: creates the buttons and loads their data.
    virtual void InitList() = 0;
    // Wires the popup's own buttons.
    virtual void InitButtons() = 0;
    // Shows `item` (none hides the preview); subclasses call this first and add their own text.
    virtual void DisplayData(const DisplayItem* item);
};
