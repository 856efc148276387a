#pragma once
// One button of a list popup: shows an item's icon and reports clicks with the item it shows at that moment.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class ButtonEffectLogic;
class Image;
struct DisplayItem;

class ListDisplayItemButton : public Component {
public:
    // Not owned: items belong to the scene's catalogues or to the lists that show them.
    const DisplayItem* m_displayItemData = nullptr;
    Ref<ButtonEffectLogic> m_selectButton;
    Ref<Image> m_displayImage;
    Event<const DisplayItem*> OnClickAction;

    // Shows `item` and adds the click listener; each call adds another, so a button is initialised once.
    virtual void InitButton(const DisplayItem* item);
    // Shows `item`; the icon shows exactly when there is one.
    virtual void SetButtonGraphic(const DisplayItem* item);
};
