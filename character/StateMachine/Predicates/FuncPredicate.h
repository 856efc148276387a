#pragma once
// A transition condition made from a function without arguments.

#include "character/StateMachine/Predicates/IPredicate.h"

#include <functional>

class FuncPredicate : public IPredicate {
public:
    explicit FuncPredicate(std::function<bool()> func);

    bool Evaluate() override;

private:
    std::function<bool()> _func;
};
