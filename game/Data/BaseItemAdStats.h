#pragma once
// The unlock progress of one item: steps done and steps needed. The views that show it register with
// the item's holder.

class BaseItemAdStats {
public:
    BaseItemAdStats(int amount, int maxAmount) : Count(amount), MaxCount(maxAmount) {}
    virtual ~BaseItemAdStats() = default;

    int Count = 0;
    int MaxCount = 0;
};
