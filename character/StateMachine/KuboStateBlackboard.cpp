/*
 * Builds the shared data with a fresh input holder, or around a given holder, motor and animator;
 * the layers and kill tag keep their defaults.
 */
#include "character/StateMachine/KuboStateBlackboard.h"

#include "engine/animation/Animator.h"
#include "engine/physics/ICharacterMotor.h"

#include <utility>

KuboStateBlackboard::KuboStateBlackboard() : InputHolder(std::make_shared<KuboInputHolder>()) {}

KuboStateBlackboard::KuboStateBlackboard(std::shared_ptr<KuboInputHolder> inputHolder, ICharacterMotor* motor,
                                         ::Animator* animator)
    : InputHolder(std::move(inputHolder)), Motor(motor), Animator(animator) {}
