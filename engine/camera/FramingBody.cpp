/*
 * Places the camera behind the offset target along the aim; a negative distance counts as zero.
 */
#include "engine/camera/FramingBody.h"

#include <algorithm>

Vector3 FramingBody::DesiredPosition(const Vector3& targetPosition, const Quaternion& aim) const {
    const Vector3 forward = aim * Vector3(0.0f, 0.0f, 1.0f);
    return targetPosition + TargetOffset - forward * std::max(0.0f, CameraDistance);
}
