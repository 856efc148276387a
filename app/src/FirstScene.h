#pragma once
// The scene a run opens first, the same for the headless and the window run.

#include "app/src/AppOptions.h"

// Installs the build list and loads the start-up scene, or the scene --scene names. A minigame scene opened by
// name reads and writes its own minigame's keys and the stored settings, as when it is entered from the home screen.
void LoadFirstScene(const AppOptions& options);
