#pragma once
// The home panel: one entry per minigame of the registry, and the settings button.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "utilities/UI/BasePanel.h"

#include <vector>

class ButtonEffectLogic;
class MiniGameButton;

class UIHome : public BasePanel {
public:
    // From the scene: the settings button, the entry template (an object carrying MiniGameButton) and its parent.
    Ref<ButtonEffectLogic> buttonSetting;
    Prefab miniGameButton;
    Ref<Transform> miniGameParent;
    // The entries made, in registry order.
    std::vector<Ref<MiniGameButton>> miniGameButtons;

    void Awake() override;
    // Makes the entries, once, before the panel's first frame.
    void Start() override;
};
