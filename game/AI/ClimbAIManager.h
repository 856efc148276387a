#pragma once
// A marker on the climb-and-jump scene's bot root; the bots run themselves.

#include "engine/core/Component.h"

class ClimbAIManager : public Component {};
