#include "engine/tween/TransformTweens.h"

namespace {
using Read = Vector3 (Transform::*)() const;
using Write = void (Transform::*)(const Vector3&);

// A vector property of a transform, read and written through a weak handle.
struct Property {
    Tween::Getter<Vector3> get;
    Tween::Setter<Vector3> set;
};

Property Bind(Transform& transform, Read read, Write write) {
    const Ref<Transform> target(&transform);
    return {[target, read] { return target ? (target.get()->*read)() : Vector3(0.0f); },
            [target, write](Vector3 value) {
                if (target) {
                    (target.get()->*write)(value);
                }
            }};
}

Property LocalScale(Transform& t) { return Bind(t, &Transform::localScale, &Transform::SetLocalScale); }
Property LocalPosition(Transform& t) { return Bind(t, &Transform::localPosition, &Transform::SetLocalPosition); }
Property WorldPosition(Transform& t) { return Bind(t, &Transform::position, &Transform::SetPosition); }
Property LocalEuler(Transform& t) { return Bind(t, &Transform::localEulerAngles, &Transform::SetLocalEulerAngles); }

// Bound to the transform: a tween whose transform is destroyed ends without completing.
Tween Targeting(Transform& transform, Tween tween) {
    if (tween.state()) {
        tween.state()->SetTarget(transform);
    }
    return tween;
}

Tween MoveProperty(Transform& transform, const Property& property, const Vector3& end, float duration) {
    return Targeting(transform, Tween::To(property.get, property.set, end, duration));
}

Tween PunchProperty(Transform& transform, const Property& property, const Vector3& strength, float duration,
                    int oscillations, float elasticity) {
    return Targeting(transform,
                     Tween::Punch(property.get, property.set, strength, duration, oscillations, elasticity));
}
}  // namespace

namespace Tweens {
Tween Scale(Transform& transform, float end, float duration) { return Scale(transform, Vector3(end), duration); }

Tween Scale(Transform& transform, const Vector3& end, float duration) {
    return MoveProperty(transform, LocalScale(transform), end, duration);
}

Tween LocalMove(Transform& transform, const Vector3& end, float duration) {
    return MoveProperty(transform, LocalPosition(transform), end, duration);
}

Tween Move(Transform& transform, const Vector3& end, float duration) {
    return MoveProperty(transform, WorldPosition(transform), end, duration);
}

Tween LocalRotate(Transform& transform, const Vector3& endDegrees, float duration) {
    return MoveProperty(transform, LocalEuler(transform), endDegrees, duration);
}

Tween LocalRotate(Transform& transform, const Vector3& fromDegrees, const Vector3& endDegrees, float duration) {
    return Targeting(transform, Tween::FromTo(fromDegrees, endDegrees, LocalEuler(transform).set, duration));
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
