#pragma once
// The condition guarding a transition, evaluated every frame; it may have side effects.

class IPredicate {
public:
    virtual ~IPredicate() = default;

    virtual bool Evaluate() = 0;
};
