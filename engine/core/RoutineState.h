#pragma once
// The life of one started routine, shared by the scheduler and the Coroutine handles to it.

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <coroutine>

class Component;

struct RoutineState {
    std::coroutine_handle<Routine::promise_type> handle;
    Ref<Component> owner;
    bool running = false;
    bool stopped = false;
    bool finished = false;
};
