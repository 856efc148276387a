#pragma once
// The consent gate's flags; the consent flow that sets them comes with the app services.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class CMPManager : public Component {
public:
    static inline Ref<CMPManager> Instance;
    // The privacy-options form is required (the settings popup then offers it).
    static inline bool RequireCmp = false;
    // The consent flow has ended, with any outcome.
    static inline bool Initialized = false;
    // A consent form is about to show, or none is needed.
    static inline bool Pause = false;

    void Awake() override { Instance = this; }
};
