#pragma once
// Ready-made tweens of a Transform: scale, positions, Euler rotation and punches. Each ends with its transform.

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace Tweens {
Tween Scale(Transform& transform, float end, float duration);
Tween Scale(Transform& transform, const Vector3& end, float duration);
Tween LocalMove(Transform& transform, const Vector3& end, float duration);
// In world space.
Tween Move(Transform& transform, const Vector3& end, float duration);
// Interpolates the Euler angles themselves, so 0 to 360 about an axis is one full turn.
Tween LocalRotate(Transform& transform, const Vector3& endDegrees, float duration);
// From explicit angles: the angles read back from a rotation may be another triple for the same pose.
Tween LocalRotate(Transform& transform, const Vector3& fromDegrees, const Vector3& endDegrees, float duration);
Tween PunchScale(Transform& transform, const Vector3& strength, float duration, int oscillations = 10,
                 float elasticity = 1.0f);
Tween PunchLocalPosition(Transform& transform, const Vector3& strength, float duration, int oscillations = 10,
                         float elasticity = 1.0f);
// Strength in Euler degrees, added to the angles read at the start.
Tween PunchLocalRotation(Transform& transform, const Vector3& strengthDegrees, float duration, int oscillations = 10,
                         float elasticity = 1.0f);
}  // namespace Tweens
