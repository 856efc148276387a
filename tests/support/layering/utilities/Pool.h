#pragma once
#include "character/Rig.h"
