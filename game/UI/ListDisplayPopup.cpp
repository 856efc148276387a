/*
 * Puts an item's icon into the preview image, or disables that image for a null item; without a
 * preview image it does nothing.
 */
#include "game/UI/ListDisplayPopup.h"

#include "engine/ui/Image.h"
#include "game/Data/DisplayItem.h"

void ListDisplayPopup::DisplayData(const DisplayItem* item) {
    if (!m_previewImage) {
        return;
    }
    if (item == nullptr) {
        m_previewImage->SetEnabled(false);
        return;
    }
    if (!m_previewImage->enabled()) {
        m_previewImage->SetEnabled(true);
    }
    m_previewImage->SetSprite(Sprite{item->m_displayIcon, 128, 128});
}
