#pragma once
// Offers unlimited stamina for a rewarded ad when the climb runs out of it.

#include "utilities/UI/BasePopup.h"

class StaminaPopup : public BasePopup {
public:
    // Run once by the in-game canvas's popup manager before the scene's first frame.
    void Init();
};
