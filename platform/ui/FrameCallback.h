#pragma once
// Runs a function in every Update while its object is active: how an overlay follows a clock.

#include "engine/core/Component.h"

#include <functional>

class FrameCallback : public Component {
public:
    void SetCallback(std::function<void()> callback) { m_callback = std::move(callback); }
    void Update() override;

private:
    std::function<void()> m_callback;
};
