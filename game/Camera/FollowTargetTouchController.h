#pragma once
// The minigame scenes' touch area that turns the follow camera: drags feed the rig's "Mouse X" and "Mouse Y".

#include "character/UI/CameraTouchController.h"

// The package's touch controller as it is; the game places its own on the scene's screen-wide touch area.
class FollowTargetTouchController : public CameraTouchController {};
