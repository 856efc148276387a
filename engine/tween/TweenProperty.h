#pragma once
// Building blocks of the ready-made tweens: a property of an engine object read and written through a weak handle.

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace Tweens {
template <typename Value>
struct Accessors {
    Tween::Getter<Value> get;
    Tween::Setter<Value> set;
};

// read(owner) -> Value and write(owner, Value): member functions or callables. A gone owner reads Value{}
// and ignores writes.
template <typename Value, typename Owner, typename Read, typename Write>
Accessors<Value> Bind(Owner& owner, Read read, Write write) {
    const Ref<Owner> target(&owner);
    return {
        [target, read]() -> Value { return target ? static_cast<Value>(std::invoke(read, *target.get())) : Value{}; },
        [target, write](Value value) {
            if (target) {
                std::invoke(write, *target.get(), value);
            }
        }};
}

// The tween ends without completing once its target is destroyed.
inline Tween BoundTo(Object& target, Tween tween) {
    if (tween.state()) {
        tween.state()->SetTarget(target);
    }
    return tween;
}

template <typename Value, typename Owner, typename Read, typename Write>
Tween PropertyTo(Owner& owner, Read read, Write write, Value end, float duration) {
    const Accessors<Value> property = Bind<Value>(owner, read, write);
    return BoundTo(owner, Tween::To(property.get, property.set, end, duration));
}
}  // namespace Tweens
