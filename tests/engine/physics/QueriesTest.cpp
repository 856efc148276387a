/*
 * Checks what the physics queries report: convex sweeps, raycasts, overlaps, bounds and closest
 * points, on boxes, spheres and meshes. Most tests place a few shapes at round coordinates and
 * query at once without running a step, so the query itself has to see the current state. Expected
 * distances follow from the position of a shape less half its size. The last test runs a motor
 * over a mesh, which brings sweeps, grounding and the controller together.
 */
#include "tests/engine/physics/PhysicsScene.h"

#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

namespace {

using QueriesTest = PhysicsTest;

TEST_F(QueriesTest, CapsuleSweepsMeetBoxFacesEdgesAndRotatedBoxesWhereTheyTouch) {
    // A 2x2x2 box at the origin and one turned 45 degrees about y at x 10; capsules of radius 0.5
    // and height 2, upright. Sweeps straight onto a face, onto an edge, and short of the box.
    Box("Box", Vector3(0), Vector3(2, 2, 2));
    Box("Turned", Vector3(10, 0, 0), Vector3(2, 2, 2), Vector3(0, 45, 0));
    // Bullet takes the height of the cylinder between the two round ends, so 1.0 plus two radii of
    // 0.5 makes the full height of 2.
    const btCapsuleShape capsule(0.5f, 1.0f);
    const Vector3 diagonal = Vec3::Normalize(Vector3(-1, 0, 1));  // along an axis of the turned box
    // The positions are those of the capsule's center. For a case that must miss, distance and
    // normal are fillers that are not compared.
    struct Case {
        Vector3 from;
        Vector3 to;
        bool hits;
        float distance;
        Vector3 normal;
    };
    // Onto the top face, the center stops 1 above y 1, so it travels from 3 to 2. On the edge, the
    // box's core ends at 0.96 and the radii add up to 0.54: the sideways gap is 1.3 - 0.96 = 0.34,
    // the height sqrt(0.54² - 0.34²) = 0.4195, and the center stops at 0.96 + 0.4195 + 0.5 =
    // 1.8795, which is 1.1205 below 3. The slanting hit stops at x -1.5, three quarters along a
    // path of length sqrt(5); the slanting miss ends with the capsule's side at x -1.5, short of
    // the face at -1.
    const Case cases[] = {
        {Vector3(0, 3, 0), Vector3(0, 1, 0), true, 1.0f, Vec3::up},              // onto the top face
        {Vector3(0.9f, 3, 0.9f), Vector3(0.9f, 0, 0.9f), true, 1.0f, Vec3::up},  // near its corner
        {Vector3(0, 3, 0), Vector3(0, 2.5f, 0), false, 0.0f, Vec3::up},          // short of it
        // Onto an edge, which Bullet rounds by the box's margin (0.04).
        {Vector3(1.3f, 3, 0), Vector3(1.3f, 0, 0), true, 1.1205f, Vec3::Normalize(Vector3(0.34f, 0.4195f, 0))},
        {Vector3(10, 0, 0) + diagonal * 4.0f, Vector3(10, 0, 0), true, 2.5f, diagonal},       // turned face
        {Vector3(-3, 0, 0), Vector3(0, 0, 0), true, 1.5f, -Vec3::right},                      // side face
        {Vector3(-3, 0, 0), Vector3(-1, 1, 0), true, 0.75f * std::sqrt(5.0f), -Vec3::right},  // slanting in
        {Vector3(-3, 0, 0), Vector3(-2, 3, 0), false, 0.0f, Vec3::up},                        // slanting past
    };
    for (const Case& c : cases) {
        // All cases share the same checks, so the start point is added to a failure message to
        // tell which one failed.
        SCOPED_TRACE(testing::Message() << "from " << c.from.x << "," << c.from.y << "," << c.from.z);
        SweepHit hit;
        const bool hits = PhysicsWorld::Get().SweepConvex(capsule, c.from, c.to, Quaternion(1, 0, 0, 0),
                                                          LayerMask::Everything(), nullptr, {}, hit);
        ASSERT_EQ(hits, c.hits);
        if (hits) {
            EXPECT_NEAR(hit.distance, c.distance, 2e-3f);
            // For unit vectors, a dot product within 0.001 of 1 means the directions agree to
            // about 2.5 degrees.
            EXPECT_NEAR(glm::dot(hit.normal, c.normal), 1.0f, 1e-3f);
        }
    }
}

TEST_F(QueriesTest, RaycastFindsTheClosestHitOnTheMaskedLayers) {
    BoxCollider* near = Box("Near", Vector3(0, 0, 5), Vector3(2, 2, 2));
    BoxCollider* far = Box("Far", Vector3(0, 0, 10), Vector3(2, 2, 2));
    // Both boxes lie on the same ray, so only the layers can make the masked query pass the near
    // one and reach the far one.
    near->gameObject().SetLayer(8);
    far->gameObject().SetLayer(9);

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0), Vec3::forward, hit));
    EXPECT_EQ(hit.collider, near);
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
    EXPECT_EQ(hit.transform(), &near->transform());

    ASSERT_TRUE(Physics::Raycast(Vector3(0), Vec3::forward, 100.0f, LayerMask::FromLayer(9), hit));
    EXPECT_EQ(hit.collider, far);
    // Each of these must miss for its own reason: no box on layer 10, a length of 3.9 that ends
    // before the face at 4, a direction of zero length, and a ray pointing away.
    EXPECT_FALSE(Physics::Raycast(Vector3(0), Vec3::forward, 100.0f, LayerMask::FromLayer(10)));
    EXPECT_FALSE(Physics::Raycast(Vector3(0), Vec3::forward, 3.9f));
    EXPECT_FALSE(Physics::Raycast(Vector3(0), Vec3::zero, 100.0f));
    EXPECT_FALSE(Physics::Raycast(Vector3(0), Vec3::back, 100.0f));
}

TEST_F(QueriesTest, TriggersAreSkippedUnlessAskedFor) {
    BoxCollider* zone = Box("Zone", Vector3(0, 0, 5), Vector3(2, 2, 2));
    zone->SetIsTrigger(true);
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(Vector3(0), Vec3::forward, hit));
    // The ray is the same as before; only the last argument changes the answer.
    EXPECT_TRUE(Physics::Raycast(Vector3(0), Vec3::forward, hit, 100.0f, LayerMask::Everything(),
                                 QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider, zone);
}

TEST_F(QueriesTest, DisabledInactiveAndMovedCollidersAreSeenAsTheyAreNow) {
    BoxCollider* box = Box("Box", Vector3(0, 0, 5), Vector3(2, 2, 2));
    box->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(Vector3(0), Vec3::forward, 100.0f));
    box->SetEnabled(true);
    box->gameObject().SetActive(false);
    EXPECT_FALSE(Physics::Raycast(Vector3(0), Vec3::forward, 100.0f));
    box->gameObject().SetActive(true);
    // The move is made right after the object becomes active again, with no step before the query.
    // The face is at 20 - 1 = 19, and at 20 - 2 = 18 once the size is 4.
    box->transform().SetPosition(Vector3(0, 0, 20));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0), Vec3::forward, hit));
    EXPECT_NEAR(hit.distance, 19.0f, 1e-3f);
    box->SetSize(Vector3(4, 4, 4));
    ASSERT_TRUE(Physics::Raycast(Vector3(0), Vec3::forward, hit));
    EXPECT_NEAR(hit.distance, 18.0f, 1e-3f);
}

TEST_F(QueriesTest, RaycastAllListsEachColliderNearestFirst) {
    // The farther box is created first, so a list in order of creation would fail the check.
    Box("B", Vector3(0, 0, 10), Vector3(2, 2, 2));
    Box("A", Vector3(0, 0, 5), Vector3(2, 2, 2));
    const std::vector<RaycastHit> hits = Physics::RaycastAll(Vector3(0), Vec3::forward, 100.0f);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].collider->gameObject().name(), "A");
    EXPECT_EQ(hits[1].collider->gameObject().name(), "B");
}

TEST_F(QueriesTest, ColliderRaycastTestsOneColliderOnly) {
    BoxCollider* front = Box("Front", Vector3(0, 0, 3), Vector3(2, 2, 2));
    BoxCollider* back = Box("Back", Vector3(0, 0, 8), Vector3(2, 2, 2));
    RaycastHit hit;
    // The front box covers z 2 to 4 on this ray and would block a world query, but here it is
    // passed over and the back box is hit at 8 - 1 = 7.
    ASSERT_TRUE(back->Raycast(Ray(Vector3(0), Vec3::forward), hit, 100.0f));
    EXPECT_EQ(hit.collider, back);
    EXPECT_NEAR(hit.distance, 7.0f, 1e-3f);
    EXPECT_FALSE(back->Raycast(Ray(Vector3(0), Vec3::forward), hit, 5.0f));
    front->SetEnabled(false);
    // A disabled collider is not hit even when it is asked directly.
    EXPECT_FALSE(front->Raycast(Ray(Vector3(0), Vec3::forward), hit, 100.0f));
}

TEST_F(QueriesTest, OverlapSphereFindsTouchingColliders) {
    Box("Box", Vector3(0, 0, 3), Vector3(2, 2, 2));
    GameObject* ball = GameObject::Create("Ball");
    ball->transform().SetPosition(Vector3(3, 0, 0));
    ball->AddComponent<SphereCollider>()->SetRadius(1.0f);
    // The box's face and the ball's surface are both 2 away from the origin, so a radius of 1.5
    // reaches neither and 2.5 reaches both.
    EXPECT_EQ(Physics::OverlapSphere(Vector3(0), 1.5f).size(), 0u);
    const std::vector<Collider*> found = Physics::OverlapSphere(Vector3(0), 2.5f);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->gameObject().name(), "Box");
}

TEST_F(QueriesTest, BoxBoundsAndClosestPointFollowTheTransform) {
    BoxCollider* box = Box("Box", Vector3(1, 2, 3), Vector3(2, 4, 6));
    box->SetCenter(Vector3(0, 1, 0));
    const Bounds bounds = box->bounds();
    // The position (1, 2, 3) plus the collider's center (0, 1, 0) gives (1, 3, 3). Half the size,
    // (1, 2, 3), on either side gives the corners (0, 1, 0) and (2, 5, 6).
    EXPECT_EQ(bounds.center(), Vector3(1, 3, 3));
    EXPECT_EQ(bounds.size(), Vector3(2, 4, 6));
    EXPECT_EQ(bounds.extents(), Vector3(1, 2, 3));
    EXPECT_EQ(bounds.min(), Vector3(0, 1, 0));
    EXPECT_EQ(bounds.max(), Vector3(2, 5, 6));
    // A point exactly on the corner counts as inside.
    EXPECT_TRUE(bounds.Contains(Vector3(2, 5, 6)));
    EXPECT_FALSE(bounds.Contains(Vector3(2.1f, 5, 6)));
    // A point inside comes back unchanged, while one outside is moved to the nearest point of the
    // surface, here the face at x 2.
    EXPECT_EQ(box->ClosestPoint(Vector3(1, 3, 3)), Vector3(1, 3, 3));
    const Vector3 outside = box->ClosestPoint(Vector3(10, 3, 3));
    EXPECT_NEAR(Vec3::Distance(outside, Vector3(2, 3, 3)), 0.0f, 1e-5f);

    // The turn is about y and the collider's offset lies along y, so the center stays at (1, 3,
    // 3). The side of 6 now lies along x, which puts that face at 1 + 3 = 4.
    box->transform().SetEulerAngles(Vector3(0, 90, 0));  // x and z swap
    EXPECT_NEAR(box->bounds().size().x, 6.0f, 1e-4f);
    EXPECT_NEAR(box->bounds().size().z, 2.0f, 1e-4f);
    EXPECT_NEAR(box->ClosestPoint(Vector3(10, 3, 3)).x, 4.0f, 1e-4f);
}

TEST_F(QueriesTest, AMeshColliderIsHitAndBadTrianglesAreDropped) {
    GameObject* ground = GameObject::Create("Ground");
    auto* mesh = ground->AddComponent<MeshCollider>();
    // The last triangle names vertex 9 although there are four vertices. It is dropped with a log
    // entry, and the two good triangles keep their six indices.
    mesh->SetMesh({{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}}, {0, 2, 1, 0, 3, 2, 0, 1, 9});
    EXPECT_TRUE(Logged("missing vertex"));
    EXPECT_EQ(mesh->indices().size(), 6u);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(1, 3, 1), Vec3::down, hit));
    EXPECT_NEAR(hit.distance, 3.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
    ASSERT_TRUE(Physics::Raycast(Vector3(1, -3, 1), Vec3::up, hit));  // from below: the normal faces the ray
    EXPECT_NEAR(hit.normal.y, -1.0f, 1e-3f);
    // The bounds of a flat mesh have no height; no thickness is added.
    EXPECT_EQ(mesh->bounds().size(), Vector3(10, 0, 10));
}

TEST_F(QueriesTest, AMotorWalksOnAMeshCollider) {
    GameObject* ground = GameObject::Create("Ground");
    ground->AddComponent<MeshCollider>()->SetMesh({{-20, 0, -20}, {20, 0, -20}, {20, 0, 20}, {-20, 0, 20}},
                                                  {0, 2, 1, 0, 3, 2});
    Character player = MakeCharacter(Vector3(0, 1, 0));
    player.controller->MoveVelocity = Vector3(3, 0, 3);
    // This is 2 seconds at 3 units per second in x, or about 6 units. The limit of 4 leaves room
    // for the landing, and the walk ends well within the mesh's edge at 20.
    PhysicsSteps(100);
    EXPECT_TRUE(player.motor->GroundingStatus.IsStableOnGround);
    // The player has to have come down from y 1 to rest between 0 and 0.02.
    EXPECT_NEAR(player.motor->TransientPosition.y, 0.01f, 0.01f);
    EXPECT_GT(player.motor->TransientPosition.x, 4.0f);
}

}  // namespace
