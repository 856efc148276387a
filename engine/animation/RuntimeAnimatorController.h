#pragma once
// An animation controller asset: the set of clips and parameters an Animator runs, compared by identity.

#include <memory>
#include <string>

class RuntimeAnimatorController {
public:
    explicit RuntimeAnimatorController(std::string name = {}) : m_name(std::move(name)) {}

    const std::string& name() const { return m_name; }

private:
    std::string m_name;
};

// Assets are shared: several animators and states may hold the same controller.
using RuntimeAnimatorControllerHandle = std::shared_ptr<const RuntimeAnimatorController>;
