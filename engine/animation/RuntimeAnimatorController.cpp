/*
 * Looks up an animator's states by name and gathers their clips.
 */
#include "engine/animation/RuntimeAnimatorController.h"

#include <algorithm>

// With duplicate names the first state wins. The pointer leads into this controller's list, so it
// must not outlive the controller.
const RuntimeAnimatorController::State* RuntimeAnimatorController::FindState(std::string_view stateName) const {
    const auto found =
        std::find_if(m_states.begin(), m_states.end(), [&](const State& state) { return state.name == stateName; });
    return found == m_states.end() ? nullptr : &*found;
}

std::vector<AnimationClipHandle> RuntimeAnimatorController::animationClips() const {
    std::vector<AnimationClipHandle> clips;
    for (const State& state : m_states) {
        // Compares handles, so two clips with equal content both stay.
        if (state.clip && std::find(clips.begin(), clips.end(), state.clip) == clips.end()) {
            clips.push_back(state.clip);
        }
    }
    return clips;
}
