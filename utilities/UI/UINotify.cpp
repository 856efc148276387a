/*
 * Notify looks only at the slot _index points to and moves on only after showing it, so a dropped
 * notice leaves the order unchanged. A timer frees each slot again.
 */
#include "utilities/UI/UINotify.h"

#include "engine/core/GameObject.h"
#include "engine/core/WhileAlive.h"
#include "engine/ui/Text.h"
#include "utilities/Manager/AudioManager.h"
#include "utilities/Utils.h"

void UINotify::Awake() {
    // A later instance destroys its own object, unless the earlier one is already on its way out;
    // then it takes over.
    if (Instance && !Instance->IsDestroyRequested()) {
        Destroy(&gameObject());
        return;
    }
    Instance = this;
}

void UINotify::Notify(std::string_view text) {
    if (_index >= notifies.size()) {
        return;
    }
    Ref<GameObject> notice = notifies[_index];
    if (!notice || notice->activeInHierarchy()) {
        return;
    }
    if (AudioManager* audio = AudioManager::Instance.get()) {
        audio->PlayNotifySound();
    }
    if (_index < txtNotifies.size() && txtNotifies[_index]) {
        txtNotifies[_index]->SetText(std::string(text));
    }
    notice->SetActive(true);
    // Three notices give 0, 1, 2, 0. An empty list has returned above, so the modulo has no zero
    // divisor.
    _index = (_index + 1) % notifies.size();
    // The notice object may go with its scene before the timer ends.
    Utils::LitVirtual(kShowSeconds, WhileAlive(*notice, [object = notice.get()] { object->SetActive(false); }));
}
