/*
 * Wraps a callable as a transition condition; an empty one answers false.
 */
#include "character/StateMachine/Predicates/FuncPredicate.h"

#include <utility>

FuncPredicate::FuncPredicate(std::function<bool()> func) : _func(std::move(func)) {}

bool FuncPredicate::Evaluate() { return _func ? _func() : false; }
