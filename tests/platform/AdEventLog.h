#pragma once
// What the game's ad wrapper does with ad events: notes whether they came off the main thread,
// and carries each to the main thread, where the test reads them in order.

#include "engine/core/MainThreadDispatcher.h"
#include "platform/ads/AdTypes.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

struct AdEventLog {
    std::mutex mutex;
    std::vector<std::string> events;
    std::atomic<bool> allOffMainThread{true};
    const std::thread::id mainThread = std::this_thread::get_id();

    void Note(const std::string& event) {
        if (std::this_thread::get_id() == mainThread) {
            allOffMainThread.store(false);
        }
        MainThreadDispatcher::Post([this, event] {
            const std::lock_guard lock{mutex};
            events.push_back(event);
        });
    }
    std::vector<std::string> Read() {
        const std::lock_guard lock{mutex};
        return events;
    }
    bool Has(const std::string& event) {
        const std::vector<std::string> seen = Read();
        return std::find(seen.begin(), seen.end(), event) != seen.end();
    }
    // Handlers that note every event of an ad under a short name ("paid 9000", "closed", ...).
    AdEvents Listen() {
        AdEvents listened;
        listened.onPaid = [this](const AdValue& value) { Note("paid " + std::to_string(value.valueMicros)); };
        listened.onImpressionRecorded = [this] { Note("impression"); };
        listened.onClicked = [this] { Note("clicked"); };
        listened.onFullScreenContentOpened = [this] { Note("opened"); };
        listened.onFullScreenContentClosed = [this] { Note("closed"); };
        listened.onFullScreenContentFailed = [this](const AdError& error) { Note("failed " + error.message); };
        listened.onBannerLoaded = [this] { Note("banner loaded"); };
        return listened;
    }
};
