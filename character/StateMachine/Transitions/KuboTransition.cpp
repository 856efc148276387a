#include "character/StateMachine/Transitions/KuboTransition.h"

#include "character/StateMachine/Predicates/FuncPredicate.h"
#include "character/StateMachine/States/BaseMovementKuboState.h"

#include <utility>

KuboTransition::KuboTransition(BaseMovementKuboState* to, std::shared_ptr<IPredicate> predicate)
    : m_to(to), m_predicate(std::move(predicate)) {
    // A transition without a condition never fires, rather than crashing the frame's test.
    if (!m_predicate) {
        m_predicate = std::make_shared<FuncPredicate>(nullptr);
    }
}

BaseMovementKuboState* KuboTransition::To() const { return m_to.get(); }
