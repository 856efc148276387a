#pragma once
// The rating prompt's gate: shows the prompt at most once per installation while the launch's rating switch is on.
//
// The popup itself comes with the app services; until then ShowRate reports that nothing was shown.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class PWRate : public Component {
public:
    static inline Ref<PWRate> Instance;
    // The rating popup is on screen.
    static inline bool PopupShowing = false;

    void Awake() override { Instance = this; }

    // True when the prompt was shown by this call.
    virtual bool ShowRate() { return false; }
};
