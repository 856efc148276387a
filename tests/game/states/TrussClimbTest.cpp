/*
 * Drives the truss climbing state through simulated physics steps and checks height, state,
 * animator values, notices and the recorded motor calls. StartClimb leaves the stick fully pushed,
 * so a test that needs another push sets moveInputVector after it. Input is read by one step's
 * frame and used by the next step, which is why many checks wait two steps after a change. A step
 * lasts 0.02 s and the rig climbs at 10 units per second unless told otherwise, so a full push
 * gains 0.2 per step. Tests that look at motor calls clear the call list first, so that only the
 * calls under test remain.
 */
#include "engine/core/Debug.h"
#include "tests/game/states/ClimbRig.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

class TrussClimbTest : public ClimbFixture {
protected:
    // Adds inactive trail objects to the climb state and returns them in the same order, so the
    // index reported by currentLightningTrails() also picks the matching pointer here.
    std::vector<GameObject*> MakeTrails(ClimbRig& rig, int count) {
        std::vector<GameObject*> trails;
        for (int i = 0; i < count; ++i) {
            GameObject* trail = GameObject::Create("Trail" + std::to_string(i));
            trail->SetActive(false);
            rig.climb->m_lightningTrails.emplace_back(trail);
            trails.push_back(trail);
        }
        return trails;
    }
    static float Height(const ClimbRig& rig) { return rig.motor->TransientPosition.y; }
};

}  // namespace

TEST_F(TrussClimbTest, TheStickMovesTheAvatarStraightUpOrDownAtTheClimbSpeedAndAnIdleStickHangs) {
    ClimbRig rig;
    BoxCollider* truss = MakeTruss(Vector3(0, 50, 1), Vector3(1, 100, 1));
    rig.climb->m_climbSpeed = 7.5f;
    StartClimb(rig, truss);
    StepPhysics();

    struct Case {
        Vector3 stick;
        // Expected height gained in one 0.02 s step: at speed 7.5 a full push gives 7.5 * 0.02 =
        // 0.15, and a stick value of 0.5 gives 0.075.
        float perStep;
    };
    // Sideways push is ignored: only the stick's forward value climbs, whatever the camera does.
    rig.input().ExternalPlanarDirection = Vector3(1, 0, 0);
    for (const Case& c : {Case{Vector3(0, 0, 1), 0.15f}, Case{Vector3(0.8f, 0, 0.5f), 0.075f},
                          Case{Vector3(0, 0, -1), -0.15f}, Case{Vector3(1, 0, 0), 0.0f}, Case{Vector3(0), 0.0f}}) {
        rig.input().moveInputVector = c.stick;
        StepPhysics();  // the frame reads the stick, the next step uses it
        const float before = Height(rig);
        // Averaging over four steps after the settling step keeps the previous case's push out of
        // the measurement.
        StepPhysics(4);
        EXPECT_NEAR((Height(rig) - before) / 4.0f, c.perStep, 1e-4f) << c.stick.x << "," << c.stick.z;
        EXPECT_FLOAT_EQ(rig.motor->BaseVelocity.x, 0.0f);
        // The animator gets units per second, not per step, so 0.15 / 0.02 must give back 7.5.
        EXPECT_NEAR(rig.animator->GetFloat("VerticalSpeed"), c.perStep / 0.02f, 1e-3f);
    }
    EXPECT_TRUE(rig.In(rig.climb));
    EXPECT_TRUE(rig.animator->GetBool("IsClimbing"));
}

TEST_F(TrussClimbTest, PushingUpOffTheFloorUngroundsTheMotorAndPullingBackAtTheFootLeaves) {
    ClimbRig rig;
    BoxCollider* truss = MakeTruss();
    StartClimb(rig, truss);
    rig.Stand();
    // Clearing here makes front() the first call of the coming step, so ungrounding has to precede
    // every other motor call in it.
    rig.motor->Calls.clear();
    StepPhysics();
    EXPECT_EQ(rig.motor->Calls.front(), "ForceUnground 0.1");

    // Pulling back while hanging climbs down; only standing on the floor makes it an exit.
    rig.Fly();
    rig.input().moveInputVector = Vector3(0, 0, -1);
    StepPhysics(3);
    EXPECT_TRUE(rig.In(rig.climb));
    // A pull this weak does not count as leaving. It is set while still flying and given two steps
    // to take effect, because the earlier full pull would end the climb as soon as the avatar
    // stood.
    rig.input().moveInputVector = Vector3(0, 0, -0.09f);
    StepPhysics(2);
    rig.Stand();
    StepPhysics(3);
    EXPECT_TRUE(rig.In(rig.climb));
    rig.input().moveInputVector = Vector3(0, 0, -0.5f);
    // The first step picks up the stronger pull and the second acts on it.
    StepPhysics(2);
    EXPECT_TRUE(rig.In(rig.normal));
    EXPECT_EQ(rig.climb->ladderState(), LadderState::LEAVING_BOTTOM);
    EXPECT_EQ(rig.motor->BaseVelocity, Vec3::zero);
    EXPECT_FALSE(rig.animator->GetBool("IsClimbing"));
}

TEST_F(TrussClimbTest, ClimbingPastTheTopPlacesTheAvatarOnItAndSendsItOn) {
    ClimbRig rig;
    // Centred at height 1 and 2 units tall, this truss has its top at 2, which gives the
    // trussHeight() of 2 and the landing height of 2.01 checked below.
    BoxCollider* truss = MakeTruss(Vector3(0, 1, 1), Vector3(1, 2, 1));
    GameObject* lightning = GameObject::Create("Lightning");
    lightning->SetActive(false);
    rig.climb->m_lightningParent = lightning;
    std::vector<std::string> order;
    // The listener looks at the motor and the tiredness at the moment of the event, so the order
    // inside the exit is tested and not just its final result.
    rig.climb->OnStateChanged().AddListener([&](bool entered) {
        order.push_back(entered ? "entered" : "left");
        if (!entered) {
            // Told after the placement and before tiredness is cleared.
            order.push_back(rig.motor->Calls.empty() ? "?" : rig.motor->Calls.back());
            order.push_back(rig.climb->isTired() ? "tired" : "rested");
        }
    });
    // A tenth of a second is five steps of full push, so the avatar is already tired when it
    // reaches the top. Without that, the listener could not tell whether tiredness is cleared
    // before or after the event.
    rig.climb->m_maxStamina = 0.1f;
    StartClimb(rig, truss);
    EXPECT_TRUE(lightning->activeSelf());
    EXPECT_FLOAT_EQ(rig.climb->trussHeight(), 2.0f);

    // Drops the calls made while starting, so the SetPosition seen by the listener comes from the
    // top exit.
    rig.motor->Calls.clear();
    // The bound leaves room for the tired crawl: five steps gain about 1 unit, and the remaining 1
    // at 0.3 * 0.02 = 0.006 per step takes about 167 more.
    for (int i = 0; i < 200 && rig.In(rig.climb); ++i) {
        StepPhysics();
    }
    ASSERT_TRUE(rig.In(rig.normal));
    EXPECT_EQ(rig.climb->ladderState(), LadderState::LEAVING_TOP);
    EXPECT_NEAR(rig.motor->TransientPosition.y, 2.01f, 1e-5f);
    EXPECT_NEAR(rig.motor->TransientPosition.z, 0.2f, 1e-5f);
    EXPECT_EQ(rig.motor->BaseVelocity, Vec3::forward);
    EXPECT_FALSE(lightning->activeSelf());
    EXPECT_EQ(order, (std::vector<std::string>{"entered", "left", "SetPosition", "tired"}));
    EXPECT_FALSE(rig.climb->isTired());
}

TEST_F(TrussClimbTest, AJumpPressHandsOverToTheJumpOffWithoutTheTopPlacementEvenAfterATopExit) {
    ClimbRig rig;
    BoxCollider* truss = MakeTruss(Vector3(0, 1, 1), Vector3(1, 2, 1));
    StartClimb(rig, truss);
    // The first climb is there to leave LEAVING_TOP behind in the state. The jump exit of the
    // second climb must not mistake that old value for a reason to place the avatar on top.
    for (int i = 0; i < 30 && rig.In(rig.climb); ++i) {
        StepPhysics();
    }
    ASSERT_TRUE(rig.In(rig.normal));
    ASSERT_EQ(rig.climb->ladderState(), LadderState::LEAVING_TOP);

    // Puts the avatar back at the foot, since the top exit left it above the truss.
    rig.motor->SetPosition(Vector3(0, 0, 0));
    StartClimb(rig, truss);
    StepPhysics(3);
    rig.motor->Calls.clear();
    rig.input().JumpDown = true;
    StepPhysics();  // the frame's update takes the press; the next frame's test acts on it
    // The press is consumed when it is read, although the state changes only one step later.
    EXPECT_FALSE(rig.input().JumpDown);
    EXPECT_TRUE(rig.In(rig.climb));
    // Even above the top, the jump test comes first.
    rig.motor->SetPosition(Vector3(0, 5, 0));
    // Removes the test's own SetPosition from the list, so an empty list afterwards proves that
    // the jump exit placed nothing.
    rig.motor->Calls.clear();
    StepPhysics();
    EXPECT_TRUE(rig.In(rig.jump));
    EXPECT_TRUE(rig.motor->Calls.empty());
    EXPECT_EQ(rig.motor->BaseVelocity, Vector3(0, 3, 0));
}

TEST_F(TrussClimbTest, SpeedBonusAndMapFactorCombineAndAZeroFactorIsRefused) {
    ClimbRig rig;
    const std::vector<GameObject*> trails = MakeTrails(rig, 3);

    struct Case {
        float base;
        float bonus;
        float factor;
        float speed;
        int trail;
    };
    // The speed is (base + bonus) * factor, for example (8 + 2) * 3 = 30. A sum of 8 is below the
    // first trail, 50 + 60 = 110 reaches trail 1, and the huge bonus stops at the last of the
    // three trails.
    for (const Case& c : {Case{12, 0, 1, 12, 0}, Case{8, 0, 1, 8, -1}, Case{8, 2, 3, 30, 0}, Case{50, 60, 1, 110, 1},
                          Case{10, 1e6f, 1, 1e6f + 10, 2}}) {
        rig.climb->SetCurrentGlobalMultiplier(c.factor);
        rig.climb->m_baseClimbSpeed = c.base;
        rig.climb->SetSpeed(c.bonus);
        EXPECT_FLOAT_EQ(rig.climb->m_climbSpeed, c.speed) << c.base << "+" << c.bonus;
        // The trail follows the speed before the map factor.
        EXPECT_EQ(rig.climb->currentLightningTrails(), c.trail);
        rig.climb->SetCurrentGlobalMultiplier(1);
    }

    rig.climb->m_baseClimbSpeed = 12;
    rig.climb->SetSpeed(0);
    // A new factor takes effect at once, without another SetSpeed call: 12 * 2 = 24.
    rig.climb->SetCurrentGlobalMultiplier(2);
    EXPECT_FLOAT_EQ(rig.climb->m_climbSpeed, 24);
    // A refused value must leave both the factor and the speed as they were. NaN needs its own
    // case because it compares false with everything, so a plain "factor <= 0" test would let it
    // through.
    for (float refused :
         {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        rig.climb->SetCurrentGlobalMultiplier(refused);
        EXPECT_FLOAT_EQ(rig.climb->currentGlobalMultiplier(), 2);
        EXPECT_FLOAT_EQ(rig.climb->m_climbSpeed, 24);
    }
    EXPECT_TRUE(Logged("climb speed factor 0 refused", LogLevel::Warning));
    // The new factor replaces the old one instead of multiplying with it, so going back to 1
    // restores 12.
    rig.climb->SetCurrentGlobalMultiplier(1);
    EXPECT_FLOAT_EQ(rig.climb->m_climbSpeed, 12);
}

TEST_F(TrussClimbTest, ASpeedChangeWhileClimbingAppliesFromTheNextPhysicsStep) {
    ClimbRig rig;
    StartClimb(rig, MakeTruss());
    StepPhysics(2);
    rig.climb->SetCurrentGlobalMultiplier(2);
    const float before = Height(rig);
    StepPhysics();
    // One step at the doubled speed is 10 * 2 * 0.02 = 0.4.
    EXPECT_NEAR(Height(rig) - before, 0.4f, 1e-5f);
}

TEST_F(TrussClimbTest, TrailsGoByDecadeAndSwitchOnlyTheOldAndTheNewTrail) {
    struct Case {
        float speed;
        int count;
        int expected;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Trail 0 covers 10 up to 100, trail 1 covers 100 up to 1000, and so on, limited to the last
    // trail present. Thus 1e6 gives 2 with three trails, 0 with one and -1 with none. Speeds below
    // 10 and NaN also give -1, meaning no trail.
    for (const Case& c : {Case{-5, 3, -1}, Case{0, 3, -1}, Case{0.5f, 3, -1}, Case{9.99f, 3, -1}, Case{10, 3, 0},
                          Case{99.99f, 3, 0}, Case{100, 3, 1}, Case{1e6f, 3, 2}, Case{inf, 3, 2}, Case{nan, 3, -1},
                          Case{1e6f, 1, 0}, Case{50, 0, -1}, Case{1e6f, 0, -1}}) {
        // Each case gets its own rig, so no trail chosen by an earlier case can affect which ones
        // are switched.
        ClimbRig rig;
        const std::vector<GameObject*> trails = MakeTrails(rig, c.count);
        rig.climb->SetTrails(c.speed);
        EXPECT_EQ(rig.climb->currentLightningTrails(), c.expected) << c.speed << " with " << c.count;
        for (int i = 0; i < c.count; ++i) {
            EXPECT_EQ(trails[static_cast<size_t>(i)]->activeSelf(), i == c.expected) << c.speed;
        }
        Destroy(rig.object);
        StepPhysics();
    }

    ClimbRig rig;
    const std::vector<GameObject*> trails = MakeTrails(rig, 3);
    // 150 selects trail 1, which makes it the old trail for the next call.
    rig.climb->SetTrails(150);
    trails[0]->SetActive(true);  // someone else's business: only the old and the new trail are touched
    rig.climb->SetTrails(20);
    EXPECT_TRUE(trails[0]->activeSelf());
    EXPECT_FALSE(trails[1]->activeSelf());
    // Dropping below 10 switches the old trail off and has no new one to switch on.
    rig.climb->SetTrails(5);
    EXPECT_FALSE(trails[0]->activeSelf());
    EXPECT_EQ(rig.climb->currentLightningTrails(), -1);
}

TEST_F(TrussClimbTest, StaminaRunsOutAfterTheMaximumAndFiveSecondsOfRestEndTheTiredness) {
    ClimbRig rig;
    // Ten seconds at speed 10 cover about 100 units, so the tall truss keeps the top exit from
    // ending the climb first.
    BoxCollider* truss = MakeTruss(Vector3(0, 500, 1), Vector3(1, 1000, 1));
    std::vector<std::string> events;
    // Recording how many notices exist when the event fires shows which of the two comes first.
    rig.climb->OnTired().AddListener([&] { events.push_back("tired:" + std::to_string(Notices().size())); });
    StartClimb(rig, truss);

    // Ten seconds are 500 steps. The checks at 498 and 502 enclose that limit without depending on
    // the exact step.
    StepPhysics(498);
    EXPECT_FALSE(rig.climb->isTired());
    StepPhysics(4);  // ten seconds of full push have passed
    ASSERT_TRUE(rig.climb->isTired());
    // The stamina popup hears of it before the notice is up.
    EXPECT_EQ(events, (std::vector<std::string>{"tired:0"}));
    EXPECT_EQ(Notices(), (std::vector<std::string>{"You need to rest for 5 seconds!"}));

    // Tired, the avatar crawls at 0.3 of the stick's push, whatever its speed.
    const float before = Height(rig);
    StepPhysics(10);
    // Ten tired steps last 0.2 s, so a full push gains 0.3 * 0.2 = 0.06 instead of the usual 2.
    EXPECT_NEAR(Height(rig) - before, 0.3f * 0.2f, 1e-4f);

    // Four seconds of rest, a push up, then the rest starts over.
    rig.input().moveInputVector = Vector3(0);
    StepPhysics(200);
    rig.input().moveInputVector = Vector3(0, 0, 0.5f);
    StepPhysics(2);
    // Any earned rest is lost on a push up: the 200 idle steps brought 4 s, and the half push sets
    // the timer back to zero.
    EXPECT_FLOAT_EQ(rig.climb->currentTiredTime(), 0.0f);
    rig.input().moveInputVector = Vector3(0, 0, -0.5f);  // climbing down counts as rest
    // 245 steps are 4.9 s, just short of the five needed, and the ten after them pass the limit.
    StepPhysics(245);
    EXPECT_TRUE(rig.climb->isTired());
    StepPhysics(10);
    EXPECT_FALSE(rig.climb->isTired());
    EXPECT_EQ(Notices(), (std::vector<std::string>{"You need to rest for 5 seconds!", "You feel rested!"}));
    // Recovering raises a notice but does not fire OnTired again.
    EXPECT_EQ(events.size(), 1u);
    EXPECT_TRUE(rig.In(rig.climb));
}

TEST_F(TrussClimbTest, ClimbingDownGivesStaminaBackAndEveryClimbStartsRested) {
    ClimbRig rig;
    BoxCollider* truss = MakeTruss(Vector3(0, 500, 1), Vector3(1, 1000, 1));
    rig.climb->m_maxStamina = 1.0f;
    StartClimb(rig, truss);
    StepPhysics(30);
    rig.input().moveInputVector = Vector3(0, 0, -1);
    // The counter holds used time, so going down lowers it: 30 steps up use about 0.6 s, and 21
    // down give about 0.4 s back.
    StepPhysics(21);
    EXPECT_FALSE(rig.climb->isTired());
    EXPECT_LT(rig.climb->currentStamina(), 0.3f);
    rig.input().moveInputVector = Vector3(0, 0, 1);
    // About 0.2 s is already used, so 1.2 s more passes the maximum of 1 s.
    StepPhysics(60);
    ASSERT_TRUE(rig.climb->isTired());

    // Leaving the truss ends tiredness silently.
    rig.input().JumpDown = true;
    StepPhysics(2);
    ASSERT_TRUE(rig.In(rig.jump));
    EXPECT_FALSE(rig.climb->isTired());
    // No "You feel rested!" follows, unlike after a full rest on the truss.
    EXPECT_EQ(Notices(), (std::vector<std::string>{"You need to rest for 5 seconds!"}));
}

TEST_F(TrussClimbTest, AutoClimbTurnsAnIdleStickIntoAFullPushThatUsesStamina) {
    ClimbRig rig;
    BoxCollider* truss = MakeTruss(Vector3(0, 500, 1), Vector3(1, 1000, 1));
    rig.climb->SetAuto(true);
    StartClimb(rig, truss);
    rig.input().moveInputVector = Vector3(0);
    StepPhysics(2);
    const float before = Height(rig);
    StepPhysics(5);
    EXPECT_NEAR(Height(rig) - before, 1.0f, 1e-4f);
    // The automatic push costs stamina from its first step: 2 + 5 steps of 0.02 s make 0.14 s.
    EXPECT_NEAR(rig.climb->currentStamina(), 7 * 0.02f, 1e-4f);

    rig.climb->SetAuto(false);
    // Lets the last automatic push run out before the height is taken as the resting value.
    StepPhysics(2);
    const float still = Height(rig);
    StepPhysics(5);
    EXPECT_FLOAT_EQ(Height(rig), still);
}

TEST_F(TrussClimbTest, UnlimitedStaminaEndsTirednessAndCountsItsTwoHundredSecondsOnlyWhileClimbing) {
    ClimbRig rig;
    BoxCollider* truss = MakeTruss(Vector3(0, 5000, 1), Vector3(1, 10000, 1));
    rig.climb->m_maxStamina = 1.0f;
    StartClimb(rig, truss);
    StepPhysics(60);
    ASSERT_TRUE(rig.climb->isTired());

    rig.climb->SetUnlimitedStamina();
    EXPECT_FALSE(rig.climb->isTired());
    EXPECT_EQ(Notices(), (std::vector<std::string>{"You need to rest for 5 seconds!", "You feel rested!"}));
    StepPhysics(50 * 100);  // 100 s of climbing, a hundred times the stamina
    EXPECT_FALSE(rig.climb->isTired());
    EXPECT_NEAR(rig.climb->currentTimeLimit(), 100.0f, 0.2f);

    // Walking does not use up the spell, and it carries over to the next climb.
    rig.input().JumpDown = true;
    StepPhysics(2);
    rig.Stand();
    // These 60 steps last 1.2 s, well over the 0.2 tolerance below, so time counted while walking
    // would show.
    StepPhysics(60);
    ASSERT_TRUE(rig.In(rig.normal));
    EXPECT_NEAR(rig.climb->currentTimeLimit(), 100.0f, 0.2f);
    StartClimb(rig, truss);
    // The second 100 s complete the 200, and five extra steps carry the climb just past the end.
    StepPhysics(50 * 100 + 5);
    EXPECT_FALSE(rig.climb->unlimitedStamina());
    EXPECT_FALSE(rig.climb->isTired());
    // Comparing with this count leaves open what other notices the spell has caused and checks
    // just the one for tiredness.
    const size_t noticesWhenItRanOut = Notices().size();
    StepPhysics(60);  // counting starts again and tires within a second, with the usual notice
    EXPECT_TRUE(rig.climb->isTired());
    EXPECT_EQ(Notices().size(), noticesWhenItRanOut + 1);
    EXPECT_EQ(Notices().back(), "You need to rest for 5 seconds!");
}

TEST_F(TrussClimbTest, ASlowClimbIsAllowedWithANoticeAndAClimbWithoutATrussEndsAtOnce) {
    ClimbRig rig;
    BoxCollider* truss = MakeTruss();
    rig.climb->m_climbSpeed = 0.05f;
    StartClimb(rig, truss);
    EXPECT_EQ(Notices(), (std::vector<std::string>{"You are too slow!"}));

    ClimbRig other;
    StepPhysics();
    // Switching directly, without StartClimb, enters the climb with no truss assigned. The state
    // is entered all the same and gives up in its next step.
    other.controller->SwitchToState(other.climb);
    ASSERT_TRUE(other.In(other.climb));
    other.motor->Calls.clear();
    StepPhysics();
    EXPECT_TRUE(other.In(other.normal));
    // With no truss there is nothing to be placed on, so the motor must not be touched on the way
    // out.
    EXPECT_TRUE(other.motor->Calls.empty());
}
