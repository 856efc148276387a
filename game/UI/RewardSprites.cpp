/*
 * Chooses a reward's picture, always 128 by 128 pixels.
 */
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
        // A missing controller, a missing catalogue or a null from At all end in the fallback
        // below, so a pet is then shown with its kind's sprite.
        if (const PetItem* pet = data && data->m_petData ? data->m_petData->At(petId) : nullptr) {
            return Sprite{pet->m_displayIcon, kSpriteSide, kSpriteSide};
        }
    }
    return Sprite{typeSprite, kSpriteSide, kSpriteSide};
}
}  // namespace RewardSprites
