#pragma once
// Which way a walking character turns to face.

enum class OrientationMethod {
    TowardsCamera = 0,
    TowardsMovement = 1,
};
