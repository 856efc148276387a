#pragma once
// A world zone that shows one item whose unlock progresses in steps: a view of the item's progress that hides
// when the item is full, with a ring marking the item's tier.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/Data/IAdAmount.h"
#include "game/PurchasableZone/BasePurchasableZone.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class GameObject;
class Mesh;
class MeshFilter;

class BaseAdZone : public BasePurchasableZone, public IAdAmount {
public:
    // The ring effects around the zone, one per tier.
    std::vector<Ref<GameObject>> m_ringParticles;
    // The ring shown; -1 for none.
    int m_currentRing = -1;
    // Draws the item above the zone; the scene says which model each item id has.
    Ref<MeshFilter> m_meshFilter;
    std::function<std::shared_ptr<const Mesh>(int id)> m_modelOf;

    std::string ItemName() const override { return m_itemName; }
    virtual void SetItemName(std::string name) { m_itemName = std::move(name); }
    int ItemId() const override { return m_itemId; }
    virtual void SetItemId(int id) { m_itemId = id; }
    Event<IAdAmount&>& OnIncrease() final { return m_onIncrease; }
    Event<IAdAmount&>& OnReset() final { return m_onReset; }
    Event<IAdAmount&>& OnDestroyed() final { return m_onDestroy; }

    // Shows ring `id` alone; the ring already shown stays as it is.
    virtual void SetRing(int id);
    // One unlock step.
    virtual void TryUnlock();
    // The item is owned: the zone hides (it stays registered with its holder).
    virtual void Unlocked();
    void OnUpdateAdAmount(int amount, int maxAmount) override;

    void UnlockDone() override { TryUnlock(); }
    void OnDestroy() override;

protected:
    // Puts the model of item `id` on the zone.
    void ShowModel(int id);
    // The holder drops this zone's registrations.
    void RaiseDestroyed() { m_onDestroy.Invoke(*this); }

private:
    std::string m_itemName;
    int m_itemId = 0;
    Event<IAdAmount&> m_onIncrease;
    Event<IAdAmount&> m_onReset;
    Event<IAdAmount&> m_onDestroy;
};
