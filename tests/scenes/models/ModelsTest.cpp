/*
 * Builds the meshes of props and pets and checks their bounds, triangle winding and vertex
 * colours, then checks how an avatar's limbs follow the parameters of its animator. The mesh tests
 * share one winding check and compare colours with the look table. The pose tests share a fixture
 * that wires animator, limbs and pose component together; limbs move over several frames, so a
 * test sets parameters, lets frames pass and only then measures.
 */
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "scenes/prefabs/models/AvatarModel.h"
#include "scenes/prefabs/models/AvatarPose.h"
#include "scenes/prefabs/models/PetModels.h"
#include "scenes/prefabs/models/PropModels.h"
#include "tests/support/EngineFixture.h"
#include "utilities/Look/Look.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {
// Checks that the index order of each triangle agrees with its vertex normals. The cross product
// of the two edges leaving the first corner gives the facing, and its dot product with the summed
// normals must be positive. Corners (0,0,0), (1,0,0), (0,1,0) give (0,0,1), so normals along +z
// pass and normals along -z fail. Indices are read in threes, so their count must be a multiple of
// three.
void ExpectConsistentWinding(const Mesh& mesh, const char* name) {
    const auto& v = mesh.vertices();
    const auto& idx = mesh.indices();
    for (size_t i = 0; i < idx.size(); i += 3) {
        const Vector3 face =
            glm::cross(v[idx[i + 1]].position - v[idx[i]].position, v[idx[i + 2]].position - v[idx[i]].position);
        // A triangle without area has no facing; its dot product would be about zero and fail the
        // strict comparison below.
        if (glm::length(face) < 1e-7f) {
            continue;
        }
        const Vector3 normal = v[idx[i]].normal + v[idx[i + 1]].normal + v[idx[i + 2]].normal;
        // The assert leaves only this helper, so a mesh reports its first bad triangle and the
        // calling test goes on. Index offset 6 is reported as triangle 2.
        ASSERT_GT(glm::dot(face, normal), 0.0f) << name << " triangle " << i / 3;
    }
}
}  // namespace

class ModelsTest : public EngineFixture {};

TEST_F(ModelsTest, PropsStandWhereTheySayWithTheirSizesAndPaletteColours) {
    // The min and max of a row are outer limits, not exact sizes: a mesh smaller than its box
    // passes as well.
    const struct {
        const char* name;
        std::shared_ptr<const Mesh> mesh;
        Vector3 min;
        Vector3 max;
        const char* paint;  // a colour some of its vertices carry
    } cases[] = {
        {"storey", PropModels::TrussStorey(4.0f, 14.0f, "truss.red"), {-2, 0, -2}, {2, 14, 2}, "truss.red"},
        {"cup", PropModels::Cup(), {-0.65f, 0.0f, -0.5f}, {0.65f, 1.2f, 0.5f}, "gold"},
        {"floatie", PropModels::Floatie(), {-0.82f, 0.0f, -0.82f}, {0.82f, 0.46f, 0.82f}, "floatie.pink"},
        {"booster", PropModels::Booster(), {-0.55f, -0.45f, -0.55f}, {0.55f, 1.42f, 0.55f}, "booster.fin"},
        {"slope",
         PropModels::SlideSlope(30.0f, 3.0f, 10.0f),
         {-1.6f, -10.2f, -0.2f},
         {1.6f, 0.9f, 30.2f},
         "slide.rail"},
        {"runway", PropModels::Runway(60.0f, 6.0f), {-3, -0.3f, 0}, {3, 0.02f, 60}, "space.runway"},
    };
    for (const auto& c : cases) {
        ASSERT_GT(c.mesh->triangleCount(), 0) << c.name;
        for (int axis = 0; axis < 3; ++axis) {
            // Each side gets 0.05 of slack, so the storey with a top of 14 may reach 14.05.
            EXPECT_GE(c.mesh->boundsMin()[axis], c.min[axis] - 0.05f) << c.name << " axis " << axis;
            EXPECT_LE(c.mesh->boundsMax()[axis], c.max[axis] + 0.05f) << c.name << " axis " << axis;
        }
        ExpectConsistentWinding(*c.mesh, c.name);
        const Color paint = Look::ColorOf(c.paint);
        // Colours are compared exactly, so at least one vertex must carry the palette value
        // unblended.
        EXPECT_TRUE(std::any_of(c.mesh->vertices().begin(), c.mesh->vertices().end(), [&](const MeshVertex& v) {
            return v.color == paint;
        })) << c.name;
    }
    // Checked after the loop, so it covers the colour lookups of every builder as well as those
    // made here.
    EXPECT_FALSE(Logged("look table"));
}

TEST_F(ModelsTest, PetsAreSmallFacedCreaturesStandingOnTheGround) {
    for (int index = 0; index < 15; ++index) {
        const auto mesh = PetModels::Build(index);
        const std::string name = "pet " + std::to_string(index);
        ASSERT_GT(mesh->triangleCount(), 0) << name;
        EXPECT_NEAR(mesh->boundsMin().y, 0.0f, 0.02f) << name;
        EXPECT_LE(mesh->boundsMax().y, 0.7f) << name;
        // Takes the wider side rather than half the width, so an off-centre pet cannot pass: x
        // from -0.1 to 0.5 counts as 0.5 and fails.
        EXPECT_LE(std::max(-mesh->boundsMin().x, mesh->boundsMax().x), 0.4f) << name;
        ExpectConsistentWinding(*mesh, name.c_str());
        // Three pets in a row share a body colour: 0 to 2 use pet.0, 3 to 5 use pet.1, and 12 to
        // 14 use pet.4.
        const Color body = Look::ColorOf("pet." + std::to_string((index / 3) % 5));
        for (const Color& paint : {body, Look::ColorOf("avatar.eye")}) {
            EXPECT_TRUE(std::any_of(mesh->vertices().begin(), mesh->vertices().end(), [&](const MeshVertex& v) {
                return v.color == paint;
            })) << name;
        }
    }
    // A record naming no readable mesh still gets a pet.
    for (const char* name : {"pet_mesh_7", "pet_mesh_", "pet_mesh_x", "pet_mesh_-2", "other"}) {
        EXPECT_GT(PetModels::ForName(name)->triangleCount(), 0) << name;
    }
    EXPECT_FALSE(Logged("look table"));
}

class AvatarPoseTest : public EngineFixture {
protected:
    // The order matters: Build makes the root that carries the pose component, and Setup needs
    // both the finished parts and the animator.
    void SetUp() override {
        EngineFixture::SetUp();
        GameObject* character = GameObject::Create("Character");
        animator = character->AddComponent<Animator>();
        parts = AvatarModel::Build(character->transform());
        pose = parts.root->AddComponent<AvatarPose>();
        pose->Setup(parts, animator);
    }
    // Lets the limbs settle into the pose.
    void Settle() { Frames(90); }
    float HandHeight(Transform* hand) const { return hand->position().y; }

    Animator* animator = nullptr;
    AvatarParts parts;
    AvatarPose* pose = nullptr;
};

TEST_F(AvatarPoseTest, TheStatesParametersPickThePose) {
    using Pose = AvatarPose::Pose;
    // Some rows fix which parameter wins when several are set: IsClimbing with Grounded false
    // gives Climb, not Airborne, and SpaceRunning on the ground at speed 9 gives SpaceRun, not
    // Walk.
    const struct {
        const char* name;
        std::function<void(Animator&)> set;
        Pose pose;
    } cases[] = {
        {"nothing said yet", [](Animator&) {}, Pose::Idle},
        {"standing", [](Animator& a) { a.SetBool("Grounded", true); }, Pose::Idle},
        {"walking",
         [](Animator& a) {
             a.SetBool("Grounded", true);
             a.SetFloat("PlanarSpeed", 4.0f);
         },
         Pose::Walk},
        {"jumping", [](Animator& a) { a.SetBool("Grounded", false); }, Pose::Airborne},
        {"falling fast",
         [](Animator& a) {
             a.SetBool("Grounded", false);
             a.SetBool("IsFallingFast", true);
         },
         Pose::Fall},
        {"climbing",
         [](Animator& a) {
             a.SetBool("Grounded", false);
             a.SetBool("IsClimbing", true);
         },
         Pose::Climb},
        {"sliding",
         [](Animator& a) {
             a.SetBool("Grounded", true);
             a.SetFloat("PlanarSpeed", 9.0f);
             a.SetBool("IsSliding", true);
         },
         Pose::Slide},
        {"space run",
         [](Animator& a) {
             a.SetBool("Grounded", true);
             a.SetFloat("PlanarSpeed", 9.0f);
             a.SetBool("SpaceRunning", true);
         },
         Pose::SpaceRun},
    };
    for (const auto& c : cases) {
        // A new animator for each row keeps the parameters of one case from leaking into the next.
        Animator fresh;
        c.set(fresh);
        EXPECT_EQ(AvatarPose::PoseFor(fresh), c.pose) << c.name;
    }
}

TEST_F(AvatarPoseTest, LimbsFollowThePoseHandsUpOnTheClimbAndSwingingOnAWalk) {
    animator->SetBool("Grounded", true);
    Settle();
    // Read once while standing and used as the fixed mark for the climb too, where the hands must
    // end above it.
    const float shoulder = parts.armLeft->position().y;
    EXPECT_LT(HandHeight(parts.handLeft), shoulder - 0.5f);

    animator->SetBool("IsClimbing", true);
    animator->SetFloat("VerticalSpeed", 10.0f);
    Settle();
    EXPECT_EQ(pose->pose(), AvatarPose::Pose::Climb);
    EXPECT_GT(HandHeight(parts.handLeft), shoulder + 0.4f);
    EXPECT_GT(HandHeight(parts.handRight), shoulder + 0.4f);

    // Grounded has been true since the start, so ending the climb and giving a planar speed is
    // enough for a walk.
    animator->SetBool("IsClimbing", false);
    animator->SetFloat("PlanarSpeed", 6.0f);
    Settle();
    // Over a stride the hands pass each other front to back.
    float leftAhead = 0.0f;
    float leftBehind = 0.0f;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        // The signed gap between the hands along z: left at 0.3 and right at -0.3 gives 0.6. Since
        // both extremes start at 0, the checks below need each hand to lead at some point; a walk
        // with one hand always ahead fails.
        const float lead = parts.handLeft->position().z - parts.handRight->position().z;
        leftAhead = std::max(leftAhead, lead);
        leftBehind = std::min(leftBehind, lead);
    }
    EXPECT_GT(leftAhead, 0.4f);
    EXPECT_LT(leftBehind, -0.4f);
}

// The arm goes first, while the animator still works, so reaching Climb shows that the pose is
// still updated with a limb missing. Once the animator is gone too, that last pose has to stay
// instead of dropping back to Idle.
TEST_F(AvatarPoseTest, AGoneAnimatorOrLimbLeavesThePoseAlone) {
    Destroy(&parts.armLeft->gameObject());
    Frames(2);
    animator->SetBool("IsClimbing", true);
    Frames(2);
    Destroy(animator);
    Frames(5);
    EXPECT_EQ(pose->pose(), AvatarPose::Pose::Climb);
}
