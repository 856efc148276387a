#pragma once
// The in-game button that opens the settings popup. Game time runs on behind it.

#include "engine/core/Component.h"

class PauseButton : public Component {
public:
    // Listens to the screen button on this object.
    void Awake() override;

    // The home interface's settings popup; a minigame scene opened on its own, without the home interface, opens
    // the settings popup it built for itself.
    static void OpenSettings();
};
