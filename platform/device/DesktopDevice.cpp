/*
 * Reachability follows one atomic flag, while vibration calls are recorded first and then passed
 * to a rumble if one is set.
 */
#include "platform/device/DesktopDevice.h"

#include "platform/common/PlatformLog.h"

#include <fmt/format.h>

DesktopDevice::DesktopDevice(bool offline) : m_offline(offline) {}

NetworkReachability DesktopDevice::internetReachability() const {
    return m_offline.load() ? NetworkReachability::NotReachable : NetworkReachability::ReachableViaLocalAreaNetwork;
}

void DesktopDevice::Vibrate(int64_t milliseconds) {
    // Zero and negative durations leave no trace: no record, no log line, no rumble.
    if (milliseconds <= 0) {
        return;
    }
    m_vibrations.push_back(milliseconds);
    PlatformLog::Info(fmt::format("[Vibrator] vibrate {} ms", milliseconds));
    if (m_rumble) {
        m_rumble->Rumble(milliseconds);
    }
}

void DesktopDevice::Cancel() {
    ++m_cancels;
    if (m_rumble) {
        m_rumble->Stop();
    }
}
