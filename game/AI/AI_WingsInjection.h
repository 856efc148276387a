#pragma once
// A marker on the bots' wing holders; the bots' wings are given at the map set-up.

#include "engine/core/Component.h"

class AI_WingsInjection : public Component {};
