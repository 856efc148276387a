/*
 * Builds small meshes with MeshKit and checks their geometry against sizes and triangle counts
 * worked out by hand. A kit collects pieces through chained calls, At sets the placement for the
 * pieces that follow, and Build turns the collection into a Mesh. Two helpers carry the shared
 * checks: one compares bounds, the other walks the triangles to see that winding, normals and the
 * outward direction agree. The outward check needs a point from which the faces all look away, so
 * separate pieces are checked one at a time.
 */
#include "engine/render/MeshKit.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

namespace {
// Every triangle's winding agrees with its vertex normals, and the normals point away from `inside`.
void ExpectOutwardFaces(const Mesh& mesh, const Vector3& inside, const char* name) {
    const auto& v = mesh.vertices();
    const auto& idx = mesh.indices();
    for (size_t i = 0; i < idx.size(); i += 3) {
        const Vector3 a = v[idx[i]].position;
        const Vector3 face = glm::cross(v[idx[i + 1]].position - a, v[idx[i + 2]].position - a);
        // A profile point on the axis repeats at one place all the way round, which leaves
        // triangles without area. Their cross product has no direction to test.
        if (glm::length(face) < 1e-7f) {
            continue;  // the poles of lathed shapes
        }
        // Only the sign of the dot product matters, so the sum is not divided by three.
        const Vector3 normal = v[idx[i]].normal + v[idx[i + 1]].normal + v[idx[i + 2]].normal;
        ASSERT_GT(glm::dot(face, normal), 0.0f) << name << " triangle " << i / 3;
        const Vector3 centre = (a + v[idx[i + 1]].position + v[idx[i + 2]].position) / 3.0f;
        // With the face normalised, this is the distance from the inside point to the triangle's
        // plane, positive when the face looks away. The small negative margin allows for rounding.
        ASSERT_GT(glm::dot(glm::normalize(face), centre - inside), -1e-4f) << name << " triangle " << i / 3;
    }
}

void ExpectBounds(const Mesh& mesh, const Vector3& min, const Vector3& max, const char* name) {
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(mesh.boundsMin()[axis], min[axis], 1e-4f) << name << " axis " << axis;
        EXPECT_NEAR(mesh.boundsMax()[axis], max[axis], 1e-4f) << name << " axis " << axis;
    }
}
}  // namespace

TEST(MeshKit, PiecesHaveTheirSizesCountsAndOutwardFaces) {
    const Color red(1, 0, 0, 1);
    const std::vector<Vector2> square{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    const std::vector<Vector2> cylinder{{0, 0}, {1, 0}, {1, 2}, {0, 2}};
    const struct {
        const char* name;
        std::shared_ptr<const Mesh> mesh;
        int triangles;
        Vector3 min;
        Vector3 max;
        Vector3 inside;
    } cases[] = {
        {"box", MeshKit().Box({1, 2, 3}, {2, 4, 6}, red).Build(), 12, {0, 0, 0}, {2, 4, 6}, {1, 2, 3}},
        {"beam",
         MeshKit().Beam({0, 0, 0}, {0, 0, 5}, 0.5f, red).Build(),
         12,
         {-0.25f, -0.25f, 0},
         {0.25f, 0.25f, 5},
         {0, 0, 2.5f}},
        // Four side quads and two fans of two triangles.
        {"extrude", MeshKit().Extrude(square, 3.0f, red).Build(), 12, {-1, -1, 0}, {1, 1, 3}, {0, 0, 1.5f}},
        {"lathe", MeshKit().Lathe(cylinder, 8, red).Build(), 8 * 3 * 2, {-1, 0, -1}, {1, 2, 1}, {0, 1, 0}},
        {"sphere", MeshKit().Sphere({0, 5, 0}, 2.0f, red, 12).Build(), 12 * 6 * 2, {-2, 3, -2}, {2, 7, 2}, {0, 5, 0}},
    };
    // The lathe turns three profile segments through 8 steps, two triangles each, 48 in all,
    // counting those without area on the axis. Step counts of 8 and 12 are multiples of four, so
    // points land on both axes and the round shapes reach their full radius in the bounds.
    for (const auto& c : cases) {
        EXPECT_EQ(c.mesh->triangleCount(), c.triangles) << c.name;
        ExpectBounds(*c.mesh, c.min, c.max, c.name);
        ExpectOutwardFaces(*c.mesh, c.inside, c.name);
        for (const MeshVertex& vertex : c.mesh->vertices()) {
            ASSERT_EQ(vertex.color, red) << c.name;
        }
    }
}

TEST(MeshKit, ALatticeTowerHasCornerPostsRingsAndBracesPaintedByStorey) {
    LatticeSpec spec;
    spec.width = 4.0f;
    spec.storeyHeight = 10.0f;
    spec.storeys = 3;
    spec.paints = {Color::red, Color::white};
    const auto tower = MeshKit().Lattice(spec).Build();
    // Per storey: 4 posts, 4 ring bars and 4 braces, 12 triangles each.
    EXPECT_EQ(tower->triangleCount(), 3 * 12 * 12);
    EXPECT_NEAR(tower->boundsMin().y, 0.0f, 1e-4f);
    // Three storeys of 10 make 30. The wider margin here and on the width leaves room for the
    // thickness of the bars.
    EXPECT_NEAR(tower->boundsMax().y, 30.0f, 0.2f);
    EXPECT_NEAR(tower->boundsMax().x - tower->boundsMin().x, 4.0f, 0.2f);
    EXPECT_NEAR(tower->boundsMax().z - tower->boundsMin().z, 4.0f, 0.2f);
    for (const MeshVertex& v : tower->vertices()) {
        // Braces of a storey stay inside it, so the storey's paint tells it apart.
        const int storey = std::clamp(static_cast<int>(v.position.y / 10.0f - 1e-3f), 0, 2);
        // Vertices within half a unit of a storey boundary are passed over, since bars of both
        // neighbours may meet there. A vertex at 10.6 gives storey 1 and must be white; one at 9.8
        // is skipped.
        if (std::fmod(v.position.y, 10.0f) > 0.5f && std::fmod(v.position.y, 10.0f) < 9.5f) {
            ASSERT_EQ(v.color, storey % 2 == 0 ? Color::red : Color::white) << v.position.y;
        }
    }
}

TEST(MeshKit, PlacedMirroredAndMergedPiecesKeepOutwardFacesAndTint) {
    const auto unit = MeshKit().Box(Vector3(0.0f), Vector3(1.0f), Color::white).Build();
    MeshKit kit;
    kit.At({5, 0, 0}, Quat::Euler(0, 90, 0), {2, 1, 1}).Merge(*unit, Color(0.5f, 0.5f, 0.5f, 1));
    // This placement has to replace the one before, not add to it. The box moves to x 4.5 to 5.5
    // and is then mirrored to -5.5 to -4.5. Mirroring reverses winding, so the kit must turn the
    // triangles back.
    kit.At(glm::scale(glm::mat4(1.0f), Vector3(-1.0f, 1.0f, 1.0f)) * glm::translate(glm::mat4(1.0f), {5, 0, 0}))
        .Box(Vector3(0.0f), Vector3(1.0f), Color::red);
    const auto mesh = kit.Build();
    EXPECT_EQ(mesh->triangleCount(), 24);
    // Two boxes of 24 vertices, four to a face so that each face has its own normal. The count
    // still stands after Build, which does not empty the kit.
    EXPECT_EQ(kit.vertexCount(), 48u);
    // The first box turned a quarter round Y: its doubled X side now runs along Z.
    EXPECT_NEAR(mesh->boundsMax().z, 1.0f, 1e-4f);
    EXPECT_NEAR(mesh->boundsMax().x, 5.5f, 1e-4f);
    EXPECT_NEAR(mesh->boundsMin().x, -5.5f, 1e-4f);
    // The merged box went in first, so the front vertex is its own: white multiplied by the grey
    // tint gives the grey.
    EXPECT_EQ(mesh->vertices().front().color, Color(0.5f, 0.5f, 0.5f, 1));
    // Each box checked about its own centre: the mirrored one too.
    MeshKit right;
    right.At({5, 0, 0}, Quat::Euler(0, 90, 0), {2, 1, 1}).Merge(*unit);
    ExpectOutwardFaces(*right.Build(), {5, 0, 0}, "placed");
    MeshKit mirrored;
    mirrored.At(glm::scale(glm::mat4(1.0f), Vector3(-1.0f, 1.0f, 1.0f))).Box({5, 0, 0}, Vector3(1.0f), Color::red);
    ExpectOutwardFaces(*mirrored.Build(), {-5, 0, 0}, "mirrored");
}

TEST(MeshKit, DegenerateInputAddsNothing) {
    MeshKit kit;
    // In turn: a beam without length, an outline of two points, a profile of one point, and a
    // lathe of two steps, too few to go round a volume.
    kit.Beam({1, 1, 1}, {1, 1, 1}, 0.5f, Color::red)
        .Extrude({{0, 0}, {1, 0}}, 1.0f, Color::red)
        .Lathe({{1, 0}}, 8, Color::red)
        .Lathe({{1, 0}, {1, 1}}, 2, Color::red);
    EXPECT_EQ(kit.vertexCount(), 0u);
    // An empty kit still builds a mesh, one with no triangles.
    EXPECT_EQ(kit.Build()->triangleCount(), 0);
}

TEST(MeshKit, ALatheProfileDrawnDownwardsStillFacesOutAndShutsItsSolid) {
    // A cap: from the crown down the side and back in along the rim, the other way round from a body.
    const std::vector<Vector2> down = {{0.0f, 0.93f}, {0.22f, 0.9f}, {0.38f, 0.78f}, {0.44f, 0.6f}, {0.0f, 0.6f}};
    // Both profiles start and end on the axis, which shuts the solid. Only the direction differs,
    // so the lathe has to work out from the profile which side is out.
    const std::vector<Vector2> up(down.rbegin(), down.rend());
    for (const auto* profile : {&down, &up}) {
        MeshKit kit;
        kit.Lathe(*profile, 16, Color::white);
        const auto mesh = kit.Build();
        // The inside point at height 0.7 lies between the rim at 0.6 and the crown at 0.93.
        ExpectOutwardFaces(*mesh, Vector3(0.0f, 0.7f, 0.0f), profile == &down ? "downwards" : "upwards");
        EXPECT_TRUE(mesh->EnclosesSolid()) << (profile == &down ? "downwards" : "upwards");
    }
}
