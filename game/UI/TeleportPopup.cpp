#include "game/UI/TeleportPopup.h"

void TeleportPopup::InitPopup() {}
