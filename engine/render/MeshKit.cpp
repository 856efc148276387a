/*
 * Gathers shapes into one pair of vertex and index lists, from which Build makes a mesh. At
 * replaces the current placement, which then holds for every shape until the next At. All shapes
 * end in Add, which places a vertex and its normal, and Triangle, which corrects the winding when
 * the placement mirrors. Sphere and Torus are profiles for Lathe, and Lattice is made of boxes and
 * beams. Beam and Sphere change the placement for a moment and put it back.
 */
#include "engine/render/MeshKit.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <numbers>

namespace {
constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

Vector3 SafeNormal(const Vector3& v, const Vector3& fallback) {
    const float length = glm::length(v);
    return length > 1e-8f ? v / length : fallback;
}
}  // namespace

MeshKit& MeshKit::At(const glm::mat4& place) {
    m_place = place;
    const glm::mat3 linear(place);
    // The inverse transpose keeps normals at right angles under uneven scale: stretching x by 2
    // takes the direction (1, 1, 0) to (2, 1, 0) and its normal (1, -1, 0) to (0.5, -1, 0), whose
    // dot product is still 0. It needs an invertible matrix, so no axis may be scaled to zero.
    m_normalPlace = glm::transpose(glm::inverse(linear));
    m_mirrored = glm::determinant(linear) < 0.0f;
    return *this;
}

MeshKit& MeshKit::At(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    return At(glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation) *
              glm::scale(glm::mat4(1.0f), scale));
}

uint32_t MeshKit::Add(const Vector3& position, const Vector3& normal, const Vector2& uv, const Color& color) {
    const Vector3 placed = Vector3(m_place * glm::vec4(position, 1.0f));
    m_vertices.push_back({placed, SafeNormal(m_normalPlace * normal, Vector3(0, 1, 0)), uv, color});
    return static_cast<uint32_t>(m_vertices.size() - 1);
}

void MeshKit::Triangle(uint32_t a, uint32_t b, uint32_t c) {
    if (m_mirrored) {
        // A mirroring placement reverses the turn of a triangle; swapping two corners turns its
        // front outwards again.
        std::swap(b, c);
    }
    m_indices.insert(m_indices.end(), {a, b, c});
}

// Clockwise seen from the front, like the primitives.
void MeshKit::Quad(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, const Color& color) {
    // One normal from a, b and c serves all four corners, so they must lie in one plane and be
    // given in order round the edge.
    const Vector3 n = SafeNormal(glm::cross(b - a, c - a), Vector3(0, 1, 0));
    const uint32_t i = Add(a, n, {0, 0}, color);
    Add(b, n, {0, 1}, color);
    Add(c, n, {1, 1}, color);
    Add(d, n, {1, 0}, color);
    Triangle(i, i + 1, i + 2);
    Triangle(i, i + 2, i + 3);
}

MeshKit& MeshKit::Box(const Vector3& centre, const Vector3& size, const Color& color) {
    const Vector3 h = size * 0.5f;
    const auto p = [&](float x, float y, float z) { return centre + Vector3(x * h.x, y * h.y, z * h.z); };
    Quad(p(-1, -1, -1), p(-1, 1, -1), p(1, 1, -1), p(1, -1, -1), color);
    Quad(p(1, -1, 1), p(1, 1, 1), p(-1, 1, 1), p(-1, -1, 1), color);
    Quad(p(-1, -1, 1), p(-1, 1, 1), p(-1, 1, -1), p(-1, -1, -1), color);
    Quad(p(1, -1, -1), p(1, 1, -1), p(1, 1, 1), p(1, -1, 1), color);
    Quad(p(-1, 1, -1), p(-1, 1, 1), p(1, 1, 1), p(1, 1, -1), color);
    Quad(p(-1, -1, 1), p(-1, -1, -1), p(1, -1, -1), p(1, -1, 1), color);
    return *this;
}

MeshKit& MeshKit::Beam(const Vector3& from, const Vector3& to, float side, const Color& color) {
    const Vector3 along = to - from;
    const float length = glm::length(along);
    if (length <= 1e-6f) {
        return *this;
    }
    const glm::mat4 outer = m_place;
    const Quaternion turn = Quat::FromToRotation(Vector3(0, 1, 0), along / length);
    At(outer * glm::translate(glm::mat4(1.0f), (from + to) * 0.5f) * glm::mat4_cast(turn));
    Box(Vector3(0.0f), Vector3(side, length, side), color);
    // Going back through At also restores the normal matrix and the mirror flag, which setting
    // m_place alone would leave stale.
    return At(outer);
}

MeshKit& MeshKit::Extrude(const std::vector<Vector2>& outline, float depth, const Color& color) {
    const size_t n = outline.size();
    if (n < 3) {
        return *this;
    }
    // The sides face outwards when the outline runs counter-clockwise, with x right and y up, and
    // depth is positive: an edge along +x gets the normal (0, -1, 0).
    for (size_t i = 0; i < n; ++i) {
        const Vector2 a = outline[i];
        const Vector2 b = outline[(i + 1) % n];
        Quad({a, 0.0f}, {b, 0.0f}, {b, depth}, {a, depth}, color);
    }
    const uint32_t front = static_cast<uint32_t>(m_vertices.size());
    for (const Vector2& p : outline) {
        Add({p, 0.0f}, {0, 0, -1}, p, color);
    }
    const uint32_t back = static_cast<uint32_t>(m_vertices.size());
    for (const Vector2& p : outline) {
        Add({p, depth}, {0, 0, 1}, p, color);
    }
    // Each cap is a fan of n - 2 triangles from the first point, so the outline must be convex, or
    // at least wholly visible from that point.
    for (uint32_t i = 1; i + 1 < n; ++i) {
        Triangle(front, front + i + 1, front + i);
        Triangle(back, back + i, back + i + 1);
    }
    return *this;
}

MeshKit& MeshKit::Lathe(const std::vector<Vector2>& profile, int segments, const Color& color) {
    // Points are (radius, height) about the Y axis. No caps are added: the solid is shut only if
    // the profile starts and ends on the axis or returns to its start.
    if (profile.size() < 2 || segments < 3) {
        return *this;
    }
    const size_t rows = profile.size();
    // A profile drawn downwards sweeps its volume inside out (Pappus: the swept volume is the sum of
    // r^2 dy): its normals and windings turn round, so the solid still faces outwards.
    float swept = 0.0f;
    for (size_t i = 0; i + 1 < rows; ++i) {
        const Vector2 a = profile[i];
        const Vector2 b = profile[i + 1];
        // From (1, 0) to (1, 2) this adds 3 * 2 = 6, and the same edge drawn downwards gives -6.
        // The factor pi / 3 is left out, as only the sign counts.
        swept += (a.x * a.x + a.x * b.x + b.x * b.x) * (b.y - a.y);
    }
    const float outwards = swept < 0.0f ? -1.0f : 1.0f;
    // Each profile point's normal is the average of the two edges it joins, turned outwards.
    std::vector<Vector2> normals(rows);
    for (size_t i = 0; i < rows; ++i) {
        const Vector2 before = profile[i > 0 ? i - 1 : i];
        const Vector2 after = profile[i + 1 < rows ? i + 1 : i];
        const Vector2 tangent = after - before;
        // Repeating a profile point makes a hard edge, as each copy then takes its normal from the
        // edge on its own side.
        normals[i] =
            glm::length(tangent) > 1e-8f ? glm::normalize(Vector2(tangent.y, -tangent.x)) * outwards : Vector2(1, 0);
    }
    const uint32_t first = static_cast<uint32_t>(m_vertices.size());
    // One column more than segments: the last lies on the first but carries u = 1, so the texture
    // does not run backwards across the seam.
    for (int s = 0; s <= segments; ++s) {
        const float angle = kTau * static_cast<float>(s) / static_cast<float>(segments);
        const float c = std::cos(angle);
        const float si = std::sin(angle);
        for (size_t i = 0; i < rows; ++i) {
            const Vector2 p = profile[i];
            Add({p.x * c, p.y, p.x * si}, {normals[i].x * c, normals[i].y, normals[i].x * si},
                {static_cast<float>(s) / static_cast<float>(segments), static_cast<float>(i) / (rows - 1)}, color);
        }
    }
    const uint32_t stride = static_cast<uint32_t>(rows);
    for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
        for (uint32_t i = 0; i + 1 < rows; ++i) {
            const uint32_t a = first + s * stride + i;
            if (outwards > 0.0f) {
                Triangle(a, a + 1, a + stride);
                Triangle(a + 1, a + stride + 1, a + stride);
            } else {
                Triangle(a, a + stride, a + 1);
                Triangle(a + 1, a + stride, a + stride + 1);
            }
        }
    }
    return *this;
}

MeshKit& MeshKit::Sphere(const Vector3& centre, float radius, const Color& color, int segments) {
    std::vector<Vector2> profile;
    const int rows = std::max(segments / 2, 2);
    for (int i = 0; i <= rows; ++i) {
        const float lat = std::numbers::pi_v<float> * (static_cast<float>(i) / rows - 0.5f);
        profile.emplace_back(std::cos(lat) * radius, std::sin(lat) * radius);
    }
    const glm::mat4 outer = m_place;
    At(outer * glm::translate(glm::mat4(1.0f), centre));
    Lathe(profile, segments, color);
    return At(outer);
}

MeshKit& MeshKit::Torus(float ringRadius, float tubeRadius, const Color& color, int segments, int sides) {
    std::vector<Vector2> profile;
    // Start at the bottom of the tube and go round it outwards then back over the top.
    for (int i = 0; i <= sides; ++i) {
        // With 4 sides the points are bottom, outermost, top, innermost and bottom again; the
        // repeat closes the tube.
        const float angle = -std::numbers::pi_v<float> / 2 + kTau * static_cast<float>(i) / sides;
        profile.emplace_back(ringRadius + std::cos(angle) * tubeRadius, std::sin(angle) * tubeRadius);
    }
    return Lathe(profile, segments, color);
}

MeshKit& MeshKit::Lattice(const LatticeSpec& spec) {
    // Posts are centred half a post inside the width: width 2 and post 0.2 give 0.9, with outer
    // faces at 1. The width must exceed two posts, or no length is left for the bars between them.
    const float half = (spec.width - spec.post) * 0.5f;
    const float h = spec.storeyHeight;
    for (int storey = 0; storey < spec.storeys; ++storey) {
        const Color paint = spec.paints.empty() ? Color::white : spec.paints[storey % spec.paints.size()];
        const float y = static_cast<float>(storey) * h;
        for (const float x : {-half, half}) {
            for (const float z : {-half, half}) {
                Box({x, y + h * 0.5f, z}, {spec.post, h, spec.post}, paint);
            }
        }
        const float barY = y + spec.bar * 0.5f;
        for (const float side : {-half, half}) {
            Box({0.0f, barY, side}, {spec.width - 2.0f * spec.post, spec.bar, spec.bar}, paint);
            Box({side, barY, 0.0f}, {spec.bar, spec.bar, spec.width - 2.0f * spec.post}, paint);
            // The braces lean alternately, so the faces read as a zigzag up the tower.
            // Their ends sit half a bar inside the storey, so the tilted corners stay within it.
            const float lean = (storey % 2 == 0) ? 1.0f : -1.0f;
            const float y0 = y + spec.bar * 0.5f;
            const float y1 = y + h - spec.bar * 0.5f;
            Beam({-half * lean, y0, side}, {half * lean, y1, side}, spec.bar, paint);
            Beam({side, y0, -half * lean}, {side, y1, half * lean}, spec.bar, paint);
        }
    }
    return *this;
}

MeshKit& MeshKit::Merge(const Mesh& mesh, const Color& tint) {
    // Taken before any vertex is added, as the mesh's indices count from its own first vertex:
    // with 10 already here, index 4 becomes 14.
    const uint32_t first = static_cast<uint32_t>(m_vertices.size());
    for (const MeshVertex& v : mesh.vertices()) {
        Add(v.position, v.normal, v.uv, v.color * tint);
    }
    const std::vector<uint32_t>& indices = mesh.indices();
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        Triangle(first + indices[i], first + indices[i + 1], first + indices[i + 2]);
    }
    return *this;
}

// The lists are copied, so the kit can go on growing and build again; each call gives a separate
// mesh with a new id.
std::shared_ptr<const Mesh> MeshKit::Build() const { return std::make_shared<const Mesh>(m_vertices, m_indices); }
