#pragma once
// The body look a character wears: the shape set and the colour sets of its skin, by the skin catalogue's names.
// The avatar model listens for changes and rebuilds its parts; headless, it is the record of what is worn.

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <string>
#include <vector>

class SkinnedBody : public Component {
public:
    const std::string& sharedMesh() const { return m_sharedMesh; }
    const std::vector<std::string>& sharedMaterials() const { return m_sharedMaterials; }
    void SetSharedMesh(std::string mesh);
    void SetSharedMaterials(std::vector<std::string> materials);

    // Raised after each change of the mesh or the materials.
    Event<> changed;

private:
    std::string m_sharedMesh;
    std::vector<std::string> m_sharedMaterials;
};
