/*
 * Checks how an unlock holder counts ad steps or payments per item and reports progress to the
 * views registered for it. A view raises its increase event, the holder updates the record at the
 * view's item id, pushes the new count to the views of that record and calls OnAmountFull once the
 * maximum is reached. Records have to be added with AddInit before views are registered, and both
 * sides must cope with the other one going first.
 */
#include "game/Data/IAdAmount.h"
#include "game/Data/PurchasableItemDataHolder.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// A view that records every progress push.
class View : public IAdAmount {
public:
    explicit View(int id) : m_id(id) {}
    std::string ItemName() const override { return "item " + std::to_string(m_id); }
    int ItemId() const override { return m_id; }
    Event<IAdAmount&>& OnIncrease() override { return m_increase; }
    Event<IAdAmount&>& OnReset() override { return m_reset; }
    Event<IAdAmount&>& OnDestroyed() override { return m_destroyed; }
    void OnUpdateAdAmount(int amount, int maxAmount) override { pushes.emplace_back(amount, maxAmount); }

    void Step() { m_increase.Invoke(*this); }
    // Announces the view's end without destroying it, so a test can go on stepping it and see
    // whether the holder still listens.
    void Leave() { m_destroyed.Invoke(*this); }

    std::vector<std::pair<int, int>> pushes;
    int m_id;

private:
    Event<IAdAmount&> m_increase;
    Event<IAdAmount&> m_reset;
    Event<IAdAmount&> m_destroyed;
};

// Counts the unlock reactions.
class CountingHolder : public PurchasableItemDataHolder {
public:
    void OnAmountFull(IAdAmount& /*view*/) override { ++unlocks; }
    int unlocks = 0;
};

using Pushes = std::vector<std::pair<int, int>>;

class UnlockHolderTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The order of AddInit sets the ids: item 0 needs no ads and item 1 needs three.
        holder.AddInit(SkinItemAdStats(0, 0));
        holder.AddInit(SkinItemAdStats(0, 3));
    }
    CountingHolder holder;
};

// Registration pushes 0 of 3 first. The third step reaches the maximum and unlocks, the fourth
// goes to 4 and unlocks again, and the fifth changes nothing, which makes two unlock calls from
// five steps.
TEST_F(UnlockHolderTest, AdStepsCountToTheUnlockAndOnceMoreAfterIt) {
    View view(1);
    holder.AddItem(view, false);
    for (int i = 0; i < 5; ++i) {
        view.Step();
    }
    EXPECT_EQ(view.pushes, (Pushes{{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}}));
    EXPECT_EQ(holder.unlocks, 2);
}

// Both views share the record of item 1. The step from one fills it from 0 to 3 and is pushed to
// both; the step from the other then finds it full, so there is no second push or unlock.
TEST_F(UnlockHolderTest, APaidStepFillsAtOnceAndOnlyOnce) {
    View shop(1);
    View zone(1);
    holder.AddItem(shop, true);
    holder.AddItem(zone, true);
    zone.Step();
    shop.Step();
    EXPECT_EQ(shop.pushes, (Pushes{{0, 3}, {3, 3}}));
    EXPECT_EQ(zone.pushes, (Pushes{{0, 3}, {3, 3}}));
    EXPECT_EQ(holder.unlocks, 1);
}

// With a maximum of 0 the count is full from the start, so a paid step has nothing to fill and no
// unlock follows. An ad step still raises the count to 1, past the maximum, and that triggers the
// unlock.
TEST_F(UnlockHolderTest, AnItemOfNoAdsIsFullAtOnceButOnlyAnAdStepUnlocksIt) {
    View paid(0);
    View watched(0);
    holder.AddItem(paid, true);
    paid.Step();
    EXPECT_EQ(holder.unlocks, 0);
    holder.AddItem(watched, false);
    watched.Step();
    EXPECT_EQ(holder.unlocks, 1);
    EXPECT_EQ(watched.pushes.back(), std::make_pair(1, 0));
}

TEST_F(UnlockHolderTest, AViewThatLeavesHearsNothingMoreAndNoLongerCounts) {
    View shop(1);
    View zone(1);
    holder.AddItem(shop, false);
    holder.AddItem(zone, false);
    zone.Leave();
    // The view can still raise its event after leaving. The count staying at 0 shows that the
    // holder has dropped its subscription.
    zone.Step();
    EXPECT_EQ(holder.m_items[1].Count, 0);
    shop.Step();
    EXPECT_EQ(zone.pushes, (Pushes{{0, 3}}));
    EXPECT_EQ(shop.pushes, (Pushes{{0, 3}, {1, 3}}));

    // Registered twice, one leave takes both registrations.
    View twice(1);
    holder.AddItem(twice, false);
    holder.AddItem(twice, false);
    twice.Leave();
    twice.Step();
    // The 1 is from the shop's earlier step. A registration left over from the double add would
    // have raised it to 2.
    EXPECT_EQ(holder.m_items[1].Count, 1);
    EXPECT_TRUE(holder.m_items[1].m_items.size() == 1u && holder.m_items[1].m_items[0] == &shop);
}

// Clearing zeroes the counts but keeps the records, so the same view can register again. If the
// old subscription had survived, one step would count twice and give 2.
TEST_F(UnlockHolderTest, ClearingRestartsCountsAndLeavesNoViewSubscribedTwice) {
    View view(1);
    holder.AddItem(view, false);
    view.Step();
    holder.ClearAllItems();
    EXPECT_EQ(holder.m_items[1].Count, 0);
    holder.AddItem(view, false);
    view.Step();
    EXPECT_EQ(holder.m_items[1].Count, 1);
}

TEST_F(UnlockHolderTest, AnItemWithoutARecordIsRefusedWithALogLine) {
    View stray(7);
    holder.AddItem(stray, false);
    stray.Step();
    EXPECT_TRUE(stray.pushes.empty());
    EXPECT_TRUE(Logged("item 7"));
}

// The holder is destroyed at the end of the inner block while the view lives on. Its subscriptions
// must end with it, or the two events raised afterwards would call into a destroyed object.
TEST_F(UnlockHolderTest, ViewsOutlivingTheirHolderStayHarmless) {
    View view(1);
    {
        auto shortLived = std::make_unique<CountingHolder>();
        shortLived->AddInit(SkinItemAdStats(0, 1));
        shortLived->AddInit(SkinItemAdStats(0, 1));
        shortLived->AddItem(view, false);
    }
    view.Step();
    view.Leave();
    EXPECT_EQ(view.pushes, (Pushes{{0, 1}}));
}

}  // namespace
