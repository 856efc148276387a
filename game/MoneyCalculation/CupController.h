#pragma once
// The cup wallet of a minigame scene.

#include "game/MoneyCalculation/MoneyController.h"

class CupController : public MoneyController {};
