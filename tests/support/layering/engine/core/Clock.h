#pragma once
#include "engine/math/Lerp.h"
