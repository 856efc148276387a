#pragma once
// Writes UI vertices (x y z u v r g b a) into a batch's vertex list: the one format every UI draw emits.

#include "engine/math/Color.h"
#include "engine/math/Math.h"

#include <array>
#include <vector>

class UiVertices {
public:
    static void Vertex(std::vector<float>& out, const Vector2& p, const Vector2& uv, const Color& c) {
        out.insert(out.end(), {p.x, p.y, 0.0f, uv.x, uv.y, c.r, c.g, c.b, c.a});
    }

    // Two triangles over the corners a, b, c, d in turn; uv holds their texture coordinates in the same order.
    static void Quad(std::vector<float>& out, const std::array<Vector2, 4>& corners, const std::array<Vector2, 4>& uv,
                     const Color& c) {
        for (const size_t i : {0u, 1u, 2u, 0u, 2u, 3u}) {
            Vertex(out, corners[i], uv[i], c);
        }
    }
};
