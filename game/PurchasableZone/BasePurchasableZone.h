#pragma once
// A trigger zone in the world that acts when the player walks in: once per entry, again after leaving.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

class Collider;
class ICharacterMotor;

class BasePurchasableZone : public Component {
public:
    static constexpr const char* kPlayerTag = "Player";

    // Act as soon as the player enters.
    bool m_instant = true;
    // The player motors inside the zone.
    std::vector<Ref<ICharacterMotor>> m_insideMotors;

    void OnTriggerEnter(Collider* other) override;
    void OnTriggerExit(Collider* other) override;
    // A hidden zone hears no exit (the engine reports it only to active objects), so it forgets who was
    // inside: shown again, it takes the player's first entry.
    void OnDisable() override;

    // A new player motor came in.
    virtual void ProcessEnterAction(ICharacterMotor& motor);
    // A player motor left.
    virtual void ProcessExitAction(ICharacterMotor& motor);
    // The zone's action.
    virtual void UnlockDone();

    bool IsInside(const ICharacterMotor& motor) const;

private:
    // The player's motor on the collider's object, or none for anything else.
    static ICharacterMotor* PlayerMotorOf(Collider* other);
};
