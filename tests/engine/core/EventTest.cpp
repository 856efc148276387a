/*
 * Checks how an event calls its listeners while the list changes under it, and how calls tied to
 * an Object stop once that object is gone. Invoke keeps to a snapshot for additions and token
 * removals, yet still skips a listener whose owner died during the same call. WhileAlive gives a
 * single callable the same tie to an owner, outside an event.
 */
#include "engine/core/Event.h"
#include "engine/core/WhileAlive.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

TEST(EventTest, ListenersRunInOrderOverASnapshot) {
    Event<int> event;
    std::vector<int> calls;
    ListenerToken second = 0;
    event.AddListener([&](int v) {
        calls.push_back(v);
        event.AddListener([&](int w) { calls.push_back(100 + w); });  // from the next invoke on
        event.RemoveListener(second);                                 // still called this time
    });
    second = event.AddListener([&](int v) { calls.push_back(v * 10); });
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<int>{1, 10}));
    calls.clear();
    event.Invoke(2);
    // 102 comes from the listener added during the first invoke; the one added during this invoke
    // waits again, and the removed one no longer adds its 20.
    EXPECT_EQ(calls, (std::vector<int>{2, 102}));
}

TEST(EventTest, RemoveByTokenAndInvokeWithoutListeners) {
    Event<> event;
    event.Invoke();
    int count = 0;
    const ListenerToken token = event.AddListener([&] { ++count; });
    EXPECT_TRUE(event.HasListeners());
    EXPECT_TRUE(event.RemoveListener(token));
    // A used token matches nothing any more, so the second removal reports false.
    EXPECT_FALSE(event.RemoveListener(token));
    event.Invoke();
    EXPECT_EQ(count, 0);
}

TEST(EventTest, OwnedListenersDropThemselvesWhenTheOwnerIsDestroyed) {
    Event<int> event;
    std::vector<int> calls;
    auto owner = std::make_unique<Object>("Owner");
    event.AddListener(*owner, [&](int v) { calls.push_back(v); });
    event.AddListener([&](int v) { calls.push_back(v * 10); });
    event.Invoke(1);
    EXPECT_EQ(event.ListenerCount(), 2u);

    owner.reset();
    EXPECT_EQ(event.ListenerCount(), 1u);
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<int>{1, 10, 20}));
}

TEST(EventTest, AnOwnerDestroyedDuringTheCallIsNotCalledAfter) {
    Event<> event;
    auto owner = std::make_unique<Object>("Owner");
    int ownedCalls = 0;
    event.AddListener([&] { owner.reset(); });
    event.AddListener(*owner, [&] { ++ownedCalls; });
    event.Invoke();
    EXPECT_EQ(ownedCalls, 0);
    EXPECT_EQ(event.ListenerCount(), 1u);
}

TEST(WhileAliveTest, RunsWhileTheOwnerLivesAndAnswersDefaultAfter) {
    auto owner = std::make_unique<Object>("Owner");
    int calls = 0;
    const auto answer = WhileAlive(*owner, [&](int v) { return v + ++calls; });
    const auto act = WhileAlive(*owner, [&] { ++calls; });
    EXPECT_EQ(answer(10), 11);
    act();
    owner.reset();
    // With the owner gone the callable answers int's default, 0, and its body doesn't run, so
    // calls stays at 2.
    EXPECT_EQ(answer(10), 0);
    act();
    EXPECT_EQ(calls, 2);
}
