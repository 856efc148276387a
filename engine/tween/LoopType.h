#pragma once
// How a looping tween starts its next loop.

enum class LoopType {
    Restart,      // jump back to the start value
    Yoyo,         // every other loop plays backwards
    Incremental,  // each loop goes on from where the last one ended
};
