/*
 * Runs a scripted character through walking, jumping, climbing, dying and respawning, and checks
 * the resulting state, velocity, animator parameters and events. A test typically prepares
 * footing, input, hits or a position and then steps, with one physics step in each frame. Input is
 * picked up in the frame's update, after its physics step, so a button press needs two steps: one
 * to be read and one to take effect. Tests that loop over cases build a fresh rig for each,
 * destroy it at the end and step once more before the next is built.
 */
#include "tests/character/CharacterRig.h"

#include "character/DeathAndRespawn/KuboDeathComponent.h"
#include "engine/core/Debug.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/EngineFixture.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Fifty steps make a second, so the rig's respawn time of 1 s lasts about 50 frames.
constexpr double kStep = 0.02;  // one physics step per frame

class MovementStatesTest : public EngineFixture {
protected:
    // The layer gets its name before a test body can build a rig or a truss on it.
    void SetUp() override {
        EngineFixture::SetUp();
        LayerMask::SetLayerName(CharacterRig::kTrussLayer, "Truss");
    }
    void StepPhysics(int frames = 1) { Frames(frames, kStep); }

    // The position is the centre of the box: a truss at y 1 with height 4 reaches from -1 to 3,
    // and at z 0.8 with depth 1 its near face is at 0.3. The world holds the object, so a test
    // that wants it gone destroys the collider's game object.
    BoxCollider* MakeBox(const char* name, const Vector3& position, const Vector3& size, int layer,
                         const char* tag = "Untagged") {
        GameObject* box = GameObject::Create(name);
        box->transform().SetPosition(position);
        box->SetLayer(layer);
        box->SetTag(tag);
        BoxCollider* collider = box->AddComponent<BoxCollider>();
        collider->SetSize(size);
        return collider;
    }
};

}  // namespace

TEST_F(MovementStatesTest, EnteringAStateMakesItTheMotorsControllerAndSwapsOnlyADifferentAnimationController) {
    CharacterRig rig;
    auto climbAnimations = std::make_shared<RuntimeAnimatorController>("Climb");
    rig.climbing->SetStateAnimationController(climbAnimations);
    rig.animator->SetRuntimeAnimatorController(climbAnimations);
    // The count is taken after the climb animations are already in place, so a later rise could
    // come only from entering a state.
    const int rebinds = rig.animator->rebindCount();
    StepPhysics();
    EXPECT_EQ(rig.motor->CharacterController(), rig.normal);

    // An always-true condition forces the change to climbing at the next step, with no truss
    // needed.
    rig.controller->AddTransition(rig.normal, rig.climbing, [] { return true; });
    StepPhysics();
    EXPECT_EQ(rig.motor->CharacterController(), rig.climbing);
    EXPECT_EQ(rig.animator->rebindCount(), rebinds);  // already the animator's controller

    auto other = std::make_shared<RuntimeAnimatorController>("Other");
    rig.animator->SetRuntimeAnimatorController(other);
    // Entering is called by hand here, on the state that is already current, to replay just the
    // swap with a different controller in the animator.
    rig.climbing->OnStateEnter();
    EXPECT_EQ(rig.animator->runtimeAnimatorController(), climbAnimations);
}

TEST_F(MovementStatesTest, IgnoredCollidersPassOnlyWhileTheirStateIsCurrent) {
    CharacterRig rig;
    BoxCollider* ghost = MakeBox("ghost", Vector3(0, 0, 5), Vector3(1), 0);
    // The collider goes on the climbing state's list while walking is current, so the motor's
    // controller must still accept it.
    rig.climbing->IgnoredColliders.push_back(ghost);
    StepPhysics();
    ICharacterController* current = rig.motor->CharacterController();
    ASSERT_NE(current, nullptr);
    EXPECT_TRUE(current->IsColliderValidForCollisions(ghost));
    EXPECT_FALSE(rig.climbing->IsColliderValidForCollisions(ghost));
    // A null collider counts as valid and must not be dereferenced.
    EXPECT_TRUE(rig.normal->IsColliderValidForCollisions(nullptr));
}

TEST_F(MovementStatesTest, MovementHitsReachTheCurrentStateOnlyOncePerHit) {
    // With the graph left out, no transition can take the character out of walking while the hits
    // are counted.
    CharacterRig rig(false);
    BoxCollider* wall = MakeBox("wall", Vector3(0, 0, 5), Vector3(1), 0);
    int normalHits = 0;
    int climbHits = 0;
    rig.normal->OnWallHitEvent.AddListener([&](Collider*, Vector3, Vector3) { ++normalHits; });
    rig.climbing->OnWallHitEvent.AddListener([&](Collider*, Vector3, Vector3) { ++climbHits; });
    StepPhysics();
    // Two identical hits are queued for one step. The expected count of 2 shows that they are
    // neither merged nor delivered twice.
    rig.Hit(wall, Vec3::back);
    rig.Hit(wall, Vec3::back);
    StepPhysics();
    EXPECT_EQ(normalHits, 2);
    EXPECT_EQ(climbHits, 0);
}

TEST_F(MovementStatesTest, GroundSpeedSettlesAtTheStickShareOfTheMaximum) {
    struct Case {
        float tilt;
        float expected;
    };
    for (const Case& c : {Case{1.0f, 10.0f}, Case{0.5f, 5.0f}, Case{0.0f, 0.0f}}) {
        CharacterRig rig(false);
        rig.Stand();
        rig.input().moveInputVector = Vector3(0, 0, c.tilt);
        // Sixty steps are 1.2 s. At a sharpness of 15 the remaining gap is exp(-18) of the start,
        // about 0.00000015 for a speed of 10, far inside the tolerance.
        StepPhysics(60);
        EXPECT_NEAR(Vec3::Magnitude(rig.motor->BaseVelocity), c.expected, 1e-3f) << c.tilt;
        EXPECT_NEAR(rig.animator->GetFloat("PlanarSpeed"), c.expected, 1e-3f);
        EXPECT_TRUE(rig.animator->GetBool("Grounded"));
        Destroy(rig.object);
        // Gives the destroyed rig a frame to go away before the next case builds its own.
        StepPhysics();
    }
}

// Compares two neighbouring steps instead of absolute speeds, so the result does not depend on how
// many steps have already passed.
TEST_F(MovementStatesTest, GroundGapShrinksByTheSharpnessFactorEachStep) {
    CharacterRig rig(false);
    rig.Stand();
    StepPhysics();
    rig.input().moveInputVector = Vector3(0, 0, 1);
    StepPhysics();  // input read in this frame's update
    const float before = 10.0f - rig.motor->BaseVelocity.z;
    StepPhysics();
    const float after = 10.0f - rig.motor->BaseVelocity.z;
    // The factor is exp(-0.3), about 0.741: a gap of 10 becomes about 7.41 after one step, which
    // is a speed of about 2.59.
    EXPECT_NEAR(after / before, std::exp(-15.0f * 0.02f), 1e-4f);
}

TEST_F(MovementStatesTest, AJumpOnStableGroundUngroundsFiresOnceAndSetsTheUpSpeed) {
    CharacterRig rig(false);
    rig.Stand();
    int jumps = 0;
    size_t callsAtJump = 0;
    rig.normal->OnJumpPerformed.AddListener([&] {
        ++jumps;
        // Remembers how long the motor's call log was when the event fired, so that the entry just
        // before it can be checked below.
        callsAtJump = rig.motor->Calls.size();
    });
    StepPhysics();
    rig.input().JumpDown = true;
    StepPhysics();  // the frame reads the request
    EXPECT_FALSE(rig.input().JumpDown);
    EXPECT_EQ(jumps, 0);
    StepPhysics();  // the next physics step jumps
    EXPECT_EQ(jumps, 1);
    ASSERT_GT(callsAtJump, 0u);
    // The last motor call before the event must be the unground. A listener is thus told of the
    // jump only after the motor has been made to let go of the ground.
    EXPECT_EQ(rig.motor->Calls[callsAtJump - 1], "ForceUnground 0.1");
    EXPECT_NEAR(rig.motor->BaseVelocity.y, 10.0f, 1e-4f);
    // The scripted footing still says stable ground, so a request left over from the first jump
    // would show up here as a second one.
    StepPhysics(5);
    EXPECT_EQ(jumps, 1);
}

TEST_F(MovementStatesTest, AnAirborneRequestWithoutGraceIsDroppedAfterOneStep) {
    CharacterRig rig(false);
    rig.Fly();
    StepPhysics(3);  // long past the post-grounding grace of 0
    rig.input().JumpDown = true;
    StepPhysics();
    // The request has been read but no physics step has judged it yet; the following step drops
    // it.
    EXPECT_TRUE(rig.normal->jumpRequested());
    StepPhysics();
    EXPECT_FALSE(rig.normal->jumpRequested());
    // Landing right after the drop must not revive the request. A jump would set an upward speed
    // of 10, well above the limit of 1 checked below.
    rig.Stand();
    StepPhysics(2);
    EXPECT_LT(rig.motor->BaseVelocity.y, 1.0f);
}

TEST_F(MovementStatesTest, AirSteeringTurnsButNeverPushesAHorizontalSpeedPastTheMaximum) {
    CharacterRig rig(false);
    rig.Fly();
    // Without drag, steering is the only thing that can change the horizontal speed.
    rig.normal->Drag = 0.0f;
    // The speed of 20 starts above the air maximum of 15 that the last part of this test reaches.
    // Steering along it must neither add to it nor brake it.
    rig.motor->BaseVelocity = Vector3(20, 0, 0);
    rig.input().moveInputVector = Vector3(1, 0, 0);
    StepPhysics(4);
    EXPECT_NEAR(rig.motor->BaseVelocity.x, 20.0f, 1e-4f);

    rig.input().moveInputVector = Vector3(0, 0, 1);
    StepPhysics(2);
    EXPECT_GT(rig.motor->BaseVelocity.z, 0.0f);
    // Sideways steering adds only what the turn itself needs: a second-order change in speed.
    const Vector3 planar(rig.motor->BaseVelocity.x, 0, rig.motor->BaseVelocity.z);
    EXPECT_LT(Vec3::Magnitude(planar), 20.01f);

    rig.motor->BaseVelocity = Vector3(0, 0, 0);
    // Starting from rest, 2.4 s of steering builds the speed up to the maximum and holds it there.
    StepPhysics(120);
    const Vector3 built(rig.motor->BaseVelocity.x, 0, rig.motor->BaseVelocity.z);
    EXPECT_NEAR(Vec3::Magnitude(built), 15.0f, 1e-3f);
}

TEST_F(MovementStatesTest, AddVelocityIsAppliedExactlyOnce) {
    CharacterRig rig(false);
    rig.Fly();
    // With gravity and drag off, the added velocity is the only change. Applying it in each of the
    // three steps would give 9 instead of 3.
    rig.normal->Gravity = Vec3::zero;
    rig.normal->Drag = 0.0f;
    StepPhysics();
    rig.normal->AddVelocity(Vector3(0, 0, 3));
    StepPhysics(3);
    EXPECT_NEAR(rig.motor->BaseVelocity.z, 3.0f, 1e-5f);
}

TEST_F(MovementStatesTest, TrussEntryNeedsAHeadOnHitUnderThirtyDegrees) {
    struct Case {
        float degrees;
        bool climbs;
    };
    // The limit itself is excluded: 29 degrees climbs and 30 does not.
    for (const Case& c : {Case{0.0f, true}, Case{29.0f, true}, Case{30.0f, false}, Case{45.0f, false}}) {
        // A "Hit Truss" line left by an earlier case would otherwise satisfy the search in a later
        // one.
        Debug::ClearHistory();
        CharacterRig rig;
        BoxCollider* truss = MakeBox("truss", Vector3(0, 1, 0.8f), Vector3(1, 4, 1), CharacterRig::kTrussLayer);
        rig.Stand();
        StepPhysics();
        // At 0 degrees the normal points straight back at a character facing +z. The yaw turns it
        // away from head-on by the angle of the case.
        const Vector3 facingNormal = -Quat::Rotate(Quat::Euler(0, c.degrees, 0), Vec3::forward);
        rig.Hit(truss, facingNormal);
        StepPhysics(2);
        EXPECT_EQ(rig.controller->currentState() == rig.climbing, c.climbs) << c.degrees;
        EXPECT_EQ(Debug::Contains("Hit Truss", LogLevel::Info), c.climbs) << c.degrees;
        if (c.climbs) {
            // The line is about the collider that was hit.
            const auto& lines = Debug::History();
            const auto hit =
                std::find_if(lines.begin(), lines.end(), [](const LogEntry& e) { return e.message == "Hit Truss"; });
            ASSERT_NE(hit, lines.end());
            EXPECT_EQ(hit->contextId, truss->GetInstanceID());
        }
        // Checks both directions: a refused hit must not leave the truss recorded on the climbing
        // state either.
        EXPECT_EQ(rig.climbing->CurrentTruss() == truss, c.climbs);
        Destroy(rig.object);
        Destroy(&truss->gameObject());
        StepPhysics();
    }
}

TEST_F(MovementStatesTest, AFloorHitKeepsAClimbFlagAndANonTrussHitClearsIt) {
    CharacterRig rig;
    BoxCollider* truss = MakeBox("truss", Vector3(0, 1, 2), Vector3(1, 4, 1), CharacterRig::kTrussLayer);
    BoxCollider* wall = MakeBox("wall", Vector3(3, 1, 2), Vector3(1, 4, 1), 0);
    rig.Stand();
    StepPhysics();
    // The hit handler is called directly, so the flag can be followed without a state change
    // consuming it.
    rig.graph->CheckTruss(truss, Vec3::back, Vec3::zero);
    // An upward normal is a floor hit. It comes from the truss itself and still must not clear the
    // flag set just before.
    rig.graph->CheckTruss(truss, Vec3::up, Vec3::zero);
    EXPECT_TRUE(rig.graph->CanClimb());
    // Asking takes the flag away, so a caller that asks twice for the same hit loses the answer
    // the second time.
    EXPECT_FALSE(rig.graph->CanClimb());  // one-shot
    rig.graph->CheckTruss(truss, Vec3::back, Vec3::zero);
    // A head-on hit on something off the truss layer cancels the earlier truss hit.
    rig.graph->CheckTruss(wall, Vec3::back, Vec3::zero);
    EXPECT_FALSE(rig.graph->CanClimb());
}

TEST_F(MovementStatesTest, ClimbSpeedFollowsThePushAngle) {
    struct Case {
        Vector3 stick;
        float expected;
    };
    // The character faces the truss at +z, so the sticks are pushes at 0, 90 and 180 degrees: up,
    // still and down. The last push points forward too, but at a length of 0.005 it counts as no
    // push.
    for (const Case& c : {Case{Vector3(0, 0, 1), 4.0f}, Case{Vector3(1, 0, 0), 0.0f}, Case{Vector3(0, 0, -1), -4.0f},
                          Case{Vector3(0, 0, 0.005f), 0.0f}}) {
        CharacterRig rig;
        BoxCollider* truss = MakeBox("truss", Vector3(0, 1, 0.8f), Vector3(1, 4, 1), CharacterRig::kTrussLayer);
        // In the air a backward push climbs down; on the ground the same push would leave the
        // truss at its foot.
        rig.Fly();
        rig.controller->SetInitialState(rig.climbing);
        // The truss is set by hand because no hit led into this climb; it must be there before the
        // first step.
        rig.climbing->SetCurrentTruss(truss);
        rig.input().moveInputVector = c.stick;
        StepPhysics(3);
        EXPECT_EQ(rig.controller->currentState(), rig.climbing);
        EXPECT_NEAR(rig.motor->BaseVelocity.y, c.expected, 1e-4f) << c.stick.x << "," << c.stick.z;
        Destroy(rig.object);
        Destroy(&truss->gameObject());
        StepPhysics();
    }
}

TEST_F(MovementStatesTest, ClimbingPastTheTopPlacesTheCharacterOnTheTruss) {
    CharacterRig rig;
    BoxCollider* truss = MakeBox("truss", Vector3(0, 1, 0.8f), Vector3(1, 2, 1), CharacterRig::kTrussLayer);
    rig.Fly();
    rig.controller->SetInitialState(rig.climbing);
    rig.climbing->SetCurrentTruss(truss);
    // One step at the starting height comes first, so that the climb has a beginning to compare
    // the later height with.
    StepPhysics();
    EXPECT_TRUE(rig.animator->GetBool("IsClimbing"));
    EXPECT_EQ(rig.controller->currentState(), rig.climbing);
    rig.motor->SetPosition(Vector3(0, 2.5f, 0));  // the feet and head rays now pass above the truss
    StepPhysics();
    EXPECT_EQ(rig.controller->currentState(), rig.normal);
    EXPECT_EQ(rig.climbing->ladderState(), LadderState::LEAVING_TOP);
    // The truss is centred at y 1 with height 2, so its top is at 2 and the feet end 0.01 above
    // it. The character also moves from z 0 to 0.2, towards the truss.
    EXPECT_NEAR(rig.motor->TransientPosition.y, 2.01f, 1e-4f);
    EXPECT_NEAR(rig.motor->TransientPosition.z, 0.2f, 1e-4f);
    EXPECT_FALSE(rig.animator->GetBool("IsClimbing"));
}

TEST_F(MovementStatesTest, PushingAwayAtTheFootLeavesOnlyBeyondOneHundredTwentyFiveDegrees) {
    struct Case {
        float degrees;
        bool leaves;
    };
    // The cases sit on either side of the limit: 130 degrees leaves and 120 keeps climbing.
    for (const Case& c : {Case{180.0f, true}, Case{130.0f, true}, Case{120.0f, false}}) {
        CharacterRig rig;
        BoxCollider* truss = MakeBox("truss", Vector3(0, 1, 0.8f), Vector3(1, 4, 1), CharacterRig::kTrussLayer);
        rig.Stand();
        rig.controller->SetInitialState(rig.climbing);
        rig.climbing->SetCurrentTruss(truss);
        // The climb runs for one step with the stick at rest, so the push arrives in a climb
        // already under way.
        StepPhysics();
        // Turning forward about the up axis gives the angle between the push and the direction to
        // the truss; 180 is straight away from it.
        rig.input().moveInputVector = Quat::Rotate(Quat::Euler(0, c.degrees, 0), Vec3::forward);
        StepPhysics(3);
        EXPECT_EQ(rig.controller->currentState() == rig.normal, c.leaves) << c.degrees;
        Destroy(rig.object);
        Destroy(&truss->gameObject());
        StepPhysics();
    }
}

TEST_F(MovementStatesTest, LeavingAtTheFootIsABottomExitWhateverTheRoundingNoiseInTheHeight) {
    // The heights cover an exact return, a rounding-sized lift and a larger one of a tenth of a
    // millimetre if a unit is a metre. None of them may count as having climbed up.
    for (const float noise : {0.0f, 6e-7f, 1e-4f}) {
        CharacterRig rig;
        BoxCollider* truss = MakeBox("truss", Vector3(0, 1, 0.8f), Vector3(1, 4, 1), CharacterRig::kTrussLayer);
        rig.Stand();
        rig.controller->SetInitialState(rig.climbing);
        rig.climbing->SetCurrentTruss(truss);
        StepPhysics();
        // Up a little and back down leaves the feet a hair above where the climb began.
        const Vector3 foot = rig.motor->TransientPosition;
        rig.motor->SetPosition(foot + Vector3(0, noise, 0), true);
        rig.input().moveInputVector = -Vec3::forward;
        StepPhysics(3);
        ASSERT_EQ(rig.controller->currentState(), rig.normal) << noise;
        EXPECT_EQ(rig.climbing->ladderState(), LadderState::LEAVING_BOTTOM) << noise;
        // A top exit shifts the character towards the truss, by 0.2 in the top-exit test. Staying
        // under 0.05 shows that no such placement took place.
        EXPECT_LT(rig.motor->TransientPosition.z, foot.z + 0.05f) << "placed into the truss at " << noise;
        Destroy(rig.object);
        Destroy(&truss->gameObject());
        StepPhysics();
    }
}

TEST_F(MovementStatesTest, AJumpOffStepsBackAndTheWalkingStateSeesTheSameRequest) {
    CharacterRig rig;
    BoxCollider* truss = MakeBox("truss", Vector3(0, 1, 0.8f), Vector3(1, 4, 1), CharacterRig::kTrussLayer);
    rig.Fly();
    rig.controller->SetInitialState(rig.climbing);
    rig.climbing->SetCurrentTruss(truss);
    StepPhysics();
    rig.input().JumpDown = true;
    StepPhysics();  // the climb notes the request
    StepPhysics();  // and leaves
    EXPECT_EQ(rig.controller->currentState(), rig.normal);
    // The climb reads the press without clearing it, so the walking state still finds it after the
    // change and can act on it.
    EXPECT_TRUE(rig.input().JumpDown);
    // The truss lies at +z, so a speed of -2 carries the character away from it.
    EXPECT_NEAR(rig.motor->BaseVelocity.z, -2.0f, 1e-4f);
}

TEST_F(MovementStatesTest, AKillHitKillsBeforeAClimbAndTheCharacterRespawnsWhereItDied) {
    CharacterRig rig;
    BoxCollider* truss = MakeBox("truss", Vector3(0, 1, 2), Vector3(1, 4, 1), CharacterRig::kTrussLayer);
    BoxCollider* lava = MakeBox("lava", Vector3(0, 0, 3), Vector3(1), 0, "Kill");
    rig.Stand();
    rig.input().moveInputVector = Vector3(0, 0, 1);
    // Ten steps of running build up a speed, so the zero velocity checked after the death is a
    // real change.
    StepPhysics(10);
    // The truss hit is queued ahead of the lava hit in the same step, yet the death must win over
    // the climb.
    rig.Hit(truss, Vec3::back);
    rig.Hit(lava, Vec3::back);
    StepPhysics();
    EXPECT_EQ(rig.controller->currentState(), rig.death);
    // The stick is released while dead. The walking state must come back with no move input of its
    // own from before the death.
    rig.input().moveInputVector = Vec3::zero;
    EXPECT_FALSE(rig.motor->enabled());
    // Neither the run nor the stick that led into the kill zone carries the character back into it.
    EXPECT_EQ(rig.motor->BaseVelocity, Vec3::zero);
    EXPECT_FALSE(rig.motor->Capsule().enabled());
    const Vector3 diedAt = rig.motor->TransientPosition;

    StepPhysics(45);  // 0.9 s dead
    EXPECT_EQ(rig.controller->currentState(), rig.death);
    // Ten more steps bring the total to 1.1 s, past the respawn time of 1 s.
    StepPhysics(10);
    EXPECT_EQ(rig.controller->currentState(), rig.normal);
    EXPECT_TRUE(rig.motor->enabled());
    EXPECT_TRUE(rig.motor->Capsule().enabled());
    EXPECT_EQ(rig.motor->TransientPosition, diedAt);
    EXPECT_EQ(rig.normal->moveInputVector(), Vec3::zero);
    StepPhysics(3);
    // The truss touched in the step of the death does not start a climb after the respawn.
    EXPECT_EQ(rig.controller->currentState(), rig.normal);
}

TEST_F(MovementStatesTest, ARespawnTimeOfZeroCompletesInTheFirstFrame) {
    CharacterRig rig;
    rig.death->m_respawnTime = 0.0f;
    int completions = 0;
    rig.death->OnDeathStateComplete.AddListener([&] { ++completions; });
    // The kill check must cope with a hit that carries no collider.
    rig.graph->CheckKillblock(nullptr, Vec3::back, Vec3::zero);
    GameObject* lava = GameObject::Create("lava");
    lava->SetTag("Kill");
    BoxCollider* lavaCollider = lava->AddComponent<BoxCollider>();
    StepPhysics();
    // The handler is called directly with a tagged collider; the state change follows in the next
    // step.
    rig.graph->CheckKillblock(lavaCollider, Vec3::back, Vec3::zero);
    StepPhysics();  // dies
    StepPhysics();  // first frame dead
    EXPECT_EQ(completions, 1);
}

namespace {
// A state that writes down the motor's callbacks in the order they arrive. Updates and exits are
// left out of the list because they come from the state machine, not the motor.
class CallbackRecorder : public BaseMovementKuboState {
public:
    std::vector<std::string> calls;
    void OnStateUpdate(float) override {}
    void OnStateExit() override {}
    void BeforeCharacterUpdate(float) override { calls.push_back("Before"); }
    void AfterCharacterUpdate(float) override { calls.push_back("After"); }
    void PostGroundingUpdate(float) override { calls.push_back("PostGrounding"); }
    void UpdateRotation(Quaternion&, float) override { calls.push_back("Rotation"); }
    void UpdateVelocity(Vector3&, float) override { calls.push_back("Velocity"); }
    void OnGroundHit(Collider*, const Vector3&, const Vector3&, HitStabilityReport&) override {
        calls.push_back("GroundHit");
    }
    void OnMovementHit(Collider* c, const Vector3& n, const Vector3& p, HitStabilityReport& r) override {
        calls.push_back("MovementHit");
        // The base handling still runs after the hit is noted, so recording does not replace what
        // a movement state does with it.
        BaseMovementKuboState::OnMovementHit(c, n, p, r);
    }
};
}  // namespace

TEST_F(MovementStatesTest, TheMotorCallsOnlyTheCurrentStateInStepOrder) {
    CharacterRig rig(false);
    auto* current = rig.object->AddComponent<CallbackRecorder>();
    // A second recorder on the same object that is never made current; a callback sent to every
    // state would land in its list.
    auto* idle = rig.object->AddComponent<CallbackRecorder>();
    rig.controller->SetInitialState(current);
    BoxCollider* floor = MakeBox("floor", Vector3(0, -0.5f, 0), Vector3(4, 1, 4), 0);
    BoxCollider* wall = MakeBox("wall", Vector3(0, 1, 2), Vector3(4, 2, 1), 0);
    StepPhysics();
    // The first step has already recorded callbacks, and only the step with the two hits is to be
    // compared.
    current->calls.clear();
    ScriptedCharacterMotor::ScriptedHit ground;
    ground.collider = floor;
    rig.motor->GroundHits.push_back(ground);
    rig.Hit(wall, Vec3::back);
    StepPhysics();
    // Ground hits come before rotation and velocity, so a state knows its footing when it sets the
    // speed. Movement hits come after the velocity they result from.
    EXPECT_EQ(current->calls, (std::vector<std::string>{"Before", "GroundHit", "PostGrounding", "Rotation", "Velocity",
                                                        "MovementHit", "After"}));
    EXPECT_TRUE(idle->calls.empty());
}

TEST_F(MovementStatesTest, OnUnstableGroundAJumpNeedsThePostGroundingGrace) {
    struct Case {
        float grace;
        int airSteps;
        bool jumps;
    };
    // A grace of 0.1 s covers five steps: a press read after two (0.04 s) still jumps, while one
    // read after eight (0.16 s) is too late. With a grace of 0 even the early press fails.
    for (const Case& c : {Case{0.1f, 2, true}, Case{0.1f, 8, false}, Case{0.0f, 2, false}}) {
        CharacterRig rig(false);
        rig.normal->JumpPostGroundingGraceTime = c.grace;
        int jumps = 0;
        rig.normal->OnJumpPerformed.AddListener([&] { ++jumps; });
        rig.Stand();
        StepPhysics(3);
        // FoundAnyGround stays true, so this is ground that cannot be stood on, not a fall.
        rig.motor->GroundingStatus.IsStableOnGround = false;  // sliding down a steep slope
        rig.motor->GroundingStatus.GroundNormal = Vec3::Normalize(Vector3(0, 0.3f, -1));
        // One step fewer than the case says, because the press is read in the step after these.
        // For 2 that is one step here, one to read the press and one to try the jump.
        StepPhysics(c.airSteps - 1);
        rig.input().JumpDown = true;
        StepPhysics(2);
        EXPECT_EQ(jumps == 1, c.jumps) << c.grace << " " << c.airSteps;
        Destroy(rig.object);
        StepPhysics();
    }
}

TEST_F(MovementStatesTest, EachClimbJudgesItsTopExitFromWhereItBegan) {
    CharacterRig rig;
    // This truss reaches from 0 to 20, so the position of 20.5 set below is just past its top.
    BoxCollider* tall = MakeBox("tall", Vector3(0, 10, 0.8f), Vector3(1, 20, 1), CharacterRig::kTrussLayer);
    rig.Fly();
    rig.controller->SetInitialState(rig.climbing);
    rig.climbing->SetCurrentTruss(tall);
    StepPhysics();
    rig.motor->SetPosition(Vector3(0, 20.5f, 0));
    StepPhysics();
    ASSERT_EQ(rig.controller->currentState(), rig.normal);
    EXPECT_EQ(rig.climbing->ladderState(), LadderState::LEAVING_TOP);

    // A lower truss elsewhere, climbed and topped at height 3: still a top exit, placed on it.
    Destroy(&tall->gameObject());
    BoxCollider* low = MakeBox("low", Vector3(10, 1.25f, 0.8f), Vector3(1, 2.5f, 1), CharacterRig::kTrussLayer);
    rig.motor->SetPosition(Vector3(10, 0, 0));
    // The truss is set before the switch, so the climb has it when it is entered.
    rig.climbing->SetCurrentTruss(low);
    rig.controller->SwitchToState(rig.climbing);
    StepPhysics();
    // Height 3 is above this climb's start at 0 but far below the heights of the previous climb. A
    // starting height kept from that one would make this look like a way out at the bottom.
    rig.motor->SetPosition(Vector3(10, 3.0f, 0));
    StepPhysics();
    ASSERT_EQ(rig.controller->currentState(), rig.normal);
    EXPECT_EQ(rig.climbing->ladderState(), LadderState::LEAVING_TOP);
    // The top is at 1.25 + 1.25 = 2.5, and the feet are placed 0.01 above it.
    EXPECT_NEAR(rig.motor->TransientPosition.y, 2.51f, 1e-4f);
}

TEST_F(MovementStatesTest, AJumpIsSpentUntilTheGroundIsRegained) {
    CharacterRig rig(false);
    rig.normal->JumpPostGroundingGraceTime = 0.5f;  // a second press would still be inside the grace
    int jumps = 0;
    rig.normal->OnJumpPerformed.AddListener([&] { ++jumps; });
    rig.Stand();
    StepPhysics();
    rig.input().JumpDown = true;
    StepPhysics(2);
    ASSERT_EQ(jumps, 1);

    rig.Fly();
    // The footing was stable only a few steps ago, well inside the grace of 0.5 s, so only the
    // jump already spent can refuse this press.
    rig.input().JumpDown = true;
    StepPhysics(2);
    EXPECT_EQ(jumps, 1) << "jumped again in the air";

    rig.Stand();
    // A step on stable ground has to pass before the new press, since that is what makes the jump
    // available again.
    StepPhysics();
    rig.input().JumpDown = true;
    StepPhysics(2);
    EXPECT_EQ(jumps, 2);
}

TEST_F(MovementStatesTest, FacingFollowsTheCameraOrTheStickAndIgnoresACameraLookingDown) {
    struct Case {
        OrientationMethod method;
        Vector3 planarDirection;
        Vector3 stick;
        Vector3 expectedForward;
    };
    // Starting to the right makes both turns visible, and in the second case the unchanged facing
    // is the expected result.
    const Vector3 start = Vec3::right;
    // The second case has a planar direction of length 0.3, as from a camera looking steeply down.
    // That is too short to give a heading, so the character keeps its own.
    for (const Case& c : {Case{OrientationMethod::TowardsCamera, Vector3(0, 0, 1), Vec3::zero, Vec3::forward},
                          Case{OrientationMethod::TowardsCamera, Vector3(0, 0, 0.3f), Vec3::zero, start},
                          Case{OrientationMethod::TowardsMovement, Vec3::zero, Vector3(-1, 0, 0), Vec3::left}}) {
        CharacterRig rig(false);
        rig.Stand();
        rig.normal->OrientationMethod = c.method;
        rig.motor->SetRotation(Quat::LookRotation(start, Vec3::up));
        rig.input().ExternalPlanarDirection = c.planarDirection;
        rig.input().moveInputVector = c.stick;
        // Turning takes time, so 2.4 s are allowed for the facing to settle before it is compared.
        StepPhysics(120);
        const Vector3 forward = rig.motor->CharacterForward();
        EXPECT_NEAR(Vec3::Distance(forward, c.expectedForward), 0.0f, 1e-3f)
            << static_cast<int>(c.method) << " " << forward.x << "," << forward.y << "," << forward.z;
        Destroy(rig.object);
        StepPhysics();
    }
}

TEST_F(MovementStatesTest, ClimbingAColumnMovesToEachNextTrussWithoutLeaving) {
    CharacterRig rig;
    // The two boxes meet at y 2 and the upper one ends at 4; the knob, centred at 6 with radius 1,
    // spans 5 to 7.
    BoxCollider* lower = MakeBox("lower", Vector3(0, 1, 0.8f), Vector3(1, 2, 1), CharacterRig::kTrussLayer);
    BoxCollider* upper = MakeBox("upper", Vector3(0, 3, 0.8f), Vector3(1, 2, 1), CharacterRig::kTrussLayer);
    GameObject* knob = GameObject::Create("knob");  // a climbable piece that is not a box
    knob->transform().SetPosition(Vector3(0, 6, 1));
    knob->SetLayer(CharacterRig::kTrussLayer);
    knob->AddComponent<SphereCollider>()->SetRadius(1.0f);
    rig.Fly();
    rig.controller->SetInitialState(rig.climbing);
    rig.climbing->SetCurrentTruss(lower);
    StepPhysics();

    rig.motor->SetPosition(Vector3(0, 2.5f, 0));  // the feet ray now meets only the upper truss
    StepPhysics();
    EXPECT_EQ(rig.controller->currentState(), rig.climbing);
    EXPECT_EQ(rig.climbing->CurrentTruss(), upper);
    // The new height becomes the one the following step compares with, also when the truss changes
    // in the same step.
    EXPECT_FLOAT_EQ(rig.climbing->prevY(), 2.5f);

    rig.motor->SetPosition(Vector3(0, 5.5f, 0));
    StepPhysics();
    EXPECT_EQ(rig.controller->currentState(), rig.climbing);
    // The knob is not a box, so there is no current truss to record. The climb goes on all the
    // same, and a null truss must not be taken for the end of it.
    EXPECT_EQ(rig.climbing->CurrentTruss(), nullptr);

    // Off the top of the knob: a top exit, but without a box there is nothing to be placed on.
    rig.motor->SetPosition(Vector3(0, 8.0f, 0));
    StepPhysics();
    EXPECT_EQ(rig.controller->currentState(), rig.normal);
    EXPECT_EQ(rig.climbing->ladderState(), LadderState::LEAVING_TOP);
    EXPECT_FLOAT_EQ(rig.motor->TransientPosition.y, 8.0f);
}

TEST_F(MovementStatesTest, DeathCompletesInEveryFrameFromTheRespawnTimeUntilLeft) {
    // No graph is built, so nothing answers the completion by leaving the state, and the event can
    // repeat.
    CharacterRig rig(false);
    rig.death->m_respawnTime = 0.1f;
    rig.controller->SetInitialState(rig.death);
    int completions = 0;
    rig.death->OnDeathStateComplete.AddListener([&] { ++completions; });
    StepPhysics(4);  // 0.08 s
    EXPECT_EQ(completions, 0);
    StepPhysics(4);
    // Eight steps give three completions, so a listener that does not leave the state is called
    // again in the next frame.
    EXPECT_EQ(completions, 3);
}

TEST_F(MovementStatesTest, TheDeathLoggerAnswersOnlyTheKillTagWithItsTwoTexts) {
    CharacterRig rig;
    rig.controller->blackboard().m_killTag = "Lava";  // the logger keeps to the literal tag
    auto* logger = rig.object->AddComponent<KuboDeathComponent>();
    BoxCollider* kill = MakeBox("kill", Vector3(0, 0, 5), Vector3(1), 0, "Kill");
    BoxCollider* lava = MakeBox("lava", Vector3(0, 0, 8), Vector3(1), 0, "Lava");
    Collision lavaContact;
    lavaContact.collider = lava;
    // The collider carries the tag that the blackboard now names as deadly, yet the logger stays
    // silent for contact and trigger alike.
    logger->OnCollisionEnter(lavaContact);
    logger->OnTriggerEnter(lava);
    EXPECT_TRUE(Debug::History().empty());

    Collision killContact;
    killContact.collider = kill;
    logger->OnCollisionEnter(killContact);
    logger->OnTriggerEnter(kill);
    std::vector<std::string> lines;
    for (const LogEntry& entry : Debug::History()) {
        lines.push_back(entry.message);
    }
    // A contact and a trigger have separate texts, and the order follows the two calls.
    EXPECT_EQ(lines, (std::vector<std::string>{"Player has died!", "Player has died! trigger"}));
}

TEST_F(MovementStatesTest, AGraphBuilderDestroyedBeforeItsCharacterLeavesItWalking) {
    // The rig comes without its own graph, because the builder under test sits on a separate
    // object that can be destroyed while the character lives on.
    CharacterRig rig(false);
    GameObject* builder = nullptr;
    {
        World::BuildScope scope;
        builder = GameObject::Create("Graph");
        builder->AddComponent<StateMachineInitializer>()->Configure(rig.controller, rig.normal, rig.climbing,
                                                                    rig.death);
    }
    BoxCollider* truss = MakeBox("truss", Vector3(0, 1, 0.8f), Vector3(1, 4, 1), CharacterRig::kTrussLayer);
    BoxCollider* lava = MakeBox("lava", Vector3(0, 0, 3), Vector3(1), 0, "Kill");
    rig.Stand();
    // One step with the builder alive lets its transitions be in place before it is removed.
    StepPhysics();
    Destroy(builder);
    StepPhysics();
    // With the graph alive these hits would start a climb or a death. Afterwards they must neither
    // do so nor reach into the destroyed builder.
    rig.Hit(truss, Vec3::back);
    rig.Hit(lava, Vec3::back);
    StepPhysics(3);
    EXPECT_EQ(rig.controller->currentState(), rig.normal);
}

TEST_F(MovementStatesTest, AFallRaisesThePlanarSpeedParameterToo) {
    CharacterRig rig(false);
    rig.Fly();
    rig.motor->BaseVelocity = Vector3(3, 0, 0);
    StepPhysics(10);
    const Vector3 velocity = rig.motor->BaseVelocity;
    // Makes sure there is a real fall; without one the full speed and the horizontal speed would
    // be the same and the check below would prove nothing.
    ASSERT_LT(velocity.y, -1.0f);
    EXPECT_FLOAT_EQ(rig.animator->GetFloat("VerticalSpeed"), velocity.y);
    // The parameter takes the length of the whole velocity, fall included: a velocity of (3, -4,
    // 0) would give 5, not 3.
    EXPECT_FLOAT_EQ(rig.animator->GetFloat("PlanarSpeed"), Vec3::Magnitude(velocity));
    EXPECT_FALSE(rig.animator->GetBool("Grounded"));
}
