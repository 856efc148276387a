#pragma once
// Short device vibrations through the platform's vibrator, skipped while vibration is off in the settings.

#include <cstdint>

class Vibration {
public:
    static void Vibrate(int64_t milliseconds);
    static bool HasVibrator() { return true; }
    static bool isAndroid() { return true; }
    static void Cancel();
};
