#pragma once
// Marks where a native ad would sit in a scene; it has no behaviour.

#include "engine/core/Component.h"

class AMNativeAds : public Component {};
