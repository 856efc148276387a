/*
 * Wires the settings button in Awake, then in Start builds one button for each minigame in the
 * DataController's registry.
 */
#include "game/UI/UIHome.h"

#include "engine/core/Debug.h"
#include "game/UI/HomeUIController.h"
#include "game/UI/MiniGameButton.h"
#include "utilities/Data/DataController.h"
#include "utilities/UI/ButtonEffectLogic.h"

void UIHome::Awake() {
    if (buttonSetting) {
        buttonSetting->onClick.AddListener([] {
            // Looked up at the click, not in Awake, so the controller need not exist yet when the
            // button is wired.
            if (HomeUIController* home = HomeUIController::Instance.get()) {
                home->OpenSetting(false);
            }
        });
    }
}

void UIHome::Start() {
    const DataController* data = DataController::Instance.get();
    if (!data || !data->m_minigames || !miniGameButton) {
        Debug::LogWarning("The home panel has no minigame registry or entry template; it lists nothing");
        return;
    }
    const size_t count = data->m_minigames->miniGameList.size();
    for (size_t id = 0; id < count; ++id) {
        GameObject* entry = Instantiate(miniGameButton, miniGameParent.get());
        MiniGameButton* button = entry ? entry->GetComponent<MiniGameButton>() : nullptr;
        if (!button) {
            Debug::LogError("The minigame entry template carries no MiniGameButton");
            return;
        }
        // The id is the minigame's position in the registry list, so reordering that list changes
        // which id each button gets.
        button->Init(static_cast<int>(id));
        miniGameButtons.emplace_back(button);
    }
}
