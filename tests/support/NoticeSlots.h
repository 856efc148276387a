#pragma once
// The toast notices of a test scene: a notice manager with `slots` hidden slots, as the scenes build it.

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"
#include "utilities/UI/UINotify.h"

#include <string>

inline UINotify& BuildNoticeSlots(int slots = 4) {
    GameObject* root = UI::CreateObject("Notify");
    root->SetActive(false);
    auto* notify = root->AddComponent<UINotify>();
    for (int i = 0; i < slots; ++i) {
        GameObject* slot = UI::CreateObject("Slot" + std::to_string(i), &root->transform());
        notify->txtNotifies.emplace_back(slot->AddComponent<Text>());
        slot->SetActive(false);
        notify->notifies.emplace_back(slot);
    }
    root->SetActive(true);
    return *notify;
}
