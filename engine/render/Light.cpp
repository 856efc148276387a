/*
 * Enters lights in the render registry while enabled and picks its first as the main one, if any.
 */
#include "engine/render/Light.h"

#include "engine/render/RenderRegistry.h"

Light* Light::main() {
    const RenderRegistry* registry = RenderRegistry::Find();
    return registry && !registry->lights().empty() ? registry->lights().front() : nullptr;
}
void Light::OnEnable() { RegisterDrawable(this, true); }
void Light::OnDisable() { RegisterDrawable(this, false); }
