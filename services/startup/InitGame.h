#pragma once
// The start-up driver's flags, polled by the rest of the app; the driver itself comes with the app services.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class InitGame : public Component {
public:
    static inline Ref<InitGame> Instance;
    // Start-up finished; the menu scene may activate.
    static inline bool LoadComplete = false;
    // The ad layer may start the ad network.
    static inline bool InitAds = false;
    // The remote-configuration fetch succeeded and its values were copied.
    static inline bool config_loaded = false;
    // The rating switch of this launch (false until a fetch succeeds).
    static inline bool on_off_rate = false;

    // The resume overlay is up.
    bool isLoadingAOA = false;

    void Awake() override { Instance = this; }
};
