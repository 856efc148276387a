/*
 * Decides whether the rating popup may appear and creates it under the given canvas. Awake
 * publishes the instance and reads the stored mark; ShowRate then checks the mark, the switch
 * InitGame::on_off_rate and the popup's parts before it records the showing and calls
 * CallRatePopup. That order matters, since a refusal must leave the mark unset.
 */
#include "services/rate/PWRate.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/ProcessStatics.h"
#include "services/rate/RateManager.h"
#include "services/startup/InitGame.h"
#include "utilities/Data/DataController.h"
#include "utilities/Data/PrefData.h"

namespace {
// True when `object` is `ancestor` or lies below it.
bool IsWithin(const GameObject& object, const GameObject& ancestor) {
    for (const Transform* at = &object.transform(); at; at = at->parent()) {
        if (&at->gameObject() == &ancestor) {
            return true;
        }
    }
    return false;
}

// A new launch has no rating popup up.
const bool kPopupReset = ProcessStatics::Register([] { PWRate::PopupShowing = false; });
}  // namespace

void PWRate::Awake() {
    Instance = this;
    _rated = PrefData::User_RateShowed;
    if (!_rated || !canvasTrans) {
        return;
    }
    // The gate itself must stay: the way back to the menu asks it every time.
    if (IsWithin(gameObject(), canvasTrans->gameObject())) {
        canvasTrans->gameObject().SetActive(false);
        return;
    }
    Destroy(&canvasTrans->gameObject());
}

bool PWRate::ShowRate() {
    if (_rated || !InitGame::on_off_rate) {
        return false;
    }
    if (!CanShowPopup()) {
        Debug::LogWarning("The rating prompt has no popup to show; it stays unshown");
        return false;
    }
    // Recorded before the popup exists, so closing it without a rating still uses up the prompt.
    DataController::SetUserRateShowed(true);
    _rated = true;
    CallRatePopup();
    return true;
}

bool PWRate::CanShowPopup() const {
    // A canvas already marked for destruction counts as missing, even while its reference is still
    // set.
    return rateTemplate && canvasTrans && !canvasTrans->gameObject().IsDestroyRequested();
}

void PWRate::CallRatePopup() {
    // Repeated here because CallRatePopup is public and can be reached without ShowRate.
    if (!CanShowPopup()) {
        return;
    }
    GameObject* popup = Instantiate(rateTemplate, canvasTrans.get());
    if (!popup) {
        return;
    }
    if (auto* manager = popup->GetComponent<PW::Rate::RateManager>()) {
        manager->ShowPopup();
    }
}

std::string PWRate::StoreListingAddress() {
    return std::string(kStoreHost) + "/store/apps/details?id=" + Application::identifier();
}
