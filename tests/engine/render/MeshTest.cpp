/*
 * Checks the Mesh class: the ready-made primitives, meshes built from plain triangles, and the
 * questions a mesh answers about itself, namely whether it encloses a solid, has one flat normal
 * or carries vertex colours. Expected values come from hand-made shapes, above all a unit cube
 * whose index list is altered in one way at a time so that a wrong answer points at one property.
 * Primitives are shared objects, so repeated requests must give the same mesh.
 */
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

namespace {
// Every triangle winds so that its face normal agrees with the normals of its vertices.
void ExpectConsistentWinding(const Mesh& mesh, const char* name) {
    const auto& v = mesh.vertices();
    const auto& idx = mesh.indices();
    // Indices come in threes. The cross product of two edges gives the side the winding faces, and
    // its length is twice the area, so a near-zero length marks a triangle with no side to check.
    for (size_t i = 0; i < idx.size(); i += 3) {
        const Vector3 face =
            glm::cross(v[idx[i + 1]].position - v[idx[i]].position, v[idx[i + 2]].position - v[idx[i]].position);
        if (glm::length(face) < 1e-7f) {
            continue;  // degenerate triangles at the poles
        }
        const Vector3 normal = v[idx[i]].normal + v[idx[i + 1]].normal + v[idx[i + 2]].normal;
        ASSERT_GT(glm::dot(face, normal), 0.0f) << name << " triangle " << i / 3;
    }
}
}  // namespace

TEST(Mesh, PrimitivesHaveTheUsualSizesAndOutwardFaces) {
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
        ASSERT_GT(mesh->triangleCount(), 0) << c.name;
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(mesh->boundsMin()[axis], c.min[axis], 1e-4f) << c.name;
            EXPECT_NEAR(mesh->boundsMax()[axis], c.max[axis], 1e-4f) << c.name;
        }
        ExpectConsistentWinding(*mesh, c.name);
        // This compares pointers, not contents: a second request has to return the very same
        // object.
        EXPECT_EQ(Mesh::Primitive(c.type), mesh) << "made once";
    }
}

TEST(Mesh, PlaneFacesUpAndRampSlopeFacesBackAndUp) {
    EXPECT_GT(Mesh::Primitive(PrimitiveType::Plane)->vertices().front().normal.y, 0.99f);
    // Relies on the ramp's first vertex belonging to its slope. A slope of 45 degrees has about
    // 0.707 in each component, well past the 0.5 asked for below.
    const Vector3 slope = Mesh::Primitive(PrimitiveType::Ramp)->vertices().front().normal;
    EXPECT_GT(slope.y, 0.5f);
    EXPECT_LT(slope.z, -0.5f);
}

TEST(Mesh, TrianglesGetFlatNormalsAndBadIndicesAreSkipped) {
    // Three vertices allow indices 0 to 2. The second triple names vertex 7 and is dropped whole,
    // and the last index has no partners, so one triangle remains.
    const auto mesh = Mesh::FromTriangles({{0, 1, 0}, {1, 0, 0}, {-1, 0, 0}}, {0, 1, 2, 0, 1, 7, 0});
    ASSERT_EQ(mesh->triangleCount(), 1);
    // The edges (1, -1, 0) and (-1, -1, 0) have the cross product (0, 0, -2), which normalises to
    // -1 in z.
    EXPECT_NEAR(mesh->vertices().front().normal.z, -1.0f, 1e-6f);
    EXPECT_NE(mesh->id(), Mesh::Primitive(PrimitiveType::Box)->id());
}

TEST(Mesh, OnlyMeshesShutRoundTheirInsidesWithFrontsOutEncloseASolid) {
    // A unit cube's corners and its faces, fronts out (clockwise seen from outside in the left-handed world).
    const std::vector<Vector3> cube = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                       {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    const std::vector<uint32_t> faces = {0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4,
                                         3, 6, 2, 3, 7, 6, 0, 4, 7, 0, 7, 3, 1, 2, 6, 1, 6, 5};
    ASSERT_TRUE(Mesh::FromTriangles(cube, faces)->EnclosesSolid()) << "the fixture is a closed cube";
    std::vector<uint32_t> insideOut = faces;
    // Swapping two corners of a triangle reverses its winding and leaves its edges where they
    // were, so the surface stays shut but faces inwards.
    for (size_t i = 0; i < insideOut.size(); i += 3) {
        std::swap(insideOut[i + 1], insideOut[i + 2]);
    }
    // The first six indices are the two triangles of the z = 0 face. Without them that face's four
    // outer edges are each walked only once.
    const std::vector<uint32_t> lidless(faces.begin() + 6, faces.end());
    std::vector<uint32_t> oneFaceTurned = faces;
    // The surface has no gap, but the turned face now walks its outer edges in the same direction
    // as its neighbours do.
    std::swap(oneFaceTurned[1], oneFaceTurned[2]);
    std::swap(oneFaceTurned[4], oneFaceTurned[5]);
    // A square drawn from both sides: every edge walked both ways, yet nothing inside.
    const std::vector<uint32_t> doubledSheet = {0, 2, 1, 0, 3, 2, 0, 1, 2, 0, 2, 3};
    const struct {
        const char* name;
        std::vector<uint32_t> triangles;
    } open[] = {{"inside out", insideOut},
                {"a face missing", lidless},
                {"one face turned", oneFaceTurned},
                {"a doubled sheet", doubledSheet}};
    for (const auto& c : open) {
        EXPECT_FALSE(Mesh::FromTriangles(cube, c.triangles)->EnclosesSolid()) << c.name;
    }

    // Two cubes apart, one of them inside out: each piece must hold.
    std::vector<Vector3> two = cube;
    for (const Vector3& corner : cube) {
        two.push_back(corner + Vector3(3, 0, 0));
    }
    // The second cube's corners follow the first eight, hence the offset of 8. In the mixed pair
    // the edges still match and the signed volumes, +1 and -1, cancel, so each piece has to be
    // judged by itself.
    std::vector<uint32_t> bothOut = faces;
    std::vector<uint32_t> secondInsideOut = faces;
    for (size_t i = 0; i < faces.size(); ++i) {
        bothOut.push_back(faces[i] + 8);
        secondInsideOut.push_back(insideOut[i] + 8);
    }
    EXPECT_TRUE(Mesh::FromTriangles(two, bothOut)->EnclosesSolid());
    EXPECT_FALSE(Mesh::FromTriangles(two, secondInsideOut)->EnclosesSolid());

    // Box faces have their own normals, so corners at one place are separate vertices. Edges must
    // therefore be matched by position, not by index.
    for (const PrimitiveType solid : {PrimitiveType::Box, PrimitiveType::Sphere, PrimitiveType::Capsule,
                                      PrimitiveType::Cylinder, PrimitiveType::Cone, PrimitiveType::Ramp}) {
        EXPECT_TRUE(Mesh::Primitive(solid)->EnclosesSolid()) << "primitive " << static_cast<int>(solid);
    }
    EXPECT_FALSE(Mesh::Primitive(PrimitiveType::Plane)->EnclosesSolid());
    // A mesh with no triangles has nothing to enclose, so the answer is no.
    EXPECT_FALSE(Mesh({}, {}).EnclosesSolid());
}

TEST(Mesh, OnlyOnePlaneWithOneNormalIsFlatAndOnlyNonWhiteVerticesAreColoured) {
    const auto plane = Mesh::Primitive(PrimitiveType::Plane);
    // The result may be empty, so it is asserted before the next line dereferences it.
    ASSERT_TRUE(plane->FlatNormal());
    EXPECT_EQ(*plane->FlatNormal(), Vector3(0, 1, 0));
    EXPECT_FALSE(plane->HasVertexColors());
    EXPECT_FALSE(Mesh::Primitive(PrimitiveType::Box)->FlatNormal()) << "six faces, six normals";
    EXPECT_FALSE(Mesh({}, {}).FlatNormal());

    // The default vertices share one normal and are white, which the checks below depend on. With
    // the order 0, 2, 1 the triangle faces up.
    std::vector<MeshVertex> vertices(3);
    vertices[1].position = {1, 0, 0};
    vertices[2].position = {0, 0, 1};
    EXPECT_TRUE(Mesh(vertices, {0, 2, 1}).FlatNormal());
    // One normal, but a corner off the plane: lit alike, it would be lit wrongly.
    std::vector<MeshVertex> bent = vertices;
    bent[2].position.y = 0.5f;
    EXPECT_FALSE(Mesh(bent, {0, 2, 1}).FlatNormal());
    // Smooth normals across a flat face (a cap shaded as part of a rounded shape) are not one normal.
    std::vector<MeshVertex> smooth = vertices;
    // The corner normal becomes about (0.196, 0.981, 0) while the positions stay in one plane, so
    // only the normals can make the answer no.
    smooth[1].normal = glm::normalize(Vector3(0.2f, 1, 0));
    EXPECT_FALSE(Mesh(smooth, {0, 2, 1}).FlatNormal());

    std::vector<MeshVertex> painted = vertices;
    // A single vertex that is not white is enough.
    painted[2].color = Color(1, 0.5f, 0.5f, 1);
    EXPECT_TRUE(Mesh(painted, {0, 2, 1}).HasVertexColors());
    EXPECT_FALSE(Mesh(vertices, {0, 2, 1}).HasVertexColors());
}
