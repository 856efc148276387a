/*
 * Checks the built-in primitive meshes and a mesh made from raw triangles. Every primitive is
 * compared with its expected bounds, has its winding tested against its vertex normals, and is
 * requested a second time to show that the same mesh comes back. The raw triangle test mixes valid
 * and faulty indices to show which are kept.
 */
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

namespace {
// Every triangle winds so that its face normal agrees with the normals of its vertices.
void ExpectConsistentWinding(const Mesh& mesh, const char* name) {
    const auto& v = mesh.vertices();
    const auto& idx = mesh.indices();
    for (size_t i = 0; i < idx.size(); i += 3) {
        // Swapping the second and third corner would flip this vector, so its direction gives away
        // the winding.
        const Vector3 face =
            glm::cross(v[idx[i + 1]].position - v[idx[i]].position, v[idx[i + 2]].position - v[idx[i]].position);
        if (glm::length(face) < 1e-7f) {
            continue;  // degenerate triangles at the poles
        }
        // The sum is enough, without averaging, because only the sign of the dot product counts.
        const Vector3 normal = v[idx[i]].normal + v[idx[i + 1]].normal + v[idx[i + 2]].normal;
        ASSERT_GT(glm::dot(face, normal), 0.0f) << name << " triangle " << i / 3;
    }
}
}  // namespace

TEST(Mesh, PrimitivesHaveTheUsualSizesAndOutwardFaces) {
    // Bounds are in local units around the origin: capsule and cylinder are 2 tall and 1 wide, and
    // the plane is 10 by 10 with no height.
    const struct {
        PrimitiveType type;
        const char* name;
        Vector3 min;
        Vector3 max;
    } cases[] = {
        {PrimitiveType::Box, "box", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {PrimitiveType::Sphere, "sphere", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {PrimitiveType::Capsule, "capsule", {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}},
        {PrimitiveType::Cylinder, "cylinder", {-0.5f, -1.0f, -0.5f}, {0.5f, 1.0f, 0.5f}},
        {PrimitiveType::Plane, "plane", {-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}},
        {PrimitiveType::Cone, "cone", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
        {PrimitiveType::Ramp, "ramp", {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}},
    };
    for (const auto& c : cases) {
        const auto mesh = Mesh::Primitive(c.type);
        // An empty mesh would pass the winding check unnoticed, since its loop would never run.
        ASSERT_GT(mesh->triangleCount(), 0) << c.name;
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(mesh->boundsMin()[axis], c.min[axis], 1e-4f) << c.name;
            EXPECT_NEAR(mesh->boundsMax()[axis], c.max[axis], 1e-4f) << c.name;
        }
        ExpectConsistentWinding(*mesh, c.name);
        // Compares the returned pointers, not the geometry, so an equal but separate mesh would
        // fail.
        EXPECT_EQ(Mesh::Primitive(c.type), mesh) << "made once";
    }
}

TEST(Mesh, PlaneFacesUpAndRampSlopeFacesBackAndUp) {
    EXPECT_GT(Mesh::Primitive(PrimitiveType::Plane)->vertices().front().normal.y, 0.99f);
    // Relies on the slope's vertices coming first in the ramp. Rising 1 over a depth of 1, it has
    // a normal of about (0, 0.71, -0.71).
    const Vector3 slope = Mesh::Primitive(PrimitiveType::Ramp)->vertices().front().normal;
    EXPECT_GT(slope.y, 0.5f);
    EXPECT_LT(slope.z, -0.5f);
}

TEST(Mesh, TrianglesGetFlatNormalsAndBadIndicesAreSkipped) {
    // Of the seven indices the first three are good, the next three name vertex 7 of only three,
    // and the last is left without partners.
    const auto mesh = Mesh::FromTriangles({{0, 1, 0}, {1, 0, 0}, {-1, 0, 0}}, {0, 1, 2, 0, 1, 7, 0});
    ASSERT_EQ(mesh->triangleCount(), 1);
    // The edges (1, -1, 0) and (-1, -1, 0) have the cross product (0, 0, -2), so the flat normal
    // points to -Z.
    EXPECT_NEAR(mesh->vertices().front().normal.z, -1.0f, 1e-6f);
    EXPECT_NE(mesh->id(), Mesh::Primitive(PrimitiveType::Box)->id());
}
