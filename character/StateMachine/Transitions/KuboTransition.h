#pragma once
// The state graph's transition: a fixed target guarded by a fixed predicate.

#include "character/StateMachine/Predicates/IPredicate.h"
#include "character/StateMachine/Transitions/ITransition.h"
#include "engine/core/Ref.h"

#include <memory>

class KuboTransition : public ITransition {
public:
    KuboTransition(BaseMovementKuboState* to, std::shared_ptr<IPredicate> predicate);

    // Empty once the target state's component is gone.
    BaseMovementKuboState* To() const override;
    IPredicate& Predicate() const override { return *m_predicate; }

private:
    Ref<BaseMovementKuboState> m_to;
    std::shared_ptr<IPredicate> m_predicate;
};
