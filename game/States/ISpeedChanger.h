#pragma once
// Something whose climbing speed wings (a bonus on the base speed) and maps (a factor) can raise.

class ISpeedChanger {
public:
    virtual ~ISpeedChanger() = default;

    // The bonus is added to the implementer's base speed.
    virtual void SetSpeed(float multiplier) = 0;
    // A factor on the speed; implementers refuse a factor they could not undo later (0).
    virtual void SetCurrentGlobalMultiplier(float multiplier) = 0;
};
