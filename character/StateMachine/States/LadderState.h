#pragma once
// How a truss climb is being left.

enum class LadderState {
    CLIMBING = 0,
    LEAVING_TOP = 1,
    LEAVING_BOTTOM = 2,
};
