/*
 * Lists the wings of the catalogue as shop buttons and fills the details area for the wing on
 * display. InitList runs the base set-up, takes the catalogue from the data controller, makes one
 * button per wing and ends by displaying the equipped one. DisplayData then shows or hides the
 * details area and writes the speed and the coloured name. Unlock, selection and equipping are
 * left to the controller, so this class keeps no progress of its own.
 */
#include "game/UI/WingShopListDisplayPopup.h"

#include "engine/core/Debug.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnimator.h"
#include "game/Data/SO_WingShopData.h"
#include "game/Data/VezezIvuDido_DataController.h"
#include "game/MoneyCalculation/MoneyUIView.h"
#include "game/UI/PurchasableItemButton.h"
#include "utilities/DebugLogger.h"

#include <string>

const std::array<Color, 3> WingShopListDisplayPopup::m_colrs = {
    Color(1.0f, 1.0f, 1.0f, 1.0f),
    Color(0.9607843f, 0.7490196f, 0.011764706f, 1.0f),
    Color(0.0f, 1.0f, 1.0f, 1.0f),
};

namespace {
constexpr int kRainbowAfterId = 15;
constexpr int kTiers = 4;
// The speed bonus as the details area shows it: a bonus of 0.8 reads 23.
constexpr float kSpeedTextScale = 23.0f;
constexpr float kSpeedTextUnit = 0.8f;
}  // namespace

void WingShopListDisplayPopup::InitList() {
    ShopListDisplayPopup::InitList();
    VezezIvuDido_DataController* state = State();
    m_shopItemDataSO = state ? state->m_wingShopData : nullptr;
    // Covers a missing controller as well as a missing catalogue, so past this check state is not
    // null and the loop uses it unchecked.
    if (!m_shopItemDataSO) {
        Debug::LogError(gameObject().name() + ": no wing catalogue to list");
        DisplayData(nullptr);
        return;
    }
    const auto& wings = m_shopItemDataSO->m_wingShopItemData;
    for (size_t i = 0; i < wings.size(); ++i) {
        PurchasableItemButton* button = CreateButton();
        if (button == nullptr) {
            return;
        }
        SetupButton(*button, wings[i], static_cast<int>(i));
        state->AssignWingAdAmount(*button, true);
    }
    // A negative index, or one past the end of the catalogue, counts as no wing equipped and
    // leaves the details area hidden.
    const int current = VezezIvuDido_DataController::UserCurrentWing();
    const bool equipped = current >= 0 && static_cast<size_t>(current) < wings.size();
    DisplayData(equipped ? &wings[static_cast<size_t>(current)] : nullptr);
}

void WingShopListDisplayPopup::DisplayData(const DisplayItem* item) {
    // Null for a null item and also for an item that is not a wing; the base still gets the item
    // as passed.
    const auto* wing = dynamic_cast<const WingDisplayData*>(item);
    if (m_infoZone && m_infoZone->activeSelf() != (wing != nullptr)) {
        m_infoZone->SetActive(wing != nullptr);
    }
    ShopListDisplayPopup::DisplayData(item);
    if (wing == nullptr) {
        return;
    }
    const float speedText = wing->m_climbSpeed * kSpeedTextScale / kSpeedTextUnit;
    MoneyUIView::UpdateMoney(speedText, m_plusSpeed.get(), true);
    const VezezIvuDido_DataController* state = State();
    const int id = state ? state->GetWingId(*wing) : -1;
    // The id picks the name's style: 4 gives 4 % 4 = 0, white; 5 gold; 6 cyan; 7 gives 3, the
    // rainbow tag, as does each id from 16 up. An unknown wing has id -1, and since -1 % 4 is -1
    // it meets neither branch.
    if (id > kRainbowAfterId || id % kTiers == kTiers - 1) {
        if (m_textAnim) {
            m_textAnim->SetText("<rainb>" + wing->m_itemName + "</rainb>");
        }
    } else if (m_name && id >= 0) {
        m_name->SetColor(m_colrs[static_cast<size_t>(id % kTiers)]);
        m_name->SetText(wing->m_itemName);
    }
}

void WingShopListDisplayPopup::SetCurrentItem() {
    if (VezezIvuDido_DataController* state = State(); state && m_currentDisplay) {
        state->SetCurrentWing(*m_currentDisplay);
    }
}

bool WingShopListDisplayPopup::IsItemUnlocked(const ShopItem& shopItem) {
    const VezezIvuDido_DataController* state = State();
    return state != nullptr && state->IsWingUnlocked(shopItem);
}

bool WingShopListDisplayPopup::IsItemSelected(const ShopItem& shopItem) {
    const VezezIvuDido_DataController* state = State();
    const bool selected = state != nullptr && state->IsWingSelected(shopItem);
    DebugLogger::Log(*this, selected ? "wing selected" : "wing not selected");
    return selected;
}
