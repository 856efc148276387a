/*
 * Adds the wing-specific steps to the shared unlock holder: a money purchase is logged before the
 * base class handles it, and a full amount marks the wing owned through the data service.
 */
#include "game/Data/WingItemDataHolder.h"

#include "game/Data/IAdAmount.h"
#include "game/Data/UnlockCelebration.h"
#include "game/Data/VezezIvuDido_DataController.h"
#include "game/GameManager.h"
#include "services/analytics/TrackingEvent.h"
#include "utilities/Data/Consts.h"

#include <string>

void WingItemDataHolder::UpdateIncreaseMoney(IAdAmount& adAmount) {
    const SkinItemAdStats* record = RecordOf(adAmount);
    // An unknown view or a record already full returns before the log, so pressing a full item
    // counts no purchase.
    if (record == nullptr || record->Count >= record->MaxCount) {
        return;
    }
    if (adAmount.IsShopButton()) {
        const GameManager* manager = GameManager::Instance.get();
        // Without a game manager the event takes the wing name, as in minigame 0.
        const bool wings = manager == nullptr || manager->miniGameIndex == 0;
        TrackingEvent::LogFirebase(std::string("climb_buy_") + (wings ? Consts::wing : Consts::boat) + "_with_money_" +
                                   std::to_string(adAmount.ItemId()));
    }
    PurchasableItemDataHolder::UpdateIncreaseMoney(adAmount);
}

void WingItemDataHolder::OnAmountFull(IAdAmount& adAmount) {
    if (VezezIvuDido_DataController* data = VezezIvuDido_DataController::Instance.get()) {
        data->SetWingUnlock(adAmount.ItemId());
    }
    UnlockCelebration::Play();
}
