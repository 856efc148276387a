#pragma once
// Brings up the analytics and remote-configuration service; its readiness flag gates analytics events.
//
// The start-up component that runs the dependency check comes with the start-up driver.

#include "engine/core/Component.h"

class FireBaseRemote : public Component {
public:
    // The service's dependencies are available; set once, never cleared.
    static inline bool initialized = false;
};
