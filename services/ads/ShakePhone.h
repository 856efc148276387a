#pragma once
// Marks an object of the ad screens; it has no behaviour.

#include "engine/core/Component.h"

class ShakePhone : public Component {};
