/*
 * Declares a truss climb that is both a movement state and the target of speed, auto-climb and
 * stamina calls made from outside it. The truss is set before entry, and JumpRequested and
 * CheckExit tell when the climb should end. Wing bonus and map factor are folded into the single
 * m_climbSpeed, while CountStamina advances the counters for stamina, rest and the unlimited
 * spell.
 */
#pragma once
// The climb-and-jump climb: straight up or down a truss, with speed trails, stamina, rest and auto-climb.

#include "character/StateMachine/States/BaseMovementKuboState.h"
#include "character/StateMachine/States/LadderState.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/States/IAutoClimb.h"
#include "game/States/ISpeedChanger.h"
#include "game/States/IStateChangeEvents.h"

#include <string>
#include <vector>

class BoxCollider;
class GameObject;

class SimpleTrussClimb : public BaseMovementKuboState,
                         public ISpeedChanger,
                         public IStateChangeEvents,
                         public IAutoClimb {
public:
    // The number in the text is written by hand and has to change together with kRestSeconds.
    static constexpr const char* NEED_TO_REST = "You need to rest for 5 seconds!";
    static constexpr const char* RESTED = "You feel rested!";
    static constexpr const char* TOO_SLOW = "You are too slow!";
    static constexpr float kRestSeconds = 5.0f;
    // Stands in for m_climbSpeed while tired, and is still multiplied by the stick.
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
    Event<bool>& OnStateChanged() override { return m_onStateChanged; }
    // Stored as a number because it becomes the forward value of an idle stick: 1 climbs at full
    // speed, 0 hangs still.
    void SetAuto(bool state) override { m_autoStateSpeed = state ? 1 : 0; }
    Event<>& OnTired() override { return m_onTired; }
    void SetUnlimitedStamina() override;

    // The climb-to-jump predicate.
    bool JumpRequested() const { return _jumpRequested; }
    // The climb-to-walk predicate: above the truss top, or pulling back while standing at its foot.
    bool CheckExit();
    BoxCollider* CurrentTruss() const { return m_currentTruss.get(); }
    // Call before the state is entered: the top height is read from the truss once, on entry.
    void SetCurrentTruss(BoxCollider* truss) { m_currentTruss = truss; }
    // One trail per speed decade from 10 up, capped at the last; below 10 (and at 0 or less) none.
    void SetTrails(float speed);
    // Clears the rest timer and the stamina count in both directions; notify just decides whether
    // the player sees a notice.
    void SetTired(bool isTired, bool notify);

    // Scene values.
    float m_climbSpeed = 0.0f;
    // Each SetSpeed starts again from this value, so a new bonus replaces the old one: base 4,
    // bonus 2 and factor 1.5 give 9.
    float m_baseClimbSpeed = 0.0f;
    // Equals the seconds of climbing at full push before tiring.
    float m_maxStamina = 0.0f;
    // Active from the climb's entry to its exit, so the trails below it show just then.
    Ref<GameObject> m_lightningParent;
    // Ordered from the slowest trail to the fastest.
    std::vector<Ref<GameObject>> m_lightningTrails;
    std::string VerticalSpeedParameter = "VerticalSpeed";
    std::string IsClimbingParameter = "IsClimbing";

    float currentGlobalMultiplier() const { return m_currentGlobalMultiplier; }
    LadderState ladderState() const { return m_ladderState; }
    int currentLightningTrails() const { return m_currentLightningTrails; }
    float trussHeight() const { return m_trussHeight; }
    float currentStamina() const { return m_currentStamina; }
    bool isTired() const { return m_isTired; }
    float currentTiredTime() const { return m_currentTiredTime; }
    bool unlimitedStamina() const { return m_unlimitedStamina; }
    float currentTimeLimit() const { return m_currentTimeLimit; }
    bool autoClimb() const { return m_autoStateSpeed != 0; }

private:
    void CountStamina(float z, float deltaTime);
    void PlaceOnTrussTop();
    static void ShowNotice(const char* text);

    Vector3 _moveInputVector{0.0f};
    // Must stay above zero, since the next rescale divides by it.
    float m_currentGlobalMultiplier = 1.0f;
    LadderState m_ladderState = LadderState::CLIMBING;
    // The stick's forward value at the last velocity update, 0 when idle; CheckExit tests it for
    // pulling back.
    float m_debugCos = 1.0f;
    bool _jumpRequested = false;
    Event<bool> m_onStateChanged;
    Event<> m_onTired;
    Ref<BoxCollider> m_currentTruss;
    // The world height of the truss top, kept from entry so the exit test works even if the truss
    // disappears.
    float m_trussHeight = 0.0f;
    // The amount spent so far, not the amount left; reaching the target below means tired.
    float m_currentStamina = 0.0f;
    float m_currentTargetStamina = 0.0f;
    bool m_isTired = false;
    // Seconds rested without a break; pushing up sets it back to 0.
    float m_currentTiredTime = 0.0f;
    bool m_unlimitedStamina = false;
    // Seconds left of the unlimited spell, meaningful while m_unlimitedStamina is set.
    float m_currentTimeLimit = 0.0f;
    int m_autoStateSpeed = 0;
    // Starts at -1, a value that is no index into the trails.
    int m_currentLightningTrails = -1;
};
