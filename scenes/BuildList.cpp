#include "scenes/BuildList.h"

#include "engine/core/GameObject.h"

namespace BuildList {

std::vector<SceneDefinition> Scenes() {
    return {
        {kStartupScene, [] { GameObject::Create("Startup"); }},
        {kMenuScene, [] { GameObject::Create("MainMenu"); }},
    };
}

void Install() { SceneManager::SetBuildList(Scenes()); }

}  // namespace BuildList
