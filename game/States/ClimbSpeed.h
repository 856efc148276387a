#pragma once
// The speed arithmetic both climbs share: a base speed plus a wing bonus, scaled by the map's factor.

namespace ClimbSpeed {

// The climb speed for a base speed, a bonus and the current factor.
inline float WithBonus(float base, float bonus, float factor) { return (base + bonus) * factor; }

// Moves speed from the current factor to next. A factor that is not a positive, finite number is refused with
// a warning naming owner (the next change divides by it), and nothing changes: returns false then.
bool Rescale(float& speed, float& factor, float next, const char* owner);

}  // namespace ClimbSpeed
