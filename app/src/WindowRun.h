#pragma once
// Runs the game in a desktop window on the real clock (or fixed steps when a frame count is given).

#include "app/src/AppOptions.h"

// True when a window can be tried: built with one and a display is named.
bool WindowAvailable();
// True when window runs belong to the window executable beside this one: RunWindow then replaces
// this process and needs nothing set up first.
bool WindowRunsHandedOver();
// The exit code: 0, or 1 when the window or the screenshot failed.
int RunWindow(const AppOptions& options);
