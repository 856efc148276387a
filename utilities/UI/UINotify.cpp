#include "utilities/UI/UINotify.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "utilities/Manager/AudioManager.h"
#include "utilities/Utils.h"

void UINotify::Awake() {
    if (Instance && !Instance->IsDestroyRequested()) {
        Destroy(&gameObject());
        return;
    }
    Instance = this;
}

void UINotify::Notify(std::string_view text) {
    if (notifies.empty() || static_cast<size_t>(_index) >= notifies.size()) {
        return;
    }
    Ref<GameObject> notice = notifies[static_cast<size_t>(_index)];
    if (!notice || notice->activeInHierarchy()) {
        return;
    }
    if (AudioManager* audio = AudioManager::Instance.get()) {
        audio->PlayNotifySound();
    }
    if (static_cast<size_t>(_index) < txtNotifies.size() && txtNotifies[static_cast<size_t>(_index)]) {
        txtNotifies[static_cast<size_t>(_index)]->SetText(std::string(text));
    }
    notice->SetActive(true);
    _index = (_index + 1) % static_cast<int>(notifies.size());
    // The notice object may go with its scene before the timer ends.
    Utils::LitVirtual(kShowSeconds, [notice] {
        if (notice) {
            notice->SetActive(false);
        }
    });
}
