/*
 * Computes the countdown left and reports the close: 5 seconds shown at 10 leave 2 at 13.
 */
#include "platform/ads/AdShowing.h"

#include <algorithm>

double AdShowing::RemainingAt(double now) const {
    return std::max(0.0, presentation.countdownSeconds - (now - shownAt));
}

void AdShowing::Finish(AdShowing finished, bool watchedToEnd) {
    if (finished.onClosed) {
        finished.onClosed(PresentationResult{watchedToEnd});
    }
}
