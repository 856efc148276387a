/*
 * Connects a screen button to the settings popup, preferring the one held by the home interface.
 */
#include "game/UI/PauseButton.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/UI/HomeUIController.h"
#include "game/UI/SettingPopup.h"
#include "utilities/UI/ButtonEffectLogic.h"

void PauseButton::Awake() {
    auto* button = GetComponent<ButtonEffectLogic>();
    if (button == nullptr) {
        Debug::LogError("PauseButton: no screen button on " + gameObject().name());
        return;
    }
    button->onClick.AddListener(*this, [] { OpenSettings(); });
}

void PauseButton::OpenSettings() {
    if (HomeUIController* home = HomeUIController::Instance.get()) {
        if (BasePopup* popup = home->settingPopup.get()) {
            popup->Show();
        }
        // Returns even if the home interface has no settings popup, so the search below runs only
        // without a home interface.
        return;
    }
    if (SettingPopup* own = FindObjectOfType<SettingPopup>(true)) {
        own->Show();
    }
}
