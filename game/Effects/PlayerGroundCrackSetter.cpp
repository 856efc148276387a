/*
 * Plays one landing: the vibration comes first and needs no links, then whichever of the crack and
 * dust is set moves to the avatar's position.
 */
#include "game/Effects/PlayerGroundCrackSetter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TweenAnimation.h"
#include "utilities/Vibration.h"

void PlayerGroundCrackSetter::EnableCrack() {
    Vibration::Vibrate(kVibrationMilliseconds);
    const Vector3 feet = transform().position() + Vector3(0, kLift, 0);
    TweenAnimation* crack = m_crackAnim.get();
    ParticleSystem* dust = m_particle.get();
    if (crack) {
        crack->transform().SetPosition(feet);
    }
    if (dust) {
        dust->transform().SetPosition(feet);
        dust->Play();
    }
    // Restarted only after the move, so it plays at this landing's spot.
    if (crack) {
        crack->Restart();
    }
}
