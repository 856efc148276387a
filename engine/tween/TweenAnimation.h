#pragma once
// A motion authored with the scene: a tween built on demand for its object, played, paused, restarted, stopped.

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

#include <functional>

class TweenAnimation : public Component {
public:
    // Builds the motion for the object; give it explicit start values so a restart begins at the same place.
    using Motion = std::function<Tween(GameObject&)>;

    TweenAnimation() = default;
    explicit TweenAnimation(Motion motion, bool autoPlay = true) : m_motion(std::move(motion)), m_autoPlay(autoPlay) {}

    void SetMotion(Motion motion) { m_motion = std::move(motion); }
    bool autoPlay() const { return m_autoPlay; }
    void SetAutoPlay(bool autoPlay) { m_autoPlay = autoPlay; }

    // Resumes a paused motion, or starts one when none is running.
    void Play();
    void Pause();
    // A fresh run from the beginning, delay included.
    void Restart();
    // Ends the motion where it is, without its completion.
    void Stop();

    bool IsPlaying() const { return m_tween.IsPlaying(); }
    const Tween& tween() const { return m_tween; }

    void Start() override;
    void OnDestroy() override { Stop(); }

private:
    void Build();

    Motion m_motion;
    bool m_autoPlay = true;
    Tween m_tween;
};
