#pragma once
// The consent gate's flags; the consent flow that sets them comes with the app services.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "services/consent/ConsentAnswer.h"

#include <atomic>

class CMPManager : public Component {
public:
    static inline Ref<CMPManager> Instance;
    // The privacy-options form is required (the settings popup then offers it).
    static inline bool RequireCmp = false;
    // The consent flow has ended, with any outcome.
    static inline bool Initialized = false;
    // A consent form is about to show, or none is needed.
    static inline bool Pause = false;
    // The player's answer, set when the flow ends and again when the privacy-options form changes it.
    // The flow's own success is not this: it also succeeds when no form was needed.
    static inline std::atomic<ConsentAnswer> Answer{ConsentAnswer::Unknown};

    void Awake() override { Instance = this; }
};
