#pragma once
// An animation controller asset: the set of clips and parameters an Animator runs, compared by identity.

#include "engine/animation/AnimationClip.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class RuntimeAnimatorController {
public:
    struct State {
        std::string name;
        AnimationClipHandle clip;
    };

    explicit RuntimeAnimatorController(std::string name = {}, std::vector<State> states = {})
        : m_name(std::move(name)), m_states(std::move(states)) {}

    const std::string& name() const { return m_name; }

    const std::vector<State>& states() const { return m_states; }
    // The state of that name, or null.
    const State* FindState(std::string_view stateName) const;
    // The clips of the states in order, each once.
    std::vector<AnimationClipHandle> animationClips() const;

private:
    std::string m_name;
    std::vector<State> m_states;
};

// Assets are shared: several animators and states may hold the same controller.
using RuntimeAnimatorControllerHandle = std::shared_ptr<const RuntimeAnimatorController>;
