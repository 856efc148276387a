#pragma once
// Authoring aid: holds this object in one pose of a clip chosen from its animator's controller.

#include "engine/animation/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

class Animator;

class DEV_LOCKED_ANIMATION : public Component {
public:
    AnimationClipHandle animationClip;
    float normalizedTime = 0.0f;  // 0..1 of the clip's length
    Ref<Animator> animator;
    int selectedClipIndex = 0;
    std::vector<std::string> clipNames;

    // Poses with the clip set so far, then refreshes the clip list and picks the selected clip.
    void OnValidate() override;
    // The controller's clip at selectedClipIndex; none without an animator or controller, or out of range.
    AnimationClipHandle GetSelectedClip() const;

private:
    void LockAnimation();
    std::vector<AnimationClipHandle> ControllerClips() const;
};
