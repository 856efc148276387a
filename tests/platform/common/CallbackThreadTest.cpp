#include "platform/common/CallbackThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// The thread waits for a late item while new ones arrive and grow its list: the wait must not keep reading the
// late item where the list held it before (AddressSanitizer reports that read).
TEST(CallbackThreadTest, ItemsPostedWhileTheThreadWaitsForALaterOneRunInTime) {
    CallbackThread thread("test");
    std::atomic<int> ran{0};
    std::atomic<bool> lateRan{false};
    thread.Post([&] { lateRan = true; }, 30.0);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    constexpr int kItems = 64;
    for (int i = 0; i < kItems; ++i) {
        thread.Post([&] { ++ran; }, 0.0);
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (ran < kItems && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(ran.load(), kItems);
    EXPECT_FALSE(lateRan.load());
    thread.Stop();
}

}  // namespace
