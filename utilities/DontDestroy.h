#pragma once
// Keeps the first object that carries it alive across scene loads and switches on its first child.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class DontDestroy : public Component {
public:
    static inline Ref<DontDestroy> Instance;

    // A later copy destroys its own object.
    void Awake() override;
};
