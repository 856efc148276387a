#pragma once
// The slide: down the slide's fixed direction at a speed that grows without a cap, until the landing height.

#include "character/StateMachine/States/BaseMovementKuboState.h"
#include "engine/core/Event.h"
#include "game/States/IStateChangeEvents.h"

class SlideDown : public BaseMovementKuboState, public IStateChangeEvents {
public:
    // Within this height of the landing point the slide is over.
    static constexpr float kLandingWindow = 0.1f;

    void AfterCharacterUpdate(float deltaTime) override;
    void BeforeCharacterUpdate(float deltaTime) override;
    void OnStateEnter() override;
    void OnStateExit() override;
    void OnStateUpdate(float dt) override;
    void UpdateRotation(Quaternion& currentRotation, float deltaTime) override;
    void UpdateVelocity(Vector3& currentVelocity, float deltaTime) override;

    // Raised with true on entry; with false on exit, once the character stands at the landing height.
    Event<bool>& OnStateChanged() override { return m_onStateChanged; }

    // The landing test, run once a frame by the slide graph. True within the landing window, and also when
    // the slider has gone from above the landing height to at or below it since the previous test: a frame
    // long enough (or a slide fast enough) steps over the window, and the slide must still end. A slide that
    // begins at or below the landing height can never come down to it and ends at its first test.
    bool IsDoneSliding();

    // Growth of the slide speed per second.
    float m_fallSpeed = 50.0f;
    // Set by the slide graph from its markers; only the landing point's height is used.
    Vector3 m_slideDir{0.0f};
    Vector3 m_arrivePos{0.0f};

    float currentFallSpeed() const { return m_currentFallSpeed; }

private:
    Event<bool> m_onStateChanged;
    float m_currentFallSpeed = 0.0f;
    bool m_testedBefore = false;
    float m_lastTestedHeight = 0.0f;
};
