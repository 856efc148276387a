/*
 * Samples a clip onto this object at a chosen moment and keeps the selection in step with the
 * animator's controller. Validation poses before it replaces the clip, so a newly chosen index
 * shows in the pose only at the next validation.
 */
#include "utilities/DEV/DEV_LOCKED_ANIMATION.h"

#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

#include <fmt/format.h>

void DEV_LOCKED_ANIMATION::OnValidate() {
    LockAnimation();
    clipNames.clear();
    for (const AnimationClipHandle& clip : ControllerClips()) {
        clipNames.push_back(clip->name());
    }
    animationClip = GetSelectedClip();
}

AnimationClipHandle DEV_LOCKED_ANIMATION::GetSelectedClip() const {
    const std::vector<AnimationClipHandle> clips = ControllerClips();
    // The negative check must come before the cast, which would turn -1 into a huge index.
    if (selectedClipIndex < 0 || selectedClipIndex >= static_cast<int>(clips.size())) {
        return nullptr;
    }
    return clips[static_cast<size_t>(selectedClipIndex)];
}

void DEV_LOCKED_ANIMATION::LockAnimation() {
    if (!animationClip) {
        Debug::LogWarning("No AnimationClip assigned!");
        return;
    }
    // For a clip 2 seconds long, 0.25 gives 0.5 seconds.
    const float time = normalizedTime * animationClip->length();
    animationClip->SampleAnimation(gameObject(), time);
    Debug::Log(fmt::format("Animation locked at time: {0}s (normalized: {1})", time, normalizedTime));
}

std::vector<AnimationClipHandle> DEV_LOCKED_ANIMATION::ControllerClips() const {
    const Animator* owner = animator.get();
    if (owner == nullptr || !owner->runtimeAnimatorController()) {
        return {};
    }
    return owner->runtimeAnimatorController()->animationClips();
}
