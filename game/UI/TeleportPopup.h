#pragma once
// The map list: switches between the minigame's maps and sells locked ones for cups.

#include "utilities/UI/BasePopup.h"

class TeleportPopup : public BasePopup {
public:
    // Run once by the in-game canvas's popup manager before the scene's first frame.
    void InitPopup();
};
