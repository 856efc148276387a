#pragma once
// The desktop's network reachability (switched off by --offline) and vibrator (requests are
// recorded and logged, and rumble a game controller when the window layer supplies one).

#include "platform/device/INetworkReachability.h"
#include "platform/device/IRumble.h"
#include "platform/device/IVibrator.h"

#include <atomic>
#include <memory>
#include <vector>

class DesktopDevice : public INetworkReachability, public IVibrator {
public:
    explicit DesktopDevice(bool offline = false);

    void SetOffline(bool offline) { m_offline.store(offline); }
    NetworkReachability internetReachability() const override;

    void SetRumble(std::shared_ptr<IRumble> rumble) { m_rumble = std::move(rumble); }
    bool HasVibrator() const override { return true; }
    void Vibrate(int64_t milliseconds) override;
    void Cancel() override;
    const std::vector<int64_t>& vibrations() const { return m_vibrations; }
    int cancelCount() const { return m_cancels; }

private:
    std::atomic<bool> m_offline;
    std::shared_ptr<IRumble> m_rumble;
    std::vector<int64_t> m_vibrations;
    int m_cancels = 0;
};
