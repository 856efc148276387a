#include "engine/render/RenderRegistry.h"

RenderRegistry& RenderRegistry::Get() { return Engine::Get().Service<RenderRegistry>(); }

RenderRegistry* RenderRegistry::Find() {
    Engine* engine = Engine::TryGet();
    return engine ? engine->FindService<RenderRegistry>() : nullptr;
}
