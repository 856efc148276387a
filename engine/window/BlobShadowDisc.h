#pragma once
// Turns a blob shadow's spot into world triangles (x y z u v r g b a): a dark centre fading to clear at the rim.

#include "engine/render/BlobShadow.h"

#include <vector>

class BlobShadowDisc {
public:
    static constexpr int kSegments = 20;
    // Appends nothing for a spot without opacity or size.
    static void Append(const BlobShadow::Spot& spot, std::vector<float>& out);
};
