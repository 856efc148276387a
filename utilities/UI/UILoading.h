#pragma once
// The loading screen over scene switches: the play-game panel with its 3 s bar, and a full-screen fade.

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "utilities/UI/BasePanel.h"

#include <functional>

class Image;

class UILoading : public BasePanel {
public:
    using Action = std::function<void()>;
    static constexpr float kPlayGameBarSeconds = 3.0f;

    // From the scene.
    Ref<Image> bgPlay;
    Ref<Image> loadingFadeImage;
    float loadingHalfDuration = 0.0f;
    Ref<Image> process;
    // Busy flag of CallLoadingShow.
    bool isLoading = false;

    void Awake() override;

    // Shows the medium rectangle (and hides the banner unless it stays during loading), then fills the
    // bar; when full: medium rectangle off, banner back, actionHide, and Hide if autoHide. indexGame is unused.
    void CallLoadingPlayGame(int indexGame, Action actionHide, bool autoHide);
    void CallLoadingPlayGHide() { Hide(); }
    void CallLoadingShowFade(Action action, bool autoHide);
    void CallLoadingFadeHide();
    void CallLoadingShow(Action action, bool autoHide);
    void CallLoadingHide();
    // Also clears every busy flag.
    void Hide() override;

    bool isLoadingPlayGame() const { return _isLoadingPlayGame; }
    bool isLoadingFade() const { return _isLoading; }

private:
    Tween FadeImage(float from, float to);
    // Fades the image in, then runs action and, with autoHide, fades out and hides the panel.
    void FadeInThen(Action action, bool autoHide);
    void FadeOutThenHide();

    Tween m_loadingFadeHandle;
    bool _isLoadingPlayGame = false;
    bool _isLoading = false;
    bool on_off_banner_in_loading = true;
    Tween m_processHandle;
};
