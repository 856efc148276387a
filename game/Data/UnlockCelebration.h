#pragma once
// The confetti and the congratulation sound of an item unlocked.

struct UnlockCelebration {
    // Either is skipped when the scene lacks its manager.
    static void Play();
};
