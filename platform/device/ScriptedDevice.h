/*
 * One object stands in for three services, so a test can make calls through the interfaces and
 * then read back what happened. Requests only change members here; nothing reaches a launcher or a
 * motor. Reachability alone is atomic: the records have no lock, so calls and reads of them belong
 * on one thread.
 */
#pragma once
// The phone's system for tests: reachability as set, and a record of vibrations, opened
// addresses (refusing what the desktop refuses) and Wi-Fi settings requests.

#include "platform/device/INetworkReachability.h"
#include "platform/device/ISystemOpener.h"
#include "platform/device/IVibrator.h"

#include <atomic>
#include <vector>

class ScriptedDevice : public INetworkReachability, public IVibrator, public ISystemOpener {
public:
    void SetReachability(NetworkReachability reachability) { m_reachability.store(reachability); }
    NetworkReachability internetReachability() const override { return m_reachability.load(); }

    bool HasVibrator() const override { return true; }
    // Zero and negative durations are recorded too, unlike in DesktopDevice.
    void Vibrate(int64_t milliseconds) override { m_vibrations.push_back(milliseconds); }
    void Cancel() override { ++m_cancels; }

    bool OpenURL(const std::string& url) override;
    void OpenWifiSettings() override { ++m_wifiRequests; }

    // A reference to the live list: later calls to Vibrate show up in it.
    const std::vector<int64_t>& vibrations() const { return m_vibrations; }
    int cancelCount() const { return m_cancels; }
    const std::vector<std::string>& openedUrls() const { return m_opened; }
    const std::vector<std::string>& refusedUrls() const { return m_refused; }
    int wifiSettingsRequests() const { return m_wifiRequests; }

private:
    std::atomic<NetworkReachability> m_reachability{NetworkReachability::ReachableViaLocalAreaNetwork};
    std::vector<int64_t> m_vibrations;
    int m_cancels = 0;
    std::vector<std::string> m_opened;
    std::vector<std::string> m_refused;
    int m_wifiRequests = 0;
};
