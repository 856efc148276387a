/*
 * Wires each menu button to its popup once, in Awake. A pair without a button is skipped, while a
 * button without a popup still gets a listener that does nothing.
 */
#include "game/UI/UIMenuButtons.h"

#include "utilities/UI/BasePopup.h"
#include "utilities/UI/ButtonEffectLogic.h"

#include <utility>

void UIMenuButtons::Awake() {
    const std::pair<Ref<ButtonEffectLogic>*, Ref<BasePopup>*> pairs[] = {{&m_skin, &m_skinPopup},
                                                                         {&m_shop, &m_shopPopup},
                                                                         {&m_inventory, &m_inventoryPopup},
                                                                         {&m_rewards, &m_rewardsPopup}};
    for (const auto& [button, popup] : pairs) {
        ButtonEffectLogic* pressed = button->get();
        if (pressed == nullptr) {
            continue;
        }
        // The listener keeps its own copy of the reference, so assigning another popup to the
        // member after Awake doesn't change what the button opens.
        const Ref<BasePopup> opened = *popup;
        pressed->onClick.AddListener(*this, [opened] {
            if (BasePopup* shown = opened.get()) {
                shown->Show();
            }
        });
    }
}
