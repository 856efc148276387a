#pragma once
// What every state of one character shares: input, motor, animator, the truss layers and the kill tag.

#include "character/Inputs/KuboInputHolder.h"
#include "engine/core/Layers.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>

class Animator;
class ICharacterMotor;

class KuboStateBlackboard {
public:
    // Replaced before the first frame by the brain's own holder.
    std::shared_ptr<KuboInputHolder> InputHolder = std::make_shared<KuboInputHolder>();
    Ref<ICharacterMotor> Motor;
    Ref<::Animator> Animator;
    LayerMask m_trussLayer;
    std::string m_killTag = "Kill";
};
