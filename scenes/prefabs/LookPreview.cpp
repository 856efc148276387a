/*
 * Dresses the player once at start through the setter singleton, wing first and then skin, and
 * does nothing without a setter.
 */
#include "scenes/prefabs/LookPreview.h"

#include "game/Data/VezezIvuDido_DataController.h"
#include "game/SkinsAndWings/PlayerDataSetter.h"

void LookPreview::Start() {
    PlayerDataSetter* setter = PlayerDataSetter::Instance.get();
    if (!setter) {
        return;
    }
    if (m_wing >= 0) {
        setter->AssignPlayerWings(m_wing);
    }
    const VezezIvuDido_DataController* data = VezezIvuDido_DataController::Instance.get();
    // With 5 items, index 5 is already out of range and leaves the model alone.
    if (m_skin >= 0 && data && data->m_skinData && m_skin < static_cast<int>(data->m_skinData->m_shopItemData.size())) {
        setter->AssignPlayerModel(data->m_skinData->m_shopItemData[static_cast<size_t>(m_skin)]);
    }
}
