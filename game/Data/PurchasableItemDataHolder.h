#pragma once
// The unlock progress of every skin or wing of a scene, in memory only: record i belongs to item id i. Views
// register for an item; a view's step request counts, unlocks the item when full and reaches every view of it.

#include "engine/core/Event.h"
#include "game/Data/SkinItemAdStats.h"

#include <memory>
#include <unordered_map>
#include <vector>

class IAdAmount;

class PurchasableItemDataHolder {
public:
    PurchasableItemDataHolder() = default;
    PurchasableItemDataHolder(const PurchasableItemDataHolder&) = delete;
    PurchasableItemDataHolder& operator=(const PurchasableItemDataHolder&) = delete;
    virtual ~PurchasableItemDataHolder() = default;

    // Appends the record of the next item id.
    void AddInit(SkinItemAdStats item) { m_items.push_back(item); }
    // Registers a view for its item: paid mode (`useMoney`) fills the record in one step, ad mode counts one
    // per step. Pushes the current progress to the view. A view whose item id has no record is refused.
    void AddItem(IAdAmount& adAmount, bool useMoney);
    // Empties every record's views and restarts every count at 0; the views' subscriptions go too, so a view
    // registered again afterwards is not subscribed twice.
    void ClearAllItems();

    virtual bool AlreadyUnlocked(int id);
    // The paid step: fills the record at once.
    virtual void UpdateIncreaseMoney(IAdAmount& adAmount);
    // The ad step: counts one.
    virtual void UpdateIncrease(IAdAmount& adAmount);
    // The item's record became full.
    virtual void OnAmountFull(IAdAmount& adAmount);

    std::vector<SkinItemAdStats> m_items;

protected:
    // The view's record, or null (logged) for an id outside the records.
    SkinItemAdStats* RecordOf(const IAdAmount& adAmount);
    // Sets a record full and shows it on its views, without unlocking anything.
    void AutoFill(int id);
    void Notify(const SkinItemAdStats& record);

private:
    struct Registration {
        ListenerToken increase = 0;
        ListenerToken destroyed = 0;
    };

    void OnItemDestroyed(IAdAmount& adAmount);

    // The views' subscriptions do nothing once the holder is gone (views may outlive it at scene end).
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
    // Every subscription this holder made on each view, oldest first.
    std::unordered_map<IAdAmount*, std::vector<Registration>> m_registrations;
};
