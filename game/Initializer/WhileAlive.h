#pragma once
// Binds a graph builder's listener or predicate to the builder's life.
//
// The states and the graph keep what a builder hands them for good, and the builder may sit on another
// object and be gone first: once it is, the wrapped function is not called and answers a default value
// (false for a predicate).

#include "engine/core/Ref.h"

template <typename Owner, typename Fn>
auto WhileAlive(Owner* owner, Fn fn) {
    return [self = Ref<Owner>(owner), fn](auto... args) {
        using Result = decltype(fn(*self.get(), args...));
        if (Owner* alive = self.get()) {
            return fn(*alive, args...);
        }
        return Result();
    };
}
