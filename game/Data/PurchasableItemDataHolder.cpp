/*
 * Counts unlock steps for the items of a scene and shows the progress on their views. AddItem
 * subscribes to a view's increase event, whose handler raises the item's record, calls
 * OnAmountFull when it is full and then notifies the views of that item. A view's destroyed event
 * undoes one registration, and ClearAllItems undoes them all.
 */
#include "game/Data/PurchasableItemDataHolder.h"

#include "engine/core/Debug.h"
#include "game/Data/IAdAmount.h"

#include <algorithm>
#include <string>

// The result points into m_items, so a later AddInit may move the record; look it up again instead
// of keeping it.
SkinItemAdStats* PurchasableItemDataHolder::RecordOf(const IAdAmount& adAmount) {
    const int id = adAmount.ItemId();
    if (id < 0 || static_cast<size_t>(id) >= m_items.size()) {
        Debug::LogError("Unlock holder: item " + std::to_string(id) + " of '" + adAmount.ItemName() +
                        "' has no record (" + std::to_string(m_items.size()) + " items)");
        return nullptr;
    }
    return &m_items[static_cast<size_t>(id)];
}

void PurchasableItemDataHolder::AddItem(IAdAmount& adAmount, bool useMoney) {
    SkinItemAdStats* record = RecordOf(adAmount);
    if (record == nullptr) {
        return;
    }
    record->m_items.push_back(&adAmount);
    const std::weak_ptr<int> alive = m_alive;
    Registration registration;
    // Through the virtual slots, so a holder's own step rules run.
    registration.increase = adAmount.OnIncrease().AddListener([this, alive, useMoney](IAdAmount& view) {
        if (alive.expired()) {
            return;
        }
        if (useMoney) {
            UpdateIncreaseMoney(view);
        } else {
            UpdateIncrease(view);
        }
    });
    registration.destroyed = adAmount.OnDestroyed().AddListener([this, alive](IAdAmount& view) {
        if (!alive.expired()) {
            OnItemDestroyed(view);
        }
    });
    m_registrations[&adAmount].push_back(registration);
    adAmount.OnUpdateAdAmount(record->Count, record->MaxCount);
}

// A view added twice has two entries and two registrations; each call takes away one of each. The
// subscriptions are removed even when the record is not found.
void PurchasableItemDataHolder::OnItemDestroyed(IAdAmount& adAmount) {
    if (SkinItemAdStats* record = RecordOf(adAmount)) {
        auto& views = record->m_items;
        if (auto found = std::find(views.begin(), views.end(), &adAmount); found != views.end()) {
            views.erase(found);
        }
    }
    auto found = m_registrations.find(&adAmount);
    if (found == m_registrations.end() || found->second.empty()) {
        return;
    }
    // Copied out, because the erases below destroy the element that holds the tokens.
    const Registration registration = found->second.front();
    found->second.erase(found->second.begin());
    if (found->second.empty()) {
        m_registrations.erase(found);
    }
    adAmount.OnIncrease().RemoveListener(registration.increase);
    adAmount.OnDestroyed().RemoveListener(registration.destroyed);
}

// Maximums stay as they are, and the views are not told about the new count.
void PurchasableItemDataHolder::ClearAllItems() {
    for (SkinItemAdStats& record : m_items) {
        record.m_items.clear();
        record.Count = 0;
    }
    for (auto& [view, registrations] : m_registrations) {
        for (const Registration& registration : registrations) {
            view->OnIncrease().RemoveListener(registration.increase);
            view->OnDestroyed().RemoveListener(registration.destroyed);
        }
    }
    m_registrations.clear();
}

bool PurchasableItemDataHolder::AlreadyUnlocked(int /*id*/) { return true; }

void PurchasableItemDataHolder::UpdateIncreaseMoney(IAdAmount& adAmount) {
    SkinItemAdStats* record = RecordOf(adAmount);
    if (record == nullptr || record->Count >= record->MaxCount) {
        return;
    }
    record->Count = record->MaxCount;
    // Runs before the views are told, so a derived holder has already stored the unlock when they
    // refresh. From 1 of 3, one paid step gives 3 of 3.
    OnAmountFull(adAmount);
    Notify(*record);
}

void PurchasableItemDataHolder::UpdateIncrease(IAdAmount& adAmount) {
    SkinItemAdStats* record = RecordOf(adAmount);
    // Strictly past the maximum: an ad finished just after the unlock still counts once more.
    if (record == nullptr || record->Count > record->MaxCount) {
        return;
    }
    // With a maximum of 3, the steps count 1, 2, 3 and 4, and a fifth is ignored. OnAmountFull
    // runs at both 3 and 4, so an override must cope with a second call for the same item.
    ++record->Count;
    if (record->Count >= record->MaxCount) {
        OnAmountFull(adAmount);
    }
    Notify(*record);
}

void PurchasableItemDataHolder::OnAmountFull(IAdAmount& /*adAmount*/) {}

void PurchasableItemDataHolder::AutoFill(int id) {
    if (id < 0 || static_cast<size_t>(id) >= m_items.size()) {
        Debug::LogError("Unlock holder: no record to fill for item " + std::to_string(id));
        return;
    }
    SkinItemAdStats& record = m_items[static_cast<size_t>(id)];
    // OnAmountFull is left out on purpose of showing an item as full only; a later paid step finds
    // the record full and does nothing.
    record.Count = record.MaxCount;
    Notify(record);
}

void PurchasableItemDataHolder::Notify(const SkinItemAdStats& record) {
    // A view may unregister while it is told (a zone hiding itself): tell the ones registered now.
    const std::vector<IAdAmount*> views = record.m_items;
    for (IAdAmount* view : views) {
        view->OnUpdateAdAmount(record.Count, record.MaxCount);
    }
}
