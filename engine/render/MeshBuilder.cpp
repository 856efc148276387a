/*
 * Builds the primitive shapes as vertex and index lists. Flat faces come from Quad and
 * FlatTriangle, which take the normal from the corner order; round shapes are put together from
 * SphereBand, Wall and Cap, which append to the same Builder. Each piece starts its indices at the
 * vertices already there, so pieces can be added in any order, and Make turns the result into a
 * Mesh.
 */
#include "engine/render/MeshBuilder.h"

#include <cmath>
#include <numbers>

namespace {
constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

struct Builder {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;

    uint32_t Add(const Vector3& p, const Vector3& n, const Vector2& uv) {
        vertices.push_back({p, n, uv});
        return static_cast<uint32_t>(vertices.size() - 1);
    }
    // Clockwise seen from the side the normal points to (the left-handed world's front faces).
    void Triangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
    // A flat quad a-b-c-d, going clockwise seen from the front.
    void Quad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d) {
        // The corner order decides the facing. For the plane, b - a is (0, 0, 10) and c - a is
        // (10, 0, 10), whose cross product (0, 100, 0) points up. The corners a, b and c must not
        // lie on one line, or there is nothing to normalise.
        const Vector3 n = glm::normalize(glm::cross(b - a, c - a));
        const uint32_t i = Add(a, n, {0, 0});
        Add(b, n, {0, 1});
        Add(c, n, {1, 1});
        Add(d, n, {1, 0});
        Triangle(i, i + 1, i + 2);
        Triangle(i, i + 2, i + 3);
    }
    void FlatTriangle(const Vector3& a, const Vector3& b, const Vector3& c) {
        const Vector3 n = glm::normalize(glm::cross(b - a, c - a));
        // The three Add calls may run in any order, but each returned index still lands in its own
        // corner, so the winding holds.
        Triangle(Add(a, n, {0, 0}), Add(b, n, {0, 1}), Add(c, n, {1, 1}));
    }
    // Moves both lists out, so call it last.
    std::shared_ptr<const Mesh> Make() { return std::make_shared<const Mesh>(std::move(vertices), std::move(indices)); }
};

// Angle 0 is +X and a quarter turn is +Z; the windings below depend on this direction.
Vector3 Ring(float angle, float radius, float y) { return {std::cos(angle) * radius, y, std::sin(angle) * radius}; }

// A disc at height y facing up (or down).
void Cap(Builder& b, int segments, float radius, float y, bool up) {
    const Vector3 n(0.0f, up ? 1.0f : -1.0f, 0.0f);
    const uint32_t centre = b.Add({0.0f, y, 0.0f}, n, {0.5f, 0.5f});
    for (int i = 0; i <= segments; ++i) {
        const float angle = kTau * static_cast<float>(i) / static_cast<float>(segments);
        b.Add(Ring(angle, radius, y), n, {0.5f + std::cos(angle) * 0.5f, 0.5f + std::sin(angle) * 0.5f});
    }
    for (int i = 0; i < segments; ++i) {
        const uint32_t a = centre + 1 + static_cast<uint32_t>(i);
        // Increasing angles run from +X to +Z, so the rim is taken backwards to face up and
        // forwards to face down.
        up ? b.Triangle(centre, a + 1, a) : b.Triangle(centre, a, a + 1);
    }
}

// Latitude rows of a sphere of radius r from latitude lat0 to lat1 (radians, -pi/2 at the bottom), shifted by yOffset.
void SphereBand(Builder& b, int segments, int rows, float r, float lat0, float lat1, float yOffset) {
    const uint32_t first = static_cast<uint32_t>(b.vertices.size());
    for (int row = 0; row <= rows; ++row) {
        const float lat = lat0 + (lat1 - lat0) * static_cast<float>(row) / static_cast<float>(rows);
        // The last column repeats the first position with u = 1, so the texture does not run
        // backwards across the seam. That makes segments + 1 vertices a row: 4 segments and 2 rows
        // give 15 vertices and 16 triangles.
        for (int i = 0; i <= segments; ++i) {
            const float angle = kTau * static_cast<float>(i) / static_cast<float>(segments);
            const Vector3 n(std::cos(angle) * std::cos(lat), std::sin(lat), std::sin(angle) * std::cos(lat));
            b.Add(n * r + Vector3(0.0f, yOffset, 0.0f), n,
                  {static_cast<float>(i) / static_cast<float>(segments),
                   static_cast<float>(row) / static_cast<float>(rows)});
        }
    }
    const uint32_t stride = static_cast<uint32_t>(segments + 1);
    for (int row = 0; row < rows; ++row) {
        for (int i = 0; i < segments; ++i) {
            const uint32_t a = first + static_cast<uint32_t>(row) * stride + static_cast<uint32_t>(i);
            b.Triangle(a, a + stride, a + 1);
            b.Triangle(a + 1, a + stride, a + stride + 1);
        }
    }
}

// The side wall between radius r0 at y0 and r1 at y1.
void Wall(Builder& b, int segments, float r0, float y0, float r1, float y1) {
    // Tilts the normal to stand square to the side. The cone goes from radius 0.5 to 0 over height
    // 1, so slope is 0.5 and the normal at angle 0 is (1, 0.5, 0) before normalising; a cylinder
    // gets 0. y1 must be above y0 for the wall to face outwards.
    const float slope = (r0 - r1) / (y1 - y0);
    const uint32_t first = static_cast<uint32_t>(b.vertices.size());
    for (int i = 0; i <= segments; ++i) {
        const float angle = kTau * static_cast<float>(i) / static_cast<float>(segments);
        const Vector3 n = glm::normalize(Vector3(std::cos(angle), slope, std::sin(angle)));
        const float u = static_cast<float>(i) / static_cast<float>(segments);
        b.Add(Ring(angle, r0, y0), n, {u, 0.0f});
        b.Add(Ring(angle, r1, y1), n, {u, 1.0f});
    }
    for (int i = 0; i < segments; ++i) {
        // Vertices alternate bottom and top, so segment 3 starts at first + 6.
        const uint32_t a = first + static_cast<uint32_t>(i) * 2;
        b.Triangle(a, a + 1, a + 2);
        b.Triangle(a + 2, a + 1, a + 3);
    }
}
}  // namespace

namespace MeshBuilder {

std::shared_ptr<const Mesh> Box() {
    Builder b;
    const float h = 0.5f;
    b.Quad({-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h});  // back (-Z)
    b.Quad({h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h});      // front (+Z)
    b.Quad({-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h});  // left
    b.Quad({h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h});      // right
    b.Quad({-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h});      // top
    b.Quad({-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h});  // bottom
    return b.Make();
}

std::shared_ptr<const Mesh> Sphere(int segments, int rings) {
    Builder b;
    SphereBand(b, segments, rings, 0.5f, -std::numbers::pi_v<float> / 2, std::numbers::pi_v<float> / 2, 0.0f);
    return b.Make();
}

std::shared_ptr<const Mesh> Capsule(int segments, int rings) {
    Builder b;
    const float half = std::numbers::pi_v<float> / 2;
    // Each half sphere gets its own number of rings and is moved half a unit to meet the wall,
    // reaching from -1 to 1 in all. The normals are horizontal where they meet, so the shading
    // runs on without an edge.
    SphereBand(b, segments, rings, 0.5f, -half, 0.0f, -0.5f);
    Wall(b, segments, 0.5f, -0.5f, 0.5f, 0.5f);
    SphereBand(b, segments, rings, 0.5f, 0.0f, half, 0.5f);
    return b.Make();
}

std::shared_ptr<const Mesh> Cylinder(int segments) {
    Builder b;
    Wall(b, segments, 0.5f, -1.0f, 0.5f, 1.0f);
    Cap(b, segments, 0.5f, 1.0f, true);
    Cap(b, segments, 0.5f, -1.0f, false);
    return b.Make();
}

std::shared_ptr<const Mesh> Plane() {
    Builder b;
    b.Quad({-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5});
    return b.Make();
}

std::shared_ptr<const Mesh> Cone(int segments) {
    Builder b;
    // The tip is a ring of radius 0: its vertices share a position but keep a normal for each
    // direction.
    Wall(b, segments, 0.5f, -0.5f, 0.0f, 0.5f);
    Cap(b, segments, 0.5f, -0.5f, false);
    return b.Make();
}

std::shared_ptr<const Mesh> Ramp() {
    Builder b;
    const float h = 0.5f;
    b.Quad({-h, -h, -h}, {-h, h, h}, {h, h, h}, {h, -h, -h});    // slope
    b.Quad({h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h});      // back wall (+Z)
    b.Quad({-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h});  // bottom
    b.FlatTriangle({-h, -h, h}, {-h, h, h}, {-h, -h, -h});       // left
    b.FlatTriangle({h, -h, -h}, {h, h, h}, {h, -h, h});          // right
    return b.Make();
}

}  // namespace MeshBuilder
