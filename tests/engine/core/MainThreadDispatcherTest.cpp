/*
 * Exercises the static queue that carries work from other threads to the thread that calls Drain.
 * Drain runs what is queued at that moment in posting order and returns how many items it ran;
 * work posted meanwhile waits for the next call. The queue is shared by the whole process, so the
 * fixture empties it before and after each test.
 */
#include "engine/core/MainThreadDispatcher.h"

#include <atomic>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

class MainThreadDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override { MainThreadDispatcher::Clear(); }
    void TearDown() override { MainThreadDispatcher::Clear(); }
};

TEST_F(MainThreadDispatcherTest, RunsPostedWorkInOrderOnDrain) {
    std::vector<int> ran;
    MainThreadDispatcher::Post([&] { ran.push_back(1); });
    MainThreadDispatcher::Post([&] { ran.push_back(2); });
    MainThreadDispatcher::Post({});
    // Post ignores the empty function, so the count is 2 and not 3.
    EXPECT_EQ(MainThreadDispatcher::PendingCount(), 2u);
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(MainThreadDispatcher::Drain(), 2u);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(MainThreadDispatcher::Drain(), 0u);
}

TEST_F(MainThreadDispatcherTest, WorkPostedWhileDrainingWaitsForTheNextDrain) {
    int second = 0;
    MainThreadDispatcher::Post([&] { MainThreadDispatcher::Post([&] { ++second; }); });
    EXPECT_EQ(MainThreadDispatcher::Drain(), 1u);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(MainThreadDispatcher::PendingCount(), 1u);
    MainThreadDispatcher::Drain();
    EXPECT_EQ(second, 1);
}

TEST_F(MainThreadDispatcherTest, ClearDropsPendingWork) {
    bool ran = false;
    MainThreadDispatcher::Post([&] { ran = true; });
    MainThreadDispatcher::Clear();
    MainThreadDispatcher::Drain();
    EXPECT_FALSE(ran);
}

TEST_F(MainThreadDispatcherTest, AThrowingItemKeepsTheRestQueued) {
    std::vector<int> ran;
    MainThreadDispatcher::Post([&] { ran.push_back(1); });
    MainThreadDispatcher::Post([] { throw std::runtime_error("boom"); });
    MainThreadDispatcher::Post([&] { ran.push_back(3); });
    // The exception passes through Drain. The throwing item is used up, but the one after it stays
    // queued for the next call.
    EXPECT_THROW(MainThreadDispatcher::Drain(), std::runtime_error);
    EXPECT_EQ(ran, (std::vector<int>{1}));
    MainThreadDispatcher::Drain();
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
}

TEST_F(MainThreadDispatcherTest, PostsFromManyThreadsAllArriveOnTheMainThread) {
    constexpr int kThreads = 8;
    constexpr int kPerThread = 500;
    const std::thread::id mainThread = std::this_thread::get_id();
    // Atomic because it counts work that ran on a wrong thread; the plain variables below rely on
    // the draining thread alone running the items.
    std::atomic<int> offMain{0};
    int total = 0;
    std::vector<int> lastSeen(kThreads, -1);
    bool inOrder = true;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) {
                MainThreadDispatcher::Post([&, t, i] {
                    if (std::this_thread::get_id() != mainThread) {
                        ++offMain;
                    }
                    // Order is promised per posting thread only: item i has to follow i - 1 of the
                    // same t, and the initial -1 lets item 0 pass.
                    inOrder = inOrder && lastSeen[t] == i - 1;
                    lastSeen[t] = i;
                    ++total;
                });
            }
        });
    }
    // Drain while the threads post, as the frame loop would.
    while (total < kThreads * kPerThread) {
        MainThreadDispatcher::Drain();
        std::this_thread::yield();
    }
    // All 4000 items have run by now, but destroying a thread that is still joinable would end the
    // process.
    for (std::thread& thread : threads) {
        thread.join();
    }
    MainThreadDispatcher::Drain();
    EXPECT_EQ(total, kThreads * kPerThread);
    EXPECT_EQ(offMain.load(), 0);
    EXPECT_TRUE(inOrder);
}

}  // namespace
