#pragma once
// The slide mode's climb: up or down a straight slope, with a stamina bar, speed trails, tiredness and auto-climb.

#include "character/StateMachine/States/BaseMovementKuboState.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/States/IAutoClimb.h"
#include "game/States/ISpeedChanger.h"
#include "game/States/IStateChangeEvents.h"

#include <string>
#include <vector>

class Collider;
class GameObject;
class Image;

class SlideClimb : public BaseMovementKuboState, public ISpeedChanger, public IStateChangeEvents, public IAutoClimb {
public:
    static constexpr const char* TOO_SLOW = "You are too slow!";
    static constexpr float kTiredSpeed = 0.3f;
    static constexpr float kUnlimitedStaminaSeconds = 200.0f;

    void AfterCharacterUpdate(float deltaTime) override;
    void BeforeCharacterUpdate(float deltaTime) override;
    void OnStateEnter() override;
    void OnStateExit() override;
    void OnStateUpdate(float dt) override;
    void UpdateRotation(Quaternion& currentRotation, float deltaTime) override;
    void UpdateVelocity(Vector3& currentVelocity, float deltaTime) override;

    void SetSpeed(float multiplier) override;
    // A factor of 0 (or one that is not a positive number) is refused: the next call divides by it.
    void SetCurrentGlobalMultiplier(float multiplier) override;
    // Raised with true on entry and with false on exit, after the exit test placed the character.
    Event<bool>& OnStateChanged() override { return m_onStateChanged; }
    void SetAuto(bool state) override { m_autoStateSpeed = state ? 1 : 0; }
    Event<>& OnTired() override { return m_onTired; }
    void SetUnlimitedStamina() override;

    // One trail per speed decade from 10 up, capped at the last; below 10 (and at 0 or less) none.
    void SetTrails(float speed);
    // Tired empties the stamina, rested fills it; notify is kept for the twin climb's signature and unused.
    void SetTired(bool isTired, bool notify);
    // The climb's exit test: at the top it steps the character off onto the platform, at the foot
    // (pulling back) it steps it off onto the ground; either answers true.
    bool IsAtTop();

    // Scene values.
    float m_climbSpeed = 0.0f;
    float m_baseClimbSpeed = 0.0f;
    float m_maxStamina = 0.0f;
    Ref<Image> m_staminaImage;
    Ref<GameObject> m_staminaParent;
    Ref<Collider> m_triggerEnterColl;
    std::vector<Ref<GameObject>> m_lightningTrails;
    Ref<GameObject> m_lightningParent;
    std::string PlanarSpeedParameter = "PlanarSpeed";
    // Set by the slide graph from its markers.
    float m_topPos = 0.0f;
    Vector3 m_climbDir{-0.8660254f, 0.5f, 0.0f};

    float currentGlobalMultiplier() const { return m_currentGlobalMultiplier; }
    float currentStamina() const { return m_currentStamina; }
    bool isTired() const { return m_isTired; }
    bool unlimitedStamina() const { return m_unlimitedStamina; }
    float currentTimeLimit() const { return m_currentTimeLimit; }
    bool autoClimb() const { return m_autoStateSpeed != 0; }
    int currentLightningTrails() const { return m_currentLightningTrails; }

private:
    void UseStamina(float z, float deltaTime);
    void SetBar(float fill);
    static void SetShown(const Ref<GameObject>& object, bool shown);

    Vector3 _moveInputVector{0.0f};
    Event<bool> m_onStateChanged;
    Event<> m_onTired;
    float m_currentGlobalMultiplier = 1.0f;
    float m_currentStamina = 0.0f;
    bool m_unlimitedStamina = false;
    bool m_isTired = false;
    float m_currentTimeLimit = 0.0f;
    int m_autoStateSpeed = 0;
    int m_currentLightningTrails = -1;
    float m_cachedVel = 0.0f;
};
