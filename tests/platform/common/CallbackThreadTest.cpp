#include "platform/common/CallbackThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// The thread sleeps until its earliest item is due; posts meanwhile grow (and move) the queue
// under it, and each must still run, the later item never early.
TEST(CallbackThreadTest, PostsWhileTheThreadWaitsForALaterItemAllRun) {
    std::atomic<int> ran{0};
    std::atomic<bool> lateRan{false};
    {
        CallbackThread thread("test");
        thread.Post([&] { lateRan = true; }, 30.0);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the thread is now waiting on it
        for (int i = 0; i < 200; ++i) {
            thread.Post([&] { ++ran; }, 0.0);
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (ran.load() < 200 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        thread.Stop();
    }
    EXPECT_EQ(ran.load(), 200);
    EXPECT_FALSE(lateRan.load());
}

}  // namespace
