#pragma once
// The unlock progress of one item: steps done, steps needed, and the views registered for it.

#include <vector>

class IAdAmount;

class BaseItemAdStats {
public:
    BaseItemAdStats(int amount, int maxAmount) : Count(amount), MaxCount(maxAmount) {}
    virtual ~BaseItemAdStats() = default;

    int Count = 0;
    int MaxCount = 0;
    // In registration order; the same view may be here more than once. Views unregister before they go.
    std::vector<IAdAmount*> m_items;
};
