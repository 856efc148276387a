#include "scenes/BuildList.h"

#include "engine/core/GameObject.h"
#include "scenes/Sandbox.h"

namespace BuildList {

std::vector<SceneDefinition> Scenes() {
    return {
        {kStartupScene, [] { GameObject::Create("Startup"); }},
        {kMenuScene, [] { GameObject::Create("MainMenu"); }},
        {Sandbox::kSceneName, Sandbox::Build},
    };
}

void Install() { SceneManager::SetBuildList(Scenes()); }

}  // namespace BuildList
