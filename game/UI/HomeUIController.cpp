/*
 * Passes interface requests on to the panels wired in the scene, and watches for an outdated app
 * version and a lost network. Start launches Init, which waits for InitGame::LoadComplete and then
 * checks the version once, while Update tests the network on each frame after that same flag. The
 * two loading calls wrap the caller's action so that the settings' home button is switched right
 * after it. A missing panel is skipped, but a loading call without its panel still runs the
 * action.
 */
#include "game/UI/HomeUIController.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "game/UI/AppVersion.h"
#include "game/UI/ForceUpdatePopup.h"
#include "game/UI/NoInternetPopup.h"
#include "game/UI/UIHome.h"
#include "platform/device/PlatformNetwork.h"
#include "services/startup/InitGame.h"
#include "utilities/Data/PrefData.h"
#include "utilities/Manager/AudioManager.h"
#include "utilities/UI/UILoading.h"
#include "utilities/UI/UINotify.h"

void HomeUIController::Awake() {
    Instance = this;
    if (noInternetPopup) {
        // Network back while the forced update is up: game time stays stopped behind it.
        const Ref<ForceUpdatePopup> force = forceUpdatePopup;
        // The lambda holds its own Ref and reads isShow at each call, so it follows the popup's
        // state and does not depend on this controller.
        noInternetPopup->keepTimeStopped = [force] { return force && force->isShow; };
    }
}

void HomeUIController::Start() { StartCoroutine(Init()); }

Routine HomeUIController::Init() {
    // Stands in until the routine resumes, since Update may see LoadComplete set before the second
    // read below has run.
    on_off_no_internet = PrefData::on_off_no_internet;
    co_await WaitUntil([] { return InitGame::LoadComplete; });
    // A fetch during start-up may have changed it.
    on_off_no_internet = PrefData::on_off_no_internet;
    CheckForceUpdate();
}

void HomeUIController::CheckForceUpdate() {
    if (!PrefData::app_update_on_off || !forceUpdatePopup) {
        return;
    }
    if (AppVersion::IsOlder(Application::version(), PrefData::app_update_min_version.Get())) {
        forceUpdatePopup->Show();
    }
}

void HomeUIController::Update() {
    // The isShow test keeps Show from being called again on every offline frame. Reachability is
    // tested last, so it is not queried while another condition already fails.
    if (InitGame::LoadComplete && on_off_no_internet && noInternetPopup && !noInternetPopup->isShow &&
        !Platform::Network()->IsReachable()) {
        noInternetPopup->Show();
    }
}

void HomeUIController::OpenSetting(bool /*isInGame*/) {
    if (settingPopup) {
        settingPopup->Show();
    }
}

void HomeUIController::SendNotify(std::string_view text) {
    if (uiNotify) {
        uiNotify->Notify(text);
    }
}

void HomeUIController::BackHome() {
    ShowHomePanel();
    if (AudioManager* audio = AudioManager::Instance.get()) {
        audio->SetMusic(m_mainMenuAudio);
    }
}

void HomeUIController::ShowHomePanel() {
    if (uiHome) {
        uiHome->Show();
    }
}

void HomeUIController::HideHomePanel() {
    if (uiHome) {
        uiHome->Hide();
    }
}

// The container is copied to a local so that the returned closure does not capture this controller
// and can outlive it. An empty action is allowed: the button is still switched.
HomeUIController::Action HomeUIController::WithHomeButton(Action action, bool inGamePlay) {
    const Ref<GameObject> container = settingHomeButtonContainer;
    return [action = std::move(action), container, inGamePlay] {
        if (action) {
            action();
        }
        if (container) {
            container->SetActive(inGamePlay);
        }
    };
}

void HomeUIController::CallLoadingPlayGame(int indexG, Action action, bool autoHide, bool inGamePlay) {
    if (uiLoading) {
        uiLoading->CallLoadingPlayGame(indexG, WithHomeButton(std::move(action), inGamePlay), autoHide);
    } else {
        // Without a loading panel the switch still happens.
        WithHomeButton(std::move(action), inGamePlay)();
    }
}

void HomeUIController::CallLoadingFadePanel(Action action, bool autoHide, bool inGamePlay) {
    if (uiLoading) {
        uiLoading->CallLoadingShowFade(WithHomeButton(std::move(action), inGamePlay), autoHide);
    } else {
        // Runs inside this call, so a caller must not rely on the action being deferred.
        WithHomeButton(std::move(action), inGamePlay)();
    }
}

void HomeUIController::CallHidingPlayGPanel() {
    if (uiLoading) {
        uiLoading->CallLoadingPlayGHide();
    }
}

void HomeUIController::CallHidingFadePanel() {
    if (uiLoading) {
        uiLoading->CallLoadingFadeHide();
    }
}
