#pragma once
// The engine's vector, quaternion and colour types with their helper namespaces, in one include.

#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
