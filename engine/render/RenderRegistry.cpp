/*
 * Finds the registry among the running engine's services, so components needn't hold it.
 */
#include "engine/render/RenderRegistry.h"

#include "engine/core/Engine.h"

RenderRegistry& RenderRegistry::Get() { return Engine::RunningService<RenderRegistry>(); }

RenderRegistry* RenderRegistry::Find() { return Engine::FindRunningService<RenderRegistry>(); }
