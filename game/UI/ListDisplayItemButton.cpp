#include "game/UI/ListDisplayItemButton.h"

#include "engine/ui/Image.h"
#include "game/Data/DisplayItem.h"
#include "utilities/UI/ButtonEffectLogic.h"

void ListDisplayItemButton::InitButton(const DisplayItem* item) {
    SetButtonGraphic(item);
    if (m_selectButton) {
        // The item shown at click time, not the one given here: the button's item can be replaced later.
        m_selectButton->onClick.AddListener(*this, [this] { OnClickAction.Invoke(m_displayItemData); });
    }
}

void ListDisplayItemButton::SetButtonGraphic(const DisplayItem* item) {
    m_displayItemData = item;
    if (!m_displayImage) {
        return;
    }
    if (item != nullptr) {
        m_displayImage->SetSprite(Sprite{item->m_displayIcon, 128, 128});
    }
    m_displayImage->SetEnabled(item != nullptr);
}
