#pragma once
// The game's ad layer: placement rules over the ad network. For now only the calls the loading panel makes, without effect.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class AdsAdapter : public Component {
public:
    static inline Ref<AdsAdapter> Instance;

    void Awake() override;

    virtual void ShowMrec();
    // Hides the medium rectangle; showBanner brings the banner back.
    virtual void HideMrec(bool showBanner);
    virtual void HideBanner();
};
