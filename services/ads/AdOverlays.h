#pragma once
// The two full-screen overlays that precede ad-layer ads: the ad-break overlay with its filling bar, and the
// resume overlay shown on return from the background.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

#include <functional>

class GameObject;
class Image;

class AdOverlays : public Component {
public:
    using Action = std::function<void()>;

    static constexpr float kAdBreakShowSeconds = 0.5f;
    static constexpr float kAdBreakSeconds = 1.0f;
    // Real time: the resume ad is asked for even while the game is paused.
    static constexpr float kResumeAskSeconds = 1.0f;
    static constexpr float kResumeCloseSeconds = 2.0f;
    static constexpr float kBannerBackSeconds = 0.5f;

    // From the scene; each may be missing (the timings still run).
    Ref<GameObject> adBreak;
    Ref<Image> fillAdBreakImage;
    Ref<GameObject> loadingAoa;

    // The resume overlay is up.
    bool isLoadingAOA = false;

    // Shows the ad-break overlay; action runs after 0.5 s, onHidden when it closes after 1 s.
    void ShowAdBreak(Action action, Action onHidden);
    void ShowLoadingAdsBreak();
    bool AdsBreakActive() const;

private:
    void CloseAdBreak(bool mrecWasOpen);
    void CloseResume();

    Tween m_handle;
};
