#pragma once
// A full-screen ad while it is up: what is shown, since when (unscaled time) and whom to tell.

#include "platform/ads/IAdPresenter.h"

#include <cstdint>

struct AdShowing {
    FullScreenPresentation presentation;
    double shownAt = 0.0;
    uint64_t serial = 0;
    std::function<void()> onClicked;
    std::function<void(PresentationResult)> onClosed;

    // Seconds of the countdown still to run at the given unscaled time; never below 0.
    double RemainingAt(double now) const;
    // Tells the closed callback once; the countdown decides whether the ad was watched to the end.
    static void Finish(AdShowing finished, bool watchedToEnd);
};
