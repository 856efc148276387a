#pragma once
// Runs the game in a desktop window on the real clock (or fixed steps when a frame count is given).

#include "app/src/AppOptions.h"

// True when a window can be tried: built with one and a display is named.
bool WindowAvailable();
// The exit code: 0, or 1 when the window or the screenshot failed.
int RunWindow(const AppOptions& options);
