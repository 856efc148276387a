#pragma once
// Ties a single callback (a tween's completion, a delayed call, a predicate) to an owner object's life.

#include "engine/core/Object.h"
#include "engine/core/OwnerTie.h"

#include <type_traits>
#include <utility>

// The returned callable runs fn while owner lives and does nothing after (returning a default value), so fn may
// capture `this`. Event listeners take the owner directly: Event::AddListener(owner, listener).
template <typename Fn>
auto WhileAlive(const Object& owner, Fn fn) {
    return [tie = OwnerTie(owner), fn = std::move(fn)](auto&&... args) {
        using Result = std::invoke_result_t<const Fn&, decltype(args)...>;
        if (!tie.Holds()) {
            if constexpr (std::is_void_v<Result>) {
                return;
            } else {
                return Result{};
            }
        }
        return fn(std::forward<decltype(args)>(args)...);
    };
}
