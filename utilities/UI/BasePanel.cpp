/*
 * Neither call animates or keeps state; a subclass that needs more overrides them and calls these
 * for the switch.
 */
#include "utilities/UI/BasePanel.h"

#include "engine/core/GameObject.h"

void BasePanel::Show() { gameObject().SetActive(true); }

void BasePanel::Hide() { gameObject().SetActive(false); }
