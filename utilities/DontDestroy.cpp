/*
 * Awake lets an instance claim the shared reference when there is no holder or the holder is
 * already due for destruction.
 */
#include "utilities/DontDestroy.h"

#include "engine/core/GameObject.h"

void DontDestroy::Awake() {
    if (Instance && !Instance->IsDestroyRequested()) {
        Destroy(&gameObject());
        return;
    }
    Instance = this;
    DontDestroyOnLoad(&gameObject());
    if (Transform* first = transform().GetChild(0)) {
        first->gameObject().SetActive(true);
    }
}
