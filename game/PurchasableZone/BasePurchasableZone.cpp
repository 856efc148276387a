/*
 * Narrows trigger contacts down to player motors and pairs each motor's entry with its exit. The
 * list of motors inside is the shared state: an entry adds to it, an exit removes, disabling
 * empties it. Derived zones plug in through UnlockDone, which the default enter action calls for
 * an instant zone.
 */
#include "game/PurchasableZone/BasePurchasableZone.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ICharacterMotor.h"

#include <algorithm>

ICharacterMotor* BasePurchasableZone::PlayerMotorOf(Collider* other) {
    if (other == nullptr || !other->gameObject().CompareTag(kPlayerTag)) {
        return nullptr;
    }
    return other->gameObject().GetComponent<ICharacterMotor>();
}

bool BasePurchasableZone::IsInside(const ICharacterMotor& motor) const {
    return std::any_of(m_insideMotors.begin(), m_insideMotors.end(),
                       [&motor](const Ref<ICharacterMotor>& inside) { return inside.get() == &motor; });
}

void BasePurchasableZone::OnTriggerEnter(Collider* other) {
    ICharacterMotor* motor = PlayerMotorOf(other);
    if (motor == nullptr || IsInside(*motor)) {
        return;
    }
    // Recorded before the action runs: if the action hides the zone, OnDisable clears the list,
    // and an entry added afterwards would block the next visit.
    m_insideMotors.emplace_back(motor);
    ProcessEnterAction(*motor);
}

void BasePurchasableZone::OnTriggerExit(Collider* other) {
    ICharacterMotor* motor = PlayerMotorOf(other);
    if (motor == nullptr || !IsInside(*motor)) {
        return;
    }
    std::erase_if(m_insideMotors, [motor](const Ref<ICharacterMotor>& inside) { return inside.get() == motor; });
    ProcessExitAction(*motor);
}

void BasePurchasableZone::OnDisable() { m_insideMotors.clear(); }

void BasePurchasableZone::ProcessEnterAction(ICharacterMotor& /*motor*/) {
    if (m_instant) {
        UnlockDone();
    }
}

void BasePurchasableZone::ProcessExitAction(ICharacterMotor& /*motor*/) {}

void BasePurchasableZone::UnlockDone() {}
