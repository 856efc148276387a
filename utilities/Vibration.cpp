/*
 * Vibrate obeys the vibration setting but Cancel does not, so a running vibration can still be
 * stopped after the setting goes off. Without a vibrator both do nothing.
 */
#include "utilities/Vibration.h"

#include "platform/device/PlatformVibrator.h"
#include "utilities/Data/DataController.h"

void Vibration::Vibrate(int64_t milliseconds) {
    if (!DataController::Setting_Vibrate()) {
        return;
    }
    if (const auto vibrator = Platform::Vibrator()) {
        vibrator->Vibrate(milliseconds);
    }
}

void Vibration::Cancel() {
    if (const auto vibrator = Platform::Vibrator()) {
        vibrator->Cancel();
    }
}
