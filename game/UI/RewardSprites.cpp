#include "game/UI/RewardSprites.h"

#include "game/Data/PetItem.h"
#include "game/Data/SO_PetItemDataV2.h"
#include "game/Data/VezezIvuDido_DataController.h"

namespace {
constexpr int kSpriteSide = 128;
}

namespace RewardSprites {
Sprite Of(RewardType type, const std::string& typeSprite, int petId) {
    if (type == RewardType::PET) {
        const VezezIvuDido_DataController* data = VezezIvuDido_DataController::Instance.get();
        if (data && data->m_petData && petId >= 0 && petId < static_cast<int>(data->m_petData->m_petItems.size())) {
            return Sprite{data->m_petData->m_petItems[static_cast<size_t>(petId)].m_displayIcon, kSpriteSide,
                          kSpriteSide};
        }
    }
    return Sprite{typeSprite, kSpriteSide, kSpriteSide};
}
}  // namespace RewardSprites
