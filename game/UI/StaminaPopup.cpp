#include "game/UI/StaminaPopup.h"

void StaminaPopup::Init() {}
