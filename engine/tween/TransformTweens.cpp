/*
 * Builds tweens over a Transform's scale, position and Euler angles. A public call picks the
 * matching accessors and hands them to Tween's factories, which start the tween at once; the
 * result is then bound to the transform. The accessors hold the transform weakly, so a tween can
 * outlive it without touching it.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/tween/TweenProperty.h"

namespace {
using Tweens::Accessors;

Accessors<Vector3> LocalScale(Transform& t) {
    return Tweens::Bind<Vector3>(t, &Transform::localScale, &Transform::SetLocalScale);
}
Accessors<Vector3> LocalPosition(Transform& t) {
    return Tweens::Bind<Vector3>(t, &Transform::localPosition, &Transform::SetLocalPosition);
}
Accessors<Vector3> WorldPosition(Transform& t) {
    return Tweens::Bind<Vector3>(t, &Transform::position, &Transform::SetPosition);
}
// The angles come from the rotation, so To and Punch start from whatever triple is read back.
Accessors<Vector3> LocalEuler(Transform& t) {
    return Tweens::Bind<Vector3>(t, &Transform::localEulerAngles, &Transform::SetLocalEulerAngles);
}

// The start value is not read here but when the tween starts, after its delay, so changes made in
// between count.
Tween MoveProperty(Transform& transform, const Accessors<Vector3>& property, const Vector3& end, float duration) {
    return Tweens::BoundTo(transform, Tween::To(property.get, property.set, end, duration));
}

// The value captured at the start is the rest position: a punch begun while another displaces the
// property settles at the displaced value.
Tween PunchProperty(Transform& transform, const Accessors<Vector3>& property, const Vector3& strength, float duration,
                    int oscillations, float elasticity) {
    return Tweens::BoundTo(transform,
                           Tween::Punch(property.get, property.set, strength, duration, oscillations, elasticity));
}
}  // namespace

namespace Tweens {
// Uniform scale: an end of 2 becomes (2, 2, 2) and goes to the vector overload.
Tween Scale(Transform& transform, float end, float duration) { return Scale(transform, Vector3(end), duration); }

Tween Scale(Transform& transform, const Vector3& end, float duration) {
    return MoveProperty(transform, LocalScale(transform), end, duration);
}

Tween LocalMove(Transform& transform, const Vector3& end, float duration) {
    return MoveProperty(transform, LocalPosition(transform), end, duration);
}

// The path is fixed in world space, while a LocalMove path is carried along when the parent moves.
Tween Move(Transform& transform, const Vector3& end, float duration) {
    return MoveProperty(transform, WorldPosition(transform), end, duration);
}

Tween LocalRotate(Transform& transform, const Vector3& endDegrees, float duration) {
    return MoveProperty(transform, LocalEuler(transform), endDegrees, duration);
}

// Just the setter is used, since the start is given: 0 to 360 stays a full turn whatever the
// current rotation reads as.
Tween LocalRotate(Transform& transform, const Vector3& fromDegrees, const Vector3& endDegrees, float duration) {
    return BoundTo(transform, Tween::FromTo(fromDegrees, endDegrees, LocalEuler(transform).set, duration));
}

Tween PunchScale(Transform& transform, const Vector3& strength, float duration, int oscillations, float elasticity) {
    return PunchProperty(transform, LocalScale(transform), strength, duration, oscillations, elasticity);
}

Tween PunchLocalPosition(Transform& transform, const Vector3& strength, float duration, int oscillations,
                         float elasticity) {
    return PunchProperty(transform, LocalPosition(transform), strength, duration, oscillations, elasticity);
}

Tween PunchLocalRotation(Transform& transform, const Vector3& strengthDegrees, float duration, int oscillations,
                         float elasticity) {
    return PunchProperty(transform, LocalEuler(transform), strengthDegrees, duration, oscillations, elasticity);
}
}  // namespace Tweens
