#pragma once
// Runs the game without a window on the stepped clock and reports what happened.

#include "app/src/AppOptions.h"

#include <string>

struct HeadlessSummary {
    int frames = 0;
    double simulatedSeconds = 0.0;
    double wallSeconds = 0.0;
    std::string scene;
    int errors = 0;

    std::string ToLine() const;
};

HeadlessSummary RunHeadless(const AppOptions& options);
