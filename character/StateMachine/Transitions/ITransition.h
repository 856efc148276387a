#pragma once
// An edge of the state graph: the state to switch to and the condition that allows it.

class BaseMovementKuboState;
class IPredicate;

class ITransition {
public:
    virtual ~ITransition() = default;

    virtual BaseMovementKuboState* To() const = 0;
    virtual IPredicate& Predicate() const = 0;
};
