#pragma once
// A subsystem the engine owns for its lifetime (the physics world, the tween runner, the UI events).

class EngineService {
public:
    virtual ~EngineService() = default;
};
