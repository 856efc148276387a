#include "scenes/MainMenu/MainMenu.h"

#include "engine/core/GameObject.h"

namespace MainMenu {

void Build() { GameObject::Create(kSceneName); }

}  // namespace MainMenu
