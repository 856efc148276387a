#pragma once
// A movement state that tells listeners when it is entered (true) and left (false).

#include "engine/core/Event.h"

class IStateChangeEvents {
public:
    virtual ~IStateChangeEvents() = default;

    // Listeners add themselves to the returned event; each implementer states the exact moments it is raised.
    virtual Event<bool>& OnStateChanged() = 0;
};
