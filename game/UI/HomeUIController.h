#pragma once
// The root of the app's interface: the home panel, loading panels, notices and settings for every scene, and
// once start-up is complete the forced-update check and the no-internet watch.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string_view>

class AudioClip;
class BasePopup;
class ForceUpdatePopup;
class NoInternetPopup;
class UIHome;
class UILoading;
class UINotify;

class HomeUIController : public Component {
public:
    using Action = std::function<void()>;

    // Set at creation; a later copy overwrites it.
    static inline Ref<HomeUIController> Instance;

    // From the scene.
    Ref<UIHome> uiHome;
    Ref<UILoading> uiLoading;
    Ref<UINotify> uiNotify;
    Ref<BasePopup> settingPopup;
    // The settings popup's home-button container: shown only inside a minigame.
    Ref<GameObject> settingHomeButtonContainer;
    Ref<NoInternetPopup> noInternetPopup;
    Ref<ForceUpdatePopup> forceUpdatePopup;
    const AudioClip* m_mainMenuAudio = nullptr;
    // Cached switch "on_off_no_internet".
    bool on_off_no_internet = true;

    void Awake() override;
    void Start() override;
    // The no-internet watch.
    void Update() override;

    void OpenSetting(bool isInGame);
    void SendNotify(std::string_view text);
    // Shows the home panel and switches to the menu music.
    void BackHome();
    void ShowHomePanel();
    void HideHomePanel();
    // The play-game loading panel; after `action`, the settings' home button is shown when inGamePlay.
    void CallLoadingPlayGame(int indexG, Action action, bool autoHide, bool inGamePlay);
    void CallLoadingFadePanel(Action action, bool autoHide, bool inGamePlay);
    void CallHidingPlayGPanel();
    void CallHidingFadePanel();

private:
    Routine Init();
    void CheckForceUpdate();
    Action WithHomeButton(Action action, bool inGamePlay);
};
