#pragma once
// The phone's vibrator service: "vibrate" for a duration and "cancel".

#include <cstdint>

class IVibrator {
public:
    virtual ~IVibrator() = default;
    virtual bool HasVibrator() const = 0;
    virtual void Vibrate(int64_t milliseconds) = 0;
    virtual void Cancel() = 0;
};
