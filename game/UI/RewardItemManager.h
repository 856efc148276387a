#pragma once
// The timed rewards popup: twelve rewards that fall due within a play hour.

#include "utilities/UI/BasePopup.h"

class RewardItemManager : public BasePopup {
public:
    // Run once by the in-game canvas's popup manager before the scene's first frame.
    void Init();
};
