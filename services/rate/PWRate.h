#pragma once
// The rating prompt's gate: shows the prompt at most once per installation while the launch's rating switch is on.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class PWRate : public Component {
public:
    static constexpr const char* kStoreHost = "https://play.google.com";

    static inline Ref<PWRate> Instance;
    // The rating popup is on screen (from the start of its show to the end of its hide).
    static inline bool PopupShowing = false;

    // From the scene: the popup (an object carrying PW::Rate::RateManager) and the canvas it is made under.
    Prefab rateTemplate;
    Ref<Transform> canvasTrans;

    // A rated installation drops the prompt's canvas: no popup will be made in this run.
    void Awake() override;

    // True when the prompt was shown by this call. Without a popup to show nothing is recorded.
    virtual bool ShowRate();
    void CallRatePopup();

    bool rated() const { return _rated; }
    // The store listing page of this app.
    static std::string StoreListingAddress();

private:
    bool CanShowPopup() const;

    bool _rated = false;
};
