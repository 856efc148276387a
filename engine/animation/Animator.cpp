/*
 * Keeps an animator's parameters in a flat list of typed values and moves one clip at a time along
 * its timeline. Each frame's step becomes one or more time windows, and the clip events inside
 * them go to the receivers on the same object. Handlers run in the middle of that step and may
 * start another state or swap the controller, so both raise a shared play count that tells the
 * interrupted pass to stop.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

const Animator::Value* Animator::Find(std::string_view name) const {
    for (const auto& [key, value] : m_parameters) {
        if (key == name) {
            return &value;
        }
    }
    return nullptr;
}

// The const view selects the other overload; without it this function would call itself.
Animator::Value* Animator::Find(std::string_view name) { return const_cast<Value*>(std::as_const(*this).Find(name)); }

// Replaces the stored type along with the value, so the latest setter decides which getter can
// read the name.
void Animator::Write(std::string_view name, Value value) {
    if (Value* existing = Find(name)) {
        *existing = value;
    } else {
        m_parameters.emplace_back(std::string(name), value);
    }
}

// A type mismatch reads like a missing name: after SetFloat("x", 2), GetInteger("x") gives 0, with
// no conversion.
template <typename T>
T Animator::Read(std::string_view name, T fallback) const {
    const Value* found = Find(name);
    if (!found) {
        return fallback;
    }
    if (const T* value = std::get_if<T>(found)) {
        return *value;
    }
    return fallback;
}

void Animator::SetBool(std::string_view name, bool value) { Write(name, value); }

bool Animator::GetBool(std::string_view name) const { return Read<bool>(name, false); }

void Animator::SetFloat(std::string_view name, float value) { Write(name, value); }

float Animator::GetFloat(std::string_view name) const { return Read<float>(name, 0.0f); }

void Animator::SetInteger(std::string_view name, int value) { Write(name, value); }

int Animator::GetInteger(std::string_view name) const { return Read<int>(name, 0); }

void Animator::SetTrigger(std::string_view name) { Write(name, Trigger{true}); }

void Animator::ResetTrigger(std::string_view name) { Write(name, Trigger{false}); }

bool Animator::IsTriggerSet(std::string_view name) const { return Read<Trigger>(name, Trigger{}).set; }

bool Animator::ConsumeTrigger(std::string_view name) {
    const bool wasSet = IsTriggerSet(name);
    // Writing only when set keeps a query for an unknown name from adding a parameter.
    if (wasSet) {
        ResetTrigger(name);
    }
    return wasSet;
}

bool Animator::HasParameter(std::string_view name) const { return Find(name) != nullptr; }

void Animator::SetRuntimeAnimatorController(RuntimeAnimatorControllerHandle controller) {
    m_controller = std::move(controller);
    ++m_rebindCount;
    // The old controller's state means nothing to the new one; parameters stay, as the movement states expect.
    m_stateName.clear();
    m_clip.reset();
    m_time = 0.0f;
    m_loopsDone = 0.0f;
    m_playing = false;
    ++m_playCount;
}

void Animator::Play(std::string_view stateName, float normalizedTime) {
    const RuntimeAnimatorController::State* state = m_controller ? m_controller->FindState(stateName) : nullptr;
    if (!state || !state->clip) {
        Debug::LogWarning(fmt::format("Animator on {}: state '{}' could not be found", gameObject().name(), stateName));
        return;
    }
    m_stateName = state->name;
    m_clip = state->clip;
    // Starting at 0.5 of a 2 second clip sets 1 second; events before that point are not raised.
    m_time = std::clamp(normalizedTime, 0.0f, 1.0f) * m_clip->length();
    m_loopsDone = 0.0f;
    m_playing = true;
    ++m_playCount;
}

float Animator::normalizedTime() const {
    if (!m_clip || m_clip->length() <= 0.0f) {
        // A clip without length counts as finished, which also avoids dividing by zero.
        return m_clip ? 1.0f : 0.0f;
    }
    return m_loopsDone + m_time / m_clip->length();
}

void Animator::Update() { Advance(Time::deltaTime()); }

void Animator::Advance(float seconds) {
    if (!m_playing || !m_clip) {
        return;
    }
    const AnimationClipHandle clip = m_clip;  // a handler may play another state
    const float length = clip->length();
    float from = m_time;
    float to = from + seconds;
    // A zero-length loop would never leave the while below, so it is handled as a clip that ends
    // at once.
    if (clip->isLooping() && length > 0.0f) {
        // With length 1, going from 0.9 by 0.3 raises [0.9, 1), counts a round, then raises [0,
        // 0.2) and rests at 0.2.
        while (to >= length) {
            if (!RaiseEvents(from, length, false)) {
                return;
            }
            from = 0.0f;
            to -= length;
            m_loopsDone += 1.0f;
        }
        // Stored before the events go out, so that a handler's Play is not overwritten afterwards.
        m_time = to;
        RaiseEvents(from, to, false);
        return;
    }
    const bool ends = to >= length;
    m_time = std::min(to, length);
    if (ends) {
        // Cleared before the last events, so a handler that replays the clip leaves it playing.
        m_playing = false;
    }
    RaiseEvents(from, m_time, ends);
}

bool Animator::RaiseEvents(float from, float to, bool includeEnd) {
    // Owning the clip here keeps the event list alive while a handler replaces m_clip.
    const AnimationClipHandle clip = m_clip;
    const uint64_t playCount = m_playCount;
    for (const AnimationEvent& event : clip->events()) {
        // The open end leaves an event exactly on the boundary to the next window, so it is not
        // raised twice; a clip's final window includes its end because no window follows.
        const bool inside = event.time >= from && (event.time < to || (includeEnd && event.time <= to));
        if (!inside) {
            continue;
        }
        SendEvent(event);
        if (m_playCount != playCount || IsDestroyRequested() || gameObject().IsDestroyRequested()) {
            return false;
        }
    }
    return true;
}

void Animator::SendEvent(const AnimationEvent& event) {
    bool received = false;
    for (IAnimationEventReceiver* receiver : gameObject().GetComponents<IAnimationEventReceiver>()) {
        // Every receiver with the method gets the event, as with messages sent to an object.
        received = receiver->OnAnimationEvent(event) || received;
    }
    if (!received) {
        Debug::LogError(fmt::format("AnimationEvent '{}' on clip '{}' of {} has no receiver", event.functionName,
                                    m_clip->name(), gameObject().name()));
    }
}
