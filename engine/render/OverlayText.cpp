/*
 * Passes the component to RegisterDrawable when it is enabled or disabled.
 */
#include "engine/render/OverlayText.h"

#include "engine/render/RenderRegistry.h"

void OverlayText::OnEnable() { RegisterDrawable(this, true); }
void OverlayText::OnDisable() { RegisterDrawable(this, false); }
