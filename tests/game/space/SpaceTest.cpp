/*
 * Drives the booster flight from walk to run, launch, fall, stand and back to the walk, on a motor
 * that moves as it is told instead of sweeping colliders. A touch on the booster arms a flag in
 * the state graph, and the graph spends it at the state test of the next frame, so each touch has
 * to be followed by a physics step before the state changes. The first touch turns the walk into a
 * run, the second turns the run into a launch. The tests feed ground contacts and speeds to the
 * motor by hand and read back the current state, the landing count and the recorded flight
 * signals.
 */
#include "character/Inputs/KuboBrain.h"
#include "character/StateMachine/KuboStateController.h"
#include "character/StateMachine/States/NormalMovement.h"
#include "engine/physics/BoxCollider.h"
#include "game/FlyToSpace/SpaceBoosterSetter.h"
#include "game/Initializer/FlyToSpaceStateMachineInitializer.h"
#include "game/States/SpaceJump.h"
#include "game/States/SpaceRun.h"
#include "game/States/SpaceStand.h"
#include "tests/game/states/ClimbRig.h"

#include <string>
#include <vector>

namespace {

// The pointers belong to objects in the world, not to the rig. The constructor registers listeners
// that hold the rig's own address, so a rig must be neither copied nor moved.
struct SpaceRig {
    SpaceRig() {
        World::BuildScope scope;
        respawn = GameObject::Create("Respawn");
        respawn->transform().SetPosition(Vector3(0, 0, -5));
        object = GameObject::Create("Player");
        object->SetTag("Player");
        body = object->AddComponent<BoxCollider>();
        motor = object->AddComponent<ScriptedCharacterMotor>();
        brain = object->AddComponent<KuboBrain>();
        normal = object->AddComponent<NormalMovement>();
        // With no gravity the walk gains no vertical speed while the motor reports no ground, so a
        // state change comes from the booster and not from a drop.
        normal->Gravity = Vec3::zero;
        fall = object->AddComponent<ClimbFall>();
        jump = object->AddComponent<SpaceJump>();
        jump->m_jumpUpSpeed = 40.0f;
        run = object->AddComponent<SpaceRun>();
        stand = object->AddComponent<SpaceStand>();
        // The respawn time is in seconds: at 0.02 s a step, 2.0 means 100 steps of standing.
        stand->m_respawnTime = 2.0f;
        stand->m_respawnPoint = &respawn->transform();
        controller = object->AddComponent<KuboStateController>();
        controller->SetBrain(brain);
        controller->SetInitialState(normal);
        controller->blackboard().Motor = motor;
        graph = object->AddComponent<FlyToSpaceStateMachineInitializer>();
        // The graph gets its states after they are all added; the landing listener below hangs on
        // the graph, not on the fall state.
        graph->Configure(controller, normal, fall, jump, run, stand);
        graph->OnGroundHitEvent.AddListener([this] { ++landings; });
        jump->OnStateChanged.AddListener([this](bool flying) { flights.push_back(flying); });
        booster = GameObject::Create("Booster")->AddComponent<SpaceBoosterSetter>();
        // Heading +Z, tipped up a little: the run keeps only its flat part.
        booster->transform().SetRotation(Quat::Euler(-20.0f, 0.0f, 0.0f));
    }
    void Touch() { booster->OnTriggerEnter(body); }
    bool In(const BaseMovementKuboState* state) const { return controller->currentState() == state; }
    // The contact stays in the list and is reported again by later physics steps. A test that
    // needs the rig in the air again has to clear GroundHits and the grounding flags itself.
    void Land(Collider* ground) {
        motor->GroundingStatus.FoundAnyGround = true;
        motor->GroundingStatus.IsStableOnGround = true;
        ScriptedCharacterMotor::ScriptedHit hit;
        hit.collider = ground;
        motor->GroundHits.push_back(hit);
    }

    GameObject* respawn = nullptr;
    GameObject* object = nullptr;
    BoxCollider* body = nullptr;
    ScriptedCharacterMotor* motor = nullptr;
    KuboBrain* brain = nullptr;
    NormalMovement* normal = nullptr;
    ClimbFall* fall = nullptr;
    SpaceJump* jump = nullptr;
    SpaceRun* run = nullptr;
    SpaceStand* stand = nullptr;
    KuboStateController* controller = nullptr;
    FlyToSpaceStateMachineInitializer* graph = nullptr;
    SpaceBoosterSetter* booster = nullptr;
    int landings = 0;
    // Receives true when the launch state is entered and false when it is left, so one whole
    // flight reads {true, false}.
    std::vector<bool> flights;
};

class SpaceTest : public ClimbFixture {
protected:
    // Walk, first booster (run), second booster (launch).
    void Launch(SpaceRig& rig) {
        // The leading step lets the graph settle in its present state before the touch. A failed
        // ASSERT_TRUE returns from this helper alone, and the calling test goes on.
        StepPhysics();
        rig.Touch();
        StepPhysics();
        ASSERT_TRUE(rig.In(rig.run));
        rig.Touch();
        StepPhysics();
        ASSERT_TRUE(rig.In(rig.jump));
    }
};

}  // namespace

TEST_F(SpaceTest, ABoosterRunsTheWalkerAlongItsFlatHeadingWithoutTurningAndASecondTouchLaunches) {
    SpaceRig rig;
    StepPhysics();
    const Quaternion facing = rig.motor->TransientRotation();
    rig.Touch();
    rig.Touch();  // two touches before the frame's test arm the flight once
    StepPhysics();
    ASSERT_TRUE(rig.In(rig.run));
    // The flag is spent by the change to the run. Had the second touch been counted separately,
    // the rig would already be armed for the launch.
    EXPECT_FALSE(rig.graph->canSpaceJump());
    EXPECT_NEAR(Vec3::Distance(rig.run->runDirection(), Vec3::forward), 0.0f, 1e-5f);
    StepPhysics(10);
    EXPECT_TRUE(rig.In(rig.run));
    // The booster's 20 degree tilt does not slow the run: the heading is flattened and brought
    // back to length 1 before the speed of 3 is applied.
    EXPECT_NEAR(Vec3::Distance(rig.motor->BaseVelocity, Vec3::forward * 3.0f), 0.0f, 1e-5f);
    EXPECT_EQ(rig.motor->TransientRotation(), facing);

    rig.run->SetRunDirection(Vec3::up);  // an upright heading has no flat part
    EXPECT_EQ(rig.run->runDirection(), Vec3::zero);
}

TEST_F(SpaceTest, OnlyTaggedPlayersWithTheFlightGraphArmABooster) {
    SpaceRig rig;
    StepPhysics();
    GameObject* crate = GameObject::Create("Crate");
    crate->SetTag("Player");  // tagged, but nothing to fly
    // Both refusals are tried before a single step: first the tag without a graph, then the graph
    // without the tag.
    rig.booster->OnTriggerEnter(crate->AddComponent<BoxCollider>());
    rig.object->SetTag("Untagged");
    rig.Touch();
    EXPECT_FALSE(rig.graph->canSpaceJump());
    StepPhysics();
    EXPECT_TRUE(rig.In(rig.normal));
}

TEST_F(SpaceTest, TheLaunchCoversExactly15UnitsThenRisesStraightUpSlowingBy10ASecond) {
    SpaceRig rig;
    Launch(rig);
    EXPECT_EQ(rig.flights, std::vector<bool>{true});
    const Vector3 start = rig.motor->TransientPosition;
    // The forward speed is measured without the vertical part, which is set separately from
    // m_jumpUpSpeed.
    EXPECT_NEAR(Vec3::Magnitude(Vector3(rig.motor->BaseVelocity.x, 0, rig.motor->BaseVelocity.z)), 60.0f, 1e-3f);
    EXPECT_EQ(rig.motor->BaseVelocity.y, 40.0f);
    // At 60 units a second the 15 units take 0.25 s, which is 12.5 steps. The last step therefore
    // has to be cut short for the distance to come out exact, and 20 steps (0.4 s) leave the
    // forward part well behind.
    StepPhysics(20);
    const Vector3 flown = rig.motor->TransientPosition - start;
    EXPECT_NEAR(Vec3::Magnitude(Vector3(flown.x, 0, flown.z)), 15.0f, 1e-4f);
    EXPECT_FALSE(rig.jump->flyingForward());
    const float vy = rig.motor->BaseVelocity.y;
    // 50 steps of 0.02 s make one second, so the loss of speed can be read directly as 10.
    StepPhysics(50);
    EXPECT_NEAR(rig.motor->BaseVelocity.y, vy - 10.0f, 1e-3f);
    EXPECT_EQ(rig.motor->BaseVelocity.x, 0.0f);
    EXPECT_EQ(rig.motor->BaseVelocity.z, 0.0f);
}

TEST_F(SpaceTest, OnlyFallingFasterThan11EndsTheLaunchAndTouchingGroundDoesNot) {
    SpaceRig rig;
    Launch(rig);
    BoxCollider* ground = MakeBox("Ground", Vector3(0, -0.5f, 0), Vector3(40, 1, 40), 0);
    rig.Land(ground);
    StepPhysics(5);
    EXPECT_TRUE(rig.In(rig.jump));
    rig.motor->GroundHits.clear();
    rig.motor->GroundingStatus.FoundAnyGround = false;
    rig.motor->BaseVelocity = Vector3(0, -10.99f, 0);
    // Without gravity the speed set by hand stays at -10.99 over the three steps, just short of
    // the limit, instead of drifting past it.
    rig.jump->m_gravity = 0.0f;
    StepPhysics(3);
    EXPECT_TRUE(rig.In(rig.jump));
    rig.motor->BaseVelocity = Vector3(0, -11.01f, 0);
    StepPhysics();
    EXPECT_TRUE(rig.In(rig.fall));
    EXPECT_EQ(rig.flights, (std::vector<bool>{true, false}));
}

TEST_F(SpaceTest, AFlightLandsOnceStandsForTheRespawnTimeAndWalksAgainFromTheRespawnPoint) {
    SpaceRig rig;
    Launch(rig);
    ASSERT_TRUE([&] {
        // From 40 up, losing 10 a second, the speed passes -11 after a little over 5 s, or some
        // 255 steps. The 1000 steps are only a bound that keeps a failure from looping forever.
        for (int i = 0; i < 1000 && !rig.In(rig.fall); ++i)
            StepPhysics();
        return rig.In(rig.fall);
    }());
    EXPECT_EQ(rig.landings, 0);
    // A booster touched on the way down arms nothing for later.
    rig.Touch();
    EXPECT_FALSE(rig.graph->canSpaceJump());
    rig.Land(MakeBox("Ground", Vector3(0, -0.5f, 0), Vector3(40, 1, 40), 0));
    StepPhysics();
    EXPECT_TRUE(rig.In(rig.stand));
    EXPECT_EQ(rig.landings, 1);
    rig.Touch();      // nor while standing
    StepPhysics(99);  // 1.98 s stood
    EXPECT_TRUE(rig.In(rig.stand));
    StepPhysics(3);  // the wait ends, and the next frame's test takes it
    EXPECT_TRUE(rig.In(rig.normal));
    // The player is put back at the respawn object's position, wherever the flight ended.
    EXPECT_EQ(rig.motor->TransientPosition, Vector3(0, 0, -5));
    StepPhysics(10);
    EXPECT_TRUE(rig.In(rig.normal)) << "a touch from the flight started a run by itself";
    EXPECT_EQ(rig.landings, 1);

    // The next flight runs and launches as the first did.
    Launch(rig);
    // The distance counter starts again from zero with each launch; a leftover 15 would end the
    // next forward part at once.
    EXPECT_EQ(rig.jump->horizontalDistance(), 0.0f);
}
