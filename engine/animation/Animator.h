#pragma once
// Plays a character's animations: named bool, float, int and trigger parameters, the current controller and the
// state it plays, whose clip raises its events on the object's IAnimationEventReceiver components.

#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/core/Component.h"

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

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
    // Assigning a controller rebinds the animator, even when it is the same one: the playing state stops.
    void SetRuntimeAnimatorController(RuntimeAnimatorControllerHandle controller);
    // How many times a controller was assigned; lets callers see needless rebinds.
    int rebindCount() const { return m_rebindCount; }

    // Starts the controller's state of that name at normalizedTime (0..1) of its clip, even when it is the
    // current state. An unknown state logs a warning and leaves the animator as it was.
    void Play(std::string_view stateName, float normalizedTime = 0.0f);
    // Empty until a state was played.
    const std::string& currentStateName() const { return m_stateName; }
    // True while the current clip loops or has not reached its end.
    bool IsPlaying() const { return m_playing; }
    // Elapsed part of the current clip (past 1 for a looping clip that went round).
    float normalizedTime() const;

    // Moves the current clip on by the frame's scaled time and raises the events passed on the way.
    void Update() override;

private:
    struct Trigger {
        bool set = false;
    };
    using Value = std::variant<bool, float, int, Trigger>;

    template <typename T>
    T Read(std::string_view name, T fallback) const;
    void Advance(float seconds);
    // Raises the events in [from, to), or [from, to] when includeEnd; false when a handler changed the playback.
    bool RaiseEvents(float from, float to, bool includeEnd);
    void SendEvent(const AnimationEvent& event);

    Value* Find(std::string_view name);
    const Value* Find(std::string_view name) const;
    void Write(std::string_view name, Value value);

    // A character has a handful of parameters, read many times a frame: a short list searched in order
    // beats a tree of string comparisons.
    std::vector<std::pair<std::string, Value>> m_parameters;
    RuntimeAnimatorControllerHandle m_controller;
    int m_rebindCount = 0;

    std::string m_stateName;
    AnimationClipHandle m_clip;
    float m_time = 0.0f;       // seconds into the current clip
    float m_loopsDone = 0.0f;  // whole rounds of a looping clip
    bool m_playing = false;
    uint64_t m_playCount = 0;  // changes with every Play, so a handler's replay stops the old pass
};
