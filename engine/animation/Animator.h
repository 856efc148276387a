#pragma once
// Plays a character's animations: named bool, float, int and trigger parameters and the current controller.

#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/core/Component.h"

#include <map>
#include <string>
#include <string_view>
#include <variant>

class Animator : public Component {
public:

    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    // A trigger stays set until the drawing side consumes it or it is reset.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    // Reads and clears a trigger in one go, as a transition that fires on it would.
    bool ConsumeTrigger(std::string_view name);

    bool HasParameter(std::string_view name) const;

    const RuntimeAnimatorControllerHandle& runtimeAnimatorController() const { return m_controller; }
    // Assigning a controller rebinds the animator, even when it is the same one.
    void SetRuntimeAnimatorController(RuntimeAnimatorControllerHandle controller);
    // How many times a controller was assigned; lets callers see needless rebinds.
    int rebindCount() const { return m_rebindCount; }

private:
    struct Trigger {
        bool set = false;
    };
    using Value = std::variant<bool, float, int, Trigger>;

    template <typename T>
    T Read(std::string_view name, T fallback) const;

    std::map<std::string, Value, std::less<>> m_parameters;
    RuntimeAnimatorControllerHandle m_controller;
    int m_rebindCount = 0;
};
