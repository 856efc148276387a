#include "engine/animation/Animator.h"

template <typename T>
T Animator::Read(std::string_view name, T fallback) const {
    const auto found = m_parameters.find(name);
    if (found == m_parameters.end()) {
        return fallback;
    }
    if (const T* value = std::get_if<T>(&found->second)) {
        return *value;
    }
    return fallback;
}

void Animator::SetBool(std::string_view name, bool value) { m_parameters.insert_or_assign(std::string(name), value); }

bool Animator::GetBool(std::string_view name) const { return Read<bool>(name, false); }

void Animator::SetFloat(std::string_view name, float value) { m_parameters.insert_or_assign(std::string(name), value); }

float Animator::GetFloat(std::string_view name) const { return Read<float>(name, 0.0f); }

void Animator::SetInteger(std::string_view name, int value) { m_parameters.insert_or_assign(std::string(name), value); }

int Animator::GetInteger(std::string_view name) const { return Read<int>(name, 0); }

void Animator::SetTrigger(std::string_view name) { m_parameters.insert_or_assign(std::string(name), Trigger{true}); }

void Animator::ResetTrigger(std::string_view name) { m_parameters.insert_or_assign(std::string(name), Trigger{false}); }

bool Animator::IsTriggerSet(std::string_view name) const { return Read<Trigger>(name, Trigger{}).set; }

bool Animator::ConsumeTrigger(std::string_view name) {
    const bool wasSet = IsTriggerSet(name);
    if (wasSet) {
        ResetTrigger(name);
    }
    return wasSet;
}

bool Animator::HasParameter(std::string_view name) const { return m_parameters.find(name) != m_parameters.end(); }

void Animator::SetRuntimeAnimatorController(RuntimeAnimatorControllerHandle controller) {
    m_controller = std::move(controller);
    ++m_rebindCount;
}
