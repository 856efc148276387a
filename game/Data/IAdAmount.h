#pragma once
// A view of one skin's or wing's unlock progress (a shop button, a zone in the world): it asks its item's
// holder for steps and shows the progress the holder pushes.

#include "engine/core/Event.h"

#include <string>

class IAdAmount {
public:
    virtual ~IAdAmount() = default;

    virtual std::string ItemName() const = 0;
    // The item's index in its list; selects the holder's record.
    virtual int ItemId() const = 0;
    // Raised by the view, with itself, to ask for one unlock step.
    virtual Event<IAdAmount&>& OnIncrease() = 0;
    // Part of the contract; nothing raises it.
    virtual Event<IAdAmount&>& OnReset() = 0;
    // Raised by the view, with itself, when it goes away or is about to show another item.
    virtual Event<IAdAmount&>& OnDestroyed() = 0;
    // The holder pushes the item's progress.
    virtual void OnUpdateAdAmount(int amount, int maxAmount) = 0;
    // Shop buttons answer true: their paid wing steps are logged.
    virtual bool IsShopButton() const { return false; }
};
