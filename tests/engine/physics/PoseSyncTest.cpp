/*
 * Checks that the physics world keeps up with transforms, parents and shapes, and that a collider
 * which stayed put is not read again. Each test changes something and then makes a query or a step
 * straight away, with no call in between to refresh the world. Most rays leave the origin along
 * +z, so the expected distance is the z of the box's center less half its depth.
 */
#include "tests/engine/physics/PhysicsScene.h"

#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

namespace {

using PoseSyncTest = PhysicsTest;

TEST_F(PoseSyncTest, UnchangedCollidersAreNotReadAgain) {
    BoxCollider* still = Box("Still", Vector3(0, 0, 5), Vector3(2, 2, 2));
    BoxCollider* moving = Box("Moving", Vector3(5, 0, 0), Vector3(2, 2, 2));
    PhysicsSteps(1);
    // The counts are taken after a first step, so the initial read of each collider is left out of
    // the comparison.
    const uint64_t stillReads = still->poseReads();
    const uint64_t movingReads = moving->poseReads();
    for (int i = 0; i < 5; ++i) {
        moving->transform().Translate(Vector3(0, 0, 0.1f));
        PhysicsSteps(1);
        EXPECT_TRUE(Physics::Raycast(Vector3(0), Vec3::forward, 100.0f));
    }
    EXPECT_EQ(still->poseReads(), stillReads);
    // Each round has both a step and a raycast after the move, yet costs one read: five rounds,
    // five reads.
    EXPECT_EQ(moving->poseReads(), movingReads + 5);
}

TEST_F(PoseSyncTest, ShapeChangesStillTakeEffectOnAStillTransform) {
    BoxCollider* box = Box("Box", Vector3(0, 0, 10), Vector3(2, 2, 2));
    box->SetEnabled(false);
    // The size changes while the collider is disabled and its transform never moves, so a changed
    // pose cannot be what triggers the update. The front face is at 10 - 2 = 8.
    box->SetSize(Vector3(4, 4, 4));
    box->SetEnabled(true);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0), Vec3::forward, hit));
    EXPECT_NEAR(hit.distance, 8.0f, 1e-3f);
    // The center moves to z 9, which brings the face to 9 - 2 = 7.
    box->SetCenter(Vector3(0, 0, -1));
    ASSERT_TRUE(Physics::Raycast(Vector3(0), Vec3::forward, hit));
    EXPECT_NEAR(hit.distance, 7.0f, 1e-3f);
}

TEST_F(PoseSyncTest, AColliderMovedThroughItsParentIsSeenByTheNextQuery) {
    GameObject* rig = GameObject::Create("Rig");
    GameObject* part = GameObject::Create("Part", &rig->transform());
    part->transform().SetLocalPosition(Vector3(0, 0, 5));
    part->AddComponent<BoxCollider>()->SetSize(Vector3(2, 2, 2));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0), Vec3::forward, hit));
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);

    // Only the parent moves; the part's local position stays at z 5. Its world z is 10 + 5 = 15
    // and its face is at 14.
    rig->transform().SetPosition(Vector3(0, 0, 10));
    ASSERT_TRUE(Physics::Raycast(Vector3(0), Vec3::forward, hit));
    EXPECT_NEAR(hit.distance, 14.0f, 1e-3f);

    // The scale also stretches the local offset: 10 + 2 * 5 = 20, less half the depth of 4, gives
    // 18.
    rig->transform().SetLocalScale(Vector3(2));  // part at z 20, box 4 deep
    ASSERT_TRUE(Physics::Raycast(Vector3(0), Vec3::forward, hit));
    EXPECT_NEAR(hit.distance, 18.0f, 1e-3f);

    // The part is now at (10, 0, 10), off the z axis. A ray from the rig along +x meets it at 10 -
    // 2 = 8.
    rig->transform().SetRotation(Quat::Euler(Vector3(0, 90, 0)));  // part swings to +x
    EXPECT_FALSE(Physics::Raycast(Vector3(0), Vec3::forward, 100.0f));
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0, 10), Vec3::right, hit));
    EXPECT_NEAR(hit.distance, 8.0f, 1e-3f);
}

TEST_F(PoseSyncTest, ReparentingMovesTheColliderWhenTheLocalPoseIsKept) {
    GameObject* far = GameObject::Create("Far");
    far->transform().SetPosition(Vector3(0, 0, 30));
    BoxCollider* box = Box("Box", Vector3(0, 0, 5), Vector3(2, 2, 2));
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0), Vec3::forward, hit));
    // With true the world pose is kept, so the box stays at z 5 and the distance is still 4.
    box->transform().SetParent(&far->transform(), true);
    ASSERT_TRUE(Physics::Raycast(Vector3(0), Vec3::forward, hit));
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
    // Detaching has to leave the box at world z 5, since that value becomes the local z in the
    // next line. The face is then at 30 + 5 - 1 = 34.
    box->transform().SetParent(nullptr);
    box->transform().SetParent(&far->transform(), false);  // local z 5 under z 30
    ASSERT_TRUE(Physics::Raycast(Vector3(0), Vec3::forward, hit));
    EXPECT_NEAR(hit.distance, 34.0f, 1e-3f);
}

TEST_F(PoseSyncTest, ATriggerCarriedByItsParentEntersAtTheNextStep) {
    BoxCollider* zone = Box("Zone", Vector3(0, 1, 5), Vector3(2, 2, 2));
    zone->SetIsTrigger(true);
    auto* zoneEvents = zone->gameObject().AddComponent<ContactRecorder>();
    GameObject* carrier = GameObject::Create("Carrier");
    GameObject* bot = GameObject::Create("Bot", &carrier->transform());
    bot->transform().SetLocalPosition(Vector3(0, 1, 0));
    bot->AddComponent<SphereCollider>()->SetRadius(0.4f);
    PhysicsSteps(2);
    EXPECT_TRUE(zoneEvents->Events.empty());
    // The zone covers z 4 to 6. The bot, with radius 0.4, starts at z 0 well outside it, and this
    // move carries it to the zone's center without touching its own local position.
    carrier->transform().SetPosition(Vector3(0, 0, 5));
    PhysicsSteps(1);
    EXPECT_EQ(zoneEvents->Events, (std::vector<std::string>{"TriggerEnter Bot"}));
    carrier->transform().SetPosition(Vector3(0, 0, -5));
    PhysicsSteps(1);
    // Comparing the whole list also shows that neither event was reported twice.
    EXPECT_EQ(zoneEvents->Events, (std::vector<std::string>{"TriggerEnter Bot", "TriggerExit Bot"}));
}

TEST_F(PoseSyncTest, CastingAtOneColliderKeepsItFoundByWorldQueries) {
    // The single-collider cast brings the pose up to date; the world's bounds must follow.
    BoxCollider* box = Box("Box", Vector3(0, 0, 5), Vector3(2, 2, 2));
    // This query makes the world take in the box at its old place before the box moves, so there
    // are old bounds that could go stale.
    ASSERT_TRUE(Physics::Raycast(Vector3(0), Vec3::forward, 100.0f));
    box->transform().SetPosition(Vector3(20, 0, 0));
    RaycastHit hit;
    ASSERT_TRUE(box->Raycast(Ray(Vector3(0), Vec3::right), hit, 100.0f));
    // The old place must be empty as well as the new one filled; the new face is at 20 - 1 = 19.
    EXPECT_FALSE(Physics::Raycast(Vector3(0), Vec3::forward, 100.0f));
    ASSERT_TRUE(Physics::Raycast(Vector3(0), Vec3::right, hit));
    EXPECT_EQ(hit.collider, box);
    EXPECT_NEAR(hit.distance, 19.0f, 1e-3f);
}

}  // namespace
