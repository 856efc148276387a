#include "engine/core/Event.h"

#include <gtest/gtest.h>

#include <vector>

TEST(EventTest, ListenersRunInOrderOverASnapshot) {
    Event<int> event;
    std::vector<int> calls;
    ListenerToken second = 0;
    event.AddListener([&](int v) {
        calls.push_back(v);
        event.AddListener([&](int w) { calls.push_back(100 + w); });  // from the next invoke on
        event.RemoveListener(second);                                // still called this time
    });
    second = event.AddListener([&](int v) { calls.push_back(v * 10); });
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<int>{1, 10}));
    calls.clear();
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<int>{2, 102}));
}

TEST(EventTest, RemoveByTokenAndInvokeWithoutListeners) {
    Event<> event;
    event.Invoke();
    int count = 0;
    const ListenerToken token = event.AddListener([&] { ++count; });
    EXPECT_TRUE(event.HasListeners());
    EXPECT_TRUE(event.RemoveListener(token));
    EXPECT_FALSE(event.RemoveListener(token));
    event.Invoke();
    EXPECT_EQ(count, 0);
}
