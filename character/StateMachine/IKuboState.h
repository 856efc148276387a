#pragma once
// A node of the character's state graph: entered, updated once per frame while current, then exited.

class IKuboState {
public:
    virtual ~IKuboState() = default;

    virtual void OnStateEnter() = 0;
    virtual void OnStateUpdate(float dt) = 0;
    virtual void OnStateExit() = 0;
};
