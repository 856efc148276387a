#pragma once
// An animation asset: a length, events that call a named method at authored times, and an optional pose sampler.

#include <functional>
#include <memory>
#include <string>
#include <vector>

class GameObject;

struct AnimationEvent {
    float time = 0.0f;  // seconds from the clip's start
    std::string functionName;
};

class AnimationClip {
public:
    // Puts an object into the clip's pose at a time in seconds (the drawing side authors it).
    using Sampler = std::function<void(GameObject&, float)>;

    explicit AnimationClip(std::string name = {}, float length = 0.0f, bool loop = false)
        : m_name(std::move(name)), m_length(length), m_loop(loop) {}

    const std::string& name() const { return m_name; }
    float length() const { return m_length; }
    bool isLooping() const { return m_loop; }

    // Kept sorted by time; events at equal times keep the order added.
    void AddEvent(float time, std::string functionName);
    const std::vector<AnimationEvent>& events() const { return m_events; }

    void SetSampler(Sampler sampler) { m_sampler = std::move(sampler); }
    // Poses the object at `time` seconds (clamped to the clip) without playing it or raising its events.
    void SampleAnimation(GameObject& object, float time) const;

private:
    std::string m_name;
    float m_length = 0.0f;
    bool m_loop = false;
    std::vector<AnimationEvent> m_events;
    Sampler m_sampler;
};

// Clips are shared assets: controllers and tools hold the same clip.
using AnimationClipHandle = std::shared_ptr<const AnimationClip>;
