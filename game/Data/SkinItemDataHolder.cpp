/*
 * Stores a skin as owned when its record becomes full, then plays the celebration. The celebration
 * does not depend on the data controller: without one nothing is stored, but it still plays.
 */
#include "game/Data/SkinItemDataHolder.h"

#include "game/Data/IAdAmount.h"
#include "game/Data/UnlockCelebration.h"
#include "game/Data/VezezIvuDido_DataController.h"

void SkinItemDataHolder::UpdateIncreaseMoney(IAdAmount& adAmount) {
    const SkinItemAdStats* record = RecordOf(adAmount);
    if (record != nullptr && record->Count < record->MaxCount) {
        PurchasableItemDataHolder::UpdateIncreaseMoney(adAmount);
    }
}

void SkinItemDataHolder::OnAmountFull(IAdAmount& adAmount) {
    if (VezezIvuDido_DataController* data = VezezIvuDido_DataController::Instance.get()) {
        data->SetSkinUnlock(adAmount.ItemId());
    }
    UnlockCelebration::Play();
}
