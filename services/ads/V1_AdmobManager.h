#pragma once
// The wrapper over the ad network: the only code that calls the ad SDK. Until the network is wired in it holds no ad.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class V1_AdmobManager : public Component {
public:
    static inline Ref<V1_AdmobManager> Instance;

    void Awake() override { Instance = this; }

    // An app-open ad object is held (loaded or not yet shown).
    virtual bool IsAdsOpenAvailable() const { return false; }
};
