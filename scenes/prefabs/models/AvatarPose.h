#pragma once
// Moves an avatar's limbs to match what its character does, read from the animator parameters the movement
// states set: idle, walk, climb, fall (and the jump's airborne pose), slide and the space run.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "scenes/prefabs/models/AvatarModel.h"

#include <array>

class Animator;

class AvatarPose : public Component {
public:
    enum class Pose { Idle, Walk, Climb, Airborne, Fall, Slide, SpaceRun };

    // The pose the parameters ask for; the busiest state wins (a slide over walking, a climb over a fall).
    static Pose PoseFor(const Animator& animator);

    void Setup(const AvatarParts& parts, Animator* animator);
    Pose pose() const { return m_pose; }

    // After the states set their parameters.
    void LateUpdate() override;

private:
    struct Angles {
        Vector3 body{0.0f};
        Vector3 head{0.0f};
        Vector3 armLeft{0.0f};
        Vector3 armRight{0.0f};
        Vector3 legLeft{0.0f};
        Vector3 legRight{0.0f};
    };
    Angles Target(float phase) const;
    // Turns a part to these angles, unless it already stands as this put it last time (a settled limb).
    struct Applied {
        bool valid = false;
        Vector3 angles{0.0f};
        Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    };
    static void Apply(Transform* part, const Vector3& angles, Applied& applied);
    // How fast the swing cycle runs in this pose, in cycles per second.
    float CycleRate(const Animator& animator) const;

    Ref<Transform> m_body;
    Ref<Transform> m_head;
    Ref<Transform> m_armLeft;
    Ref<Transform> m_armRight;
    Ref<Transform> m_legLeft;
    Ref<Transform> m_legRight;
    Ref<Animator> m_animator;
    Pose m_pose = Pose::Idle;
    Angles m_current;
    std::array<Applied, 6> m_applied;
    float m_phase = 0.0f;
};
