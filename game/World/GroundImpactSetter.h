#pragma once
// A marker the worlds carry on their ground impact points; it has no behaviour of its own.

#include "engine/core/Component.h"

class GroundImpactSetter : public Component {};
