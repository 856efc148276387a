/*
 * Formats the price onto the label and passes a finished unlock on as the stand's egg index.
 */
#include "game/Eggs/EggPurchasableZone.h"

#include "engine/ui/Text.h"
#include "game/MoneyCalculation/MoneyUIView.h"

void EggPurchasableZone::SetPrice(int64_t price) {
    MoneyUIView::UpdateMoney(static_cast<double>(price), m_text.get(), true);
}

void EggPurchasableZone::UnlockDone() { OnUnlockDone.Invoke(m_petData); }
