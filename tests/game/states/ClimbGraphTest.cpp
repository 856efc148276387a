/*
 * Checks the transitions of the climb-and-jump graph one at a time: walk to fast fall, walk to
 * climb, climb to jump-off, and the ways back to the walk. Each test sets ground flags, speed,
 * stick and collider hits on the scripted motor, steps a frame or more, and compares the
 * controller's current state. Where the order of events matters, Record() collects the graph's and
 * the fall's signals in one shared log. Hits are handed over before the step that should judge
 * them, since the graph tests its transitions once a frame.
 */
#include "engine/physics/SphereCollider.h"
#include "tests/game/states/ClimbRig.h"

#include <string>
#include <vector>

namespace {

class ClimbGraphTest : public ClimbFixture {
protected:
    void SetUp() override {
        ClimbFixture::SetUp();
        ground = MakeBox("Ground", Vector3(0, -0.5f, 0), Vector3(40, 1, 40), 0);
    }
    // Records the graph's landings and the fall's own events in the order they come.
    void Record(ClimbRig& rig) {
        // The listeners capture the fixture and not the rig, so the log they write to outlives a
        // rig that is local to a test.
        rig.graph->OnGroundHitEvent.AddListener([&] { log.push_back("landing"); });
        rig.fall->OnGroundHitEvent.AddListener([&] { log.push_back("fall ground"); });
        rig.fall->OnStateEnterEvent.AddListener([&] { log.push_back("fall enter"); });
        rig.fall->OnStateChanged().AddListener([&](bool in) { log.push_back(in ? "fall in" : "fall out"); });
    }
    int Count(const char* entry) const { return static_cast<int>(std::count(log.begin(), log.end(), entry)); }
    // Airborne in the walking state with the given vertical speed and no gravity of its own.
    void Drop(ClimbRig& rig, float verticalSpeed) {
        // Without gravity the walk keeps the given speed exactly, which lets a test sit right on a
        // threshold such as -10.0.
        rig.normal->Gravity = Vec3::zero;
        rig.Fly();
        rig.motor->BaseVelocity = Vector3(0, verticalSpeed, 0);
    }
    // Hides the fixture's helper of the same name. This one neither resets the rotation nor steps
    // before the hit, and it leaves the rig on the ground, so callers step once first and call
    // Fly() themselves afterwards.
    void StartClimb(ClimbRig& rig, BoxCollider* truss) {
        rig.Stand();
        rig.input().moveInputVector = Vector3(0, 0, 1);
        rig.Hit(truss, Vec3::back);
        StepPhysics();
        ASSERT_TRUE(rig.In(rig.climb));
    }

    BoxCollider* ground = nullptr;
    std::vector<std::string> log;
};

}  // namespace

TEST_F(ClimbGraphTest, AWalkBecomesAFastFallOnlyAirborneAndBelowTheThreshold) {
    struct Case {
        bool onGround;
        float verticalSpeed;
        bool falls;
    };
    // The limit is strict: -10.5 falls, while exactly -10.0 keeps walking. The last case shows
    // that ground wins over even twice that speed.
    for (const Case& c : {Case{false, -10.5f, true}, Case{false, -10.0f, false}, Case{false, -9.0f, false},
                          Case{true, -20.0f, false}}) {
        ClimbRig rig;
        StepPhysics();
        Drop(rig, c.verticalSpeed);
        // Drop() has just put the rig in the air, so the ground flag of the case must be set after
        // it.
        rig.SetGround(c.onGround);
        StepPhysics(2);
        EXPECT_EQ(rig.In(rig.fall), c.falls) << c.verticalSpeed << (c.onGround ? " on ground" : " in the air");
        // The old player is destroyed and a frame is run before the next case builds its own, so
        // two rigs do not act in the same world.
        Destroy(rig.object);
        StepPhysics();
    }
}

TEST_F(ClimbGraphTest, AShortDropLandsInTheWalkWithoutALandingEvent) {
    ClimbRig rig;
    Record(rig);
    StepPhysics();
    // At -9 the drop stays above the -10 limit, so the walk itself meets the ground and the fall
    // state, which leads to the landing event, is never entered.
    Drop(rig, -9.0f);
    StepPhysics(5);
    rig.Land(ground);
    StepPhysics(5);
    EXPECT_TRUE(rig.In(rig.normal));
    EXPECT_TRUE(log.empty());
}

TEST_F(ClimbGraphTest, AFallRaisesItsGroundEventPerContactAndTheLandingOnceBeforeItIsLeft) {
    ClimbRig rig;
    Record(rig);
    StepPhysics();
    Drop(rig, -12.0f);
    rig.motor->BaseVelocity.x = 4.0f;
    StepPhysics();
    ASSERT_TRUE(rig.In(rig.fall));
    EXPECT_TRUE(rig.animator->GetBool("IsFallingFast"));
    EXPECT_EQ(rig.motor->BaseVelocity.x, 0.0f);  // from here on straight down

    // Two physics steps report ground before the next frame's test.
    rig.Land(ground);
    // A single frame of 0.04 s holds two physics steps of 0.02 s but only one transition test.
    // That is why the log below has two ground contacts and one landing.
    Frames(1, 2 * kStep);
    EXPECT_TRUE(rig.In(rig.normal));
    EXPECT_TRUE(rig.fall->HitGround);
    EXPECT_TRUE(rig.animator->GetBool("Grounded"));
    EXPECT_FALSE(rig.animator->GetBool("IsFallingFast"));
    // The landing comes before "fall out": its listeners run while the fall is still the current
    // state.
    EXPECT_EQ(log,
              (std::vector<std::string>{"fall enter", "fall in", "fall ground", "fall ground", "landing", "fall out"}));
    StepPhysics(10);
    EXPECT_EQ(Count("landing"), 1);

    // The next fall starts without the old contact.
    rig.Lift();
    Drop(rig, -12.0f);
    StepPhysics();
    ASSERT_TRUE(rig.In(rig.fall));
    EXPECT_FALSE(rig.fall->HitGround);
    StepPhysics(3);
    EXPECT_TRUE(rig.In(rig.fall));
}

TEST_F(ClimbGraphTest, AJumpOffThatLandsRaisesOneLandingAndNoFallEvents) {
    ClimbRig rig;
    Record(rig);
    BoxCollider* truss = MakeTruss();
    StepPhysics();
    StartClimb(rig, truss);
    rig.Fly();
    StepPhysics(10);
    rig.input().JumpDown = true;
    StepPhysics(2);
    ASSERT_TRUE(rig.In(rig.jump));
    EXPECT_EQ(Played("jump"), 1);
    // After 0.1 s the hop of 3 up, losing 30 a second, has just reached speed zero, far from the
    // speed that ends the jump.
    StepPhysics(5);
    EXPECT_TRUE(rig.In(rig.jump));

    rig.Land(ground);
    StepPhysics();
    EXPECT_TRUE(rig.In(rig.normal));
    StepPhysics(10);
    // The jump-off lands straight into the walk, so the graph raises the landing although the fall
    // state never ran.
    EXPECT_EQ(log, (std::vector<std::string>{"landing"}));
    EXPECT_EQ(Played("jump"), 1);
}

TEST_F(ClimbGraphTest, AJumpOffThatFallsTooFastGoesBackToWalkingInMidAirAndTheFallPaysOnLanding) {
    ClimbRig rig;
    Record(rig);
    BoxCollider* truss = MakeTruss();
    rig.normal->Gravity = Vec3::zero;  // the walking frame in mid-air changes nothing on its own
    StepPhysics();
    StartClimb(rig, truss);
    rig.Fly();
    StepPhysics(40);
    rig.input().JumpDown = true;
    StepPhysics(2);
    ASSERT_TRUE(rig.In(rig.jump));

    // 3 up, 30 down per second: past -11 after a little under half a second, never straight into the fall.
    std::vector<const BaseMovementKuboState*> visited;
    // Going from 3 to -11 at 30 a second takes 14 / 30 = 0.47 s, about 24 frames; 60 frames leave
    // ample room and bound a failing run.
    for (int i = 0; i < 60 && !rig.In(rig.fall); ++i) {
        StepPhysics();
        // Only changes of state are stored, so a state held for many frames appears once and the
        // list reads as a path.
        if (visited.empty() || visited.back() != rig.controller->currentState()) {
            visited.push_back(rig.controller->currentState());
        }
    }
    EXPECT_EQ(visited, (std::vector<const BaseMovementKuboState*>{rig.jump, rig.normal, rig.fall}));
    // The mid-air return to the walk raises no landing; that is left to the fall that follows.
    EXPECT_TRUE(log == (std::vector<std::string>{"fall enter", "fall in"}));

    rig.Land(ground);
    StepPhysics(3);
    EXPECT_TRUE(rig.In(rig.normal));
    EXPECT_EQ(Count("landing"), 1);
}

TEST_F(ClimbGraphTest, TheTrussCheckNeedsASideHitOnABoxOfTheTrussLayerPushedHeadOn) {
    struct Case {
        const char* name;
        Vector3 normal;
        float stickZ;
        int layer;
        bool box;
        bool climbs;
    };
    const Vector3 back = Vec3::back;
    // The normal is flattened before the angle is measured, so a tilted face still counts as head-on.
    const Vector3 tilted = Vec3::Normalize(Vector3(0, 0.45f, -1));
    // A wall normal points back at the player, hence the minus sign: at 29 degrees it is about
    // (-0.48, 0, -0.87). The pair at 29 and 31 encloses the angle limit from both sides.
    const Vector3 at29 = -Quat::Rotate(Quat::Euler(0, 29, 0), Vec3::forward);
    const Vector3 at31 = -Quat::Rotate(Quat::Euler(0, 31, 0), Vec3::forward);
    for (const Case& c : {Case{"head-on", back, 1, ClimbRig::kTrussLayer, true, true},
                          Case{"tilted face", tilted, 1, ClimbRig::kTrussLayer, true, true},
                          Case{"29 degrees", at29, 1, ClimbRig::kTrussLayer, true, true},
                          Case{"31 degrees", at31, 1, ClimbRig::kTrussLayer, true, false},
                          Case{"floor", Vector3(0, 1, 0), 1, ClimbRig::kTrussLayer, true, false},
                          Case{"stick 0.1", back, 0.1f, ClimbRig::kTrussLayer, true, true},
                          Case{"stick 0.09", back, 0.09f, ClimbRig::kTrussLayer, true, false},
                          Case{"other layer", back, 1, 0, true, false},
                          Case{"not a box", back, 1, ClimbRig::kTrussLayer, false, false}}) {
        ClimbRig rig;
        GameObject* target = GameObject::Create("Target");
        target->SetLayer(c.layer);
        // The casts give both branches the common type Collider*, which the conditional operator
        // needs for two unrelated pointer types.
        Collider* collider = c.box ? static_cast<Collider*>(target->AddComponent<BoxCollider>())
                                   : static_cast<Collider*>(target->AddComponent<SphereCollider>());
        rig.Stand();
        StepPhysics();
        // The sideways 0.3 shows that the forward part of the stick is judged alone: with 0.09
        // forward the whole stick is still longer than 0.3, yet no climb starts.
        rig.input().moveInputVector = Vector3(0.3f, 0, c.stickZ);
        rig.Hit(collider, c.normal);
        StepPhysics();
        EXPECT_EQ(rig.In(rig.climb), c.climbs) << c.name;
        // Where no climb is expected, the refused collider must not be remembered as the current
        // truss either.
        EXPECT_EQ(rig.climb->CurrentTruss() == collider, c.climbs) << c.name;
        Destroy(rig.object);
        Destroy(target);
        StepPhysics();
    }
}

TEST_F(ClimbGraphTest, TheLastHitOfAStepDecidesAndAFloorHitCancelsTheClimb) {
    ClimbRig rig;
    BoxCollider* truss = MakeTruss();
    rig.Stand();
    StepPhysics();
    rig.input().moveInputVector = Vector3(0, 0, 1);
    // Each hit is judged in the order it was added, and a later one overwrites the verdict of an
    // earlier one. Here the floor comes last, below the truss does.
    rig.Hit(truss, Vec3::back);
    rig.Hit(ground, Vec3::up);
    StepPhysics(3);
    EXPECT_TRUE(rig.In(rig.normal));

    rig.Hit(ground, Vec3::up);
    rig.Hit(truss, Vec3::back);
    StepPhysics();
    EXPECT_TRUE(rig.In(rig.climb));
}

TEST_F(ClimbGraphTest, AFastFallBeatsTheClimbAndItsTrussIsNotClimbedAfterTheLanding) {
    ClimbRig rig;
    Record(rig);
    BoxCollider* truss = MakeTruss();
    StepPhysics();
    Drop(rig, -15.0f);
    rig.input().moveInputVector = Vector3(0, 0, 1);
    // Both transitions are open in the same frame: the speed is past -10 and the truss is hit
    // head-on.
    rig.Hit(truss, Vec3::back);
    StepPhysics();
    ASSERT_TRUE(rig.In(rig.fall));
    EXPECT_FALSE(rig.graph->canClimb());

    rig.Land(ground);
    StepPhysics();
    ASSERT_TRUE(rig.In(rig.normal));
    // The stick is still forward here, so a verdict kept from before the fall would start a climb
    // in these frames.
    StepPhysics(5);
    EXPECT_TRUE(rig.In(rig.normal));
    EXPECT_EQ(Count("landing"), 1);
}

TEST_F(ClimbGraphTest, TheClimbTestIsOneShot) {
    ClimbRig rig;
    BoxCollider* truss = MakeTruss();
    rig.Stand();
    StepPhysics();
    rig.input().moveInputVector = Vector3(0, 0, 1);
    // Calling the check directly, with no step in between, keeps the graph from spending the flag
    // first. CanClimb() clears it as it reads it, so the second call is false; canClimb(), used in
    // the test above, reads it for inspection.
    rig.graph->CheckTruss(truss, Vec3::back, Vec3::zero);
    EXPECT_TRUE(rig.graph->CanClimb());
    EXPECT_FALSE(rig.graph->CanClimb());
}
