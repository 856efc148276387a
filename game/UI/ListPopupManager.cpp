#include "game/UI/ListPopupManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/UI/ListDisplayPopup.h"
#include "game/UI/RewardItemManager.h"
#include "game/UI/StaminaPopup.h"
#include "game/UI/TeleportPopup.h"

namespace {
// A scene without one of the popups still runs; the log says which one it lacks, unless the scene's mode has none
// (only the climb-and-jump climb has the stamina offer that this manager sets up).
template <class T>
Ref<T> FindPopup(GameObject& root, const char* name, bool expected = true) {
    T* found = root.GetComponentInChildren<T>(true);
    if (found == nullptr && expected) {
        Debug::LogWarning(std::string("ListPopupManager: this scene has no ") + name);
    }
    return found;
}
}  // namespace

void ListPopupManager::Awake() {
    m_listDisplayPopups.clear();
    for (ListDisplayPopup* popup : gameObject().GetComponentsInChildren<ListDisplayPopup>(true)) {
        m_listDisplayPopups.emplace_back(popup);
    }
    m_teleportPopup = FindPopup<TeleportPopup>(gameObject(), "TeleportPopup");
    m_rewardPopup = FindPopup<RewardItemManager>(gameObject(), "RewardItemManager");
    m_staminaPopup = FindPopup<StaminaPopup>(gameObject(), "StaminaPopup", false);
}

void ListPopupManager::Start() {
    for (const Ref<ListDisplayPopup>& popup : m_listDisplayPopups) {
        if (popup) {
            popup->InitButtons();
        }
    }
    // A second pass, so that every list popup has its buttons wired before the first InitList
    // runs, whatever their order in the hierarchy.
    for (const Ref<ListDisplayPopup>& popup : m_listDisplayPopups) {
        if (popup) {
            popup->InitList();
        }
    }
    if (m_rewardPopup) {
        m_rewardPopup->Init();
    }
    if (m_teleportPopup) {
        m_teleportPopup->InitPopup();
    }
    if (m_staminaPopup) {
        m_staminaPopup->Init();
    }
}
