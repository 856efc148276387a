/*
 * Drives the slide-mode character through its whole round: walking, climbing with stamina, leaving
 * at the top or foot, sliding down and landing. Most tests build a SlideRig, raise StartClimb or
 * StartSlide on the graph, and advance physics so that the graph can switch state. They often
 * overwrite the motor's position to jump straight to the interesting spot. The remaining checks
 * cover the marker geometry, the trigger volumes, the slide button and the choice of speed trail.
 * Timing matters throughout, because a request or a stick value takes effect on a later step, not
 * at once.
 */
#include "engine/physics/BoxCollider.h"
#include "game/Slide/SlideButton.h"
#include "game/Slide/StartClimbTrigger.h"
#include "game/Slide/StartSlideTrigger.h"
#include "game/States/SpeedTrails.h"
#include "tests/game/slide/SlideRig.h"
#include "utilities/UI/ButtonEffectLogic.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

class SlideTest : public ClimbFixture {
protected:
    // Walking into the start-climb volume facing -X, then one frame for the graph to take the request.
    void StartClimb(SlideRig& rig) {
        StepPhysics();
        rig.graph->StartClimb = true;
        StepPhysics();
        // A failed ASSERT returns from this helper only; the calling test carries on.
        ASSERT_TRUE(rig.In(rig.climb));
    }
    // Frames of dt until the character walks again; false when it is still sliding after the time given.
    bool SlideUntilLanded(SlideRig& rig, double dt, double seconds) {
        // Gives up after about seconds / dt frames, so a slide that never lands fails the test
        // instead of hanging it.
        for (double t = 0.0; t < seconds; t += dt) {
            Frames(1, dt);
            if (rig.In(rig.normal)) {
                return true;
            }
        }
        return false;
    }
};

}  // namespace

TEST_F(SlideTest, MarkersGiveUnitDirectionsAndTheNearestPointOfTheSlideClampedToItsEnds) {
    SlideRig rig;
    EXPECT_NEAR(rig.data->GetClimbDirection().x, -0.8660254f, 1e-5f);
    EXPECT_NEAR(rig.data->GetClimbDirection().y, 0.5f, 1e-5f);
    EXPECT_NEAR(Vec3::Magnitude(rig.data->GetSlideDirection()), 1.0f, 1e-5f);
    struct Case {
        Vector3 from;
        Vector3 nearest;
    };
    // The first point lies before the start and the second beyond the end, so both clamp to a
    // marker. The third projects to the middle: (20, -5, 5) dot (40, -10, 0) is 850, and 850 /
    // 1700 = 0.5, which gives (0, 5, 4).
    for (const Case& c : {Case{Vector3(-30, 20, 4), Vector3(-20, 10, 4)}, Case{Vector3(40, -5, 4), Vector3(20, 0, 4)},
                          Case{Vector3(0, 5, 9), Vector3(0, 5, 4)}}) {
        const Vector3 nearest = rig.data->GetClosestPointOnSlide(c.from);
        EXPECT_NEAR(Vec3::Distance(nearest, c.nearest), 0.0f, 1e-4f) << c.from.x;
    }
    // A slide of zero length has no direction to normalise. The result has to be a zero vector,
    // and the nearest point is the start marker.
    rig.data->m_slideEnd = rig.data->m_slideStart;  // coinciding markers
    EXPECT_EQ(rig.data->GetSlideDirection(), Vec3::zero);
    EXPECT_EQ(rig.data->GetClosestPointOnSlide(Vector3(3, 3, 3)), Vector3(-20, 10, 4));
}

TEST_F(SlideTest, TheStartClimbVolumeTakesPlayersFacingLessThan120DegreesFromWorldForward) {
    SlideRig rig;
    StepPhysics();
    GameObject* volume = GameObject::Create("ClimbVolume");
    auto* trigger = volume->AddComponent<StartClimbTrigger>();
    auto* playerCollider = rig.object->AddComponent<BoxCollider>();
    // The limit is strict: 119.9 degrees is accepted and 120 is not. The flag is cleared on every
    // pass so that an earlier success cannot carry over.
    for (float angle : {0.0f, 90.0f, 119.9f, 120.0f, 180.0f}) {
        rig.graph->StartClimb = false;
        rig.object->transform().SetRotation(Quat::Euler(0.0f, angle, 0.0f));
        trigger->OnTriggerEnter(playerCollider);
        EXPECT_EQ(rig.graph->StartClimb, angle < 120.0f) << angle;
    }
    rig.graph->StartClimb = false;
    // Facing forward was accepted above, so a refusal here can only come from the missing Player
    // tag. The slide volume has to ignore the same object.
    rig.object->transform().SetRotation(Quat::identity);
    rig.object->SetTag("Untagged");
    trigger->OnTriggerEnter(playerCollider);
    volume->AddComponent<StartSlideTrigger>()->OnTriggerEnter(playerCollider);
    EXPECT_FALSE(rig.graph->StartClimb);
    EXPECT_FALSE(rig.graph->StartSlide);
}

TEST_F(SlideTest, AClimbStartsAtTheStartPointFacingMinusXAndMovesAlongTheSlopeWithTheStick) {
    SlideRig rig;
    StartClimb(rig);
    EXPECT_NEAR(rig.position().y, 0.05f, 1e-5f);
    EXPECT_FALSE(rig.motor->groundSolving());
    EXPECT_NEAR(rig.motor->CharacterForward().x, -1.0f, 1e-4f);

    struct Case {
        float stick;
        bool autoClimb;
        float alongSlope;   // speed up the slope
        float staminaUsed;  // per second
    };
    // A stick of 0.05 falls in the dead zone and counts as 0. Auto climb moves at the full 5 with
    // the stick at rest, but a stick of -0.5 overrides it and moves down at 2.5. Stamina is used
    // in proportion to upward speed, so 0.5 costs 0.5 a second, or 0.01 in one step, and going
    // down costs nothing.
    for (const Case& c : {Case{0.0f, false, 0.0f, 0.0f}, Case{0.05f, false, 0.0f, 0.0f}, Case{0.0f, true, 5.0f, 1.0f},
                          Case{0.5f, false, 2.5f, 0.5f}, Case{-0.5f, true, -2.5f, 0.0f}}) {
        rig.climb->SetAuto(c.autoClimb);
        rig.input().moveInputVector = Vector3(0, 0, c.stick);
        StepPhysics();  // the climb reads the stick in the frame, the motor uses it from the next step
        // Puts the climber back between the foot and the top, so that neither end of the climb
        // interferes with the measured step.
        rig.motor->TransientPosition = Vector3(-5, 3, 0);
        const float stamina = rig.climb->currentStamina();
        StepPhysics();
        const Vector3 expected = rig.climb->m_climbDir * c.alongSlope;
        EXPECT_NEAR(Vec3::Distance(rig.motor->BaseVelocity, expected), 0.0f, 1e-4f) << c.stick << " " << c.autoClimb;
        EXPECT_NEAR(stamina - rig.climb->currentStamina(), c.staminaUsed * 0.02f, 1e-5f) << c.stick;
    }
    // Moving down the slope turns the climber to +X, upright.
    for (int i = 0; i < 20; ++i)
        StepPhysics();
    // The last case left the stick at -0.5, so the 20 steps go down: 20 * 0.02 * 2.5 = 1 along the
    // slope, or 0.5 in height. From a height of 3 that stays clear of the foot.
    EXPECT_NEAR(rig.motor->CharacterForward().x, 1.0f, 1e-3f);
    EXPECT_NEAR(rig.motor->CharacterUp().y, 1.0f, 1e-4f);
}

TEST_F(SlideTest, ExhaustedStaminaTiresOnceAndCrawlsUntilTheClimbEndsAndUnlimitedStaminaLiftsIt) {
    SlideRig rig;
    int tired = 0;
    rig.climb->OnTired().AddListener([&] { ++tired; });
    StartClimb(rig);
    rig.input().moveInputVector = Vector3(0, 0, 1);
    rig.climb->m_topPos = 1000.0f;  // a slope too long to finish
    // 110 steps are 2.2 seconds, longer than the 2 seconds of stamina. The extra steps show that
    // the tired event does not repeat while the climber crawls.
    StepPhysics(110);
    EXPECT_EQ(tired, 1);
    EXPECT_TRUE(rig.climb->isTired());
    EXPECT_EQ(rig.bar->fillAmount(), 0.0f);
    EXPECT_NEAR(Vec3::Magnitude(rig.motor->BaseVelocity), SlideClimb::kTiredSpeed, 1e-5f);

    // The stick is still fully forward, so one step is enough to return to speed 5. It also takes
    // 0.02 from the new limit of 200.
    rig.climb->SetUnlimitedStamina();
    StepPhysics();
    EXPECT_FALSE(rig.climb->isTired());
    EXPECT_NEAR(Vec3::Magnitude(rig.motor->BaseVelocity), 5.0f, 1e-4f);
    EXPECT_EQ(rig.bar->fillAmount(), 0.0f);  // the bar waits until stamina is used again
    EXPECT_NEAR(rig.climb->currentTimeLimit(), 200.0f - 0.02f, 1e-3f);
}

TEST_F(SlideTest, TheClimbEndsAtTheTopOnThePlatformAndAtTheFootOnlyWhenPullingBack) {
    SlideRig rig;
    StartClimb(rig);
    rig.input().moveInputVector = Vector3(0, 0, -1);
    // Just above the foot with the stick pulled back, which together end the climb. Being low is
    // not enough, as the idle case below shows.
    rig.motor->TransientPosition = Vector3(-1, 0.01f, 0);
    StepPhysics(2);
    EXPECT_TRUE(rig.In(rig.normal));
    EXPECT_NEAR(rig.position().x, 2.0f, 0.2f);  // 3 along +X from where the pull-back took it
    EXPECT_EQ(rig.position().y, 0.02f);
    EXPECT_TRUE(rig.motor->groundSolving());

    rig.input().moveInputVector = Vector3(0);
    StartClimb(rig);
    rig.motor->TransientPosition = Vector3(-1, 0.01f, 0);
    StepPhysics(3);
    EXPECT_TRUE(rig.In(rig.climb)) << "idle at the foot stays on the slope";

    // Just over the top the climb ends without any stick input. The character is moved 2 further
    // along -X, from -17.4 to -19.4, and set 0.5 above the platform.
    rig.motor->TransientPosition = Vector3(-17.4f, SlideRig::kTop + 0.01f, 0);
    StepPhysics();
    EXPECT_TRUE(rig.In(rig.normal));
    EXPECT_NEAR(rig.position().x, -19.4f, 1e-3f);
    EXPECT_NEAR(rig.position().y, SlideRig::kTop + 0.5f, 1e-4f);
}

TEST_F(SlideTest, WithBothRequestsPendingAWalkClimbsFirstAndTheSlideWaitsForTheNextWalk) {
    SlideRig rig;
    StepPhysics();
    rig.graph->StartClimb = true;
    rig.graph->StartSlide = true;
    // Walking checks the climb request first. The slide request is not dropped; it stays set until
    // a later walk can serve it.
    StepPhysics();
    EXPECT_TRUE(rig.In(rig.climb));
    EXPECT_TRUE(rig.graph->StartSlide);
    // The same frame's climb test comes before the slide: at the top the climb is left first.
    rig.motor->TransientPosition = Vector3(-17.4f, SlideRig::kTop + 0.01f, 0);
    StepPhysics();
    EXPECT_TRUE(rig.In(rig.normal));
    // One step of walking separates the two states, and on it the waiting slide request is taken
    // and cleared.
    StepPhysics();
    EXPECT_TRUE(rig.In(rig.slide));
    EXPECT_FALSE(rig.graph->StartSlide);
}

TEST_F(SlideTest, TheSlideButtonShowsOnlyWhileClimbingAndAPressSlidesFromTheNearestPointOfTheSlide) {
    SlideRig rig;
    GameObject* holder;
    {
        // The scope lets Configure run before the button wakes, so the button has its climb state
        // and graph from the start.
        World::BuildScope scope;
        holder = UI::CreateObject("SlideButton");
        auto* button = holder->AddComponent<SlideButton>();
        button->Configure(rig.climb, rig.graph);
        // The clickable part is a child, so the test looks for it below the holder.
        UI::CreateObject("Face", &holder->transform())->AddComponent<ButtonEffectLogic>();
    }
    StepPhysics();
    EXPECT_FALSE(holder->activeSelf());
    StartClimb(rig);
    EXPECT_TRUE(holder->activeSelf());

    // At x = -8 the slope is about 4.62 high, so this point lies practically on it.
    rig.motor->TransientPosition = Vector3(-8, 4.6f, 0);
    holder->GetComponentInChildren<ButtonEffectLogic>()->onClick.Invoke();
    StepPhysics();
    EXPECT_TRUE(rig.In(rig.slide));
    EXPECT_FALSE(holder->activeSelf());
    // The nearest point is about (-7.44, 6.86, 4), and the slide starts 0.2 above it, not at the
    // top of the slide.
    const Vector3 onLine = rig.data->GetClosestPointOnSlide(Vector3(-8, 4.6f, 0));
    EXPECT_NEAR(Vec3::Distance(rig.position(), onLine + Vector3(0, 0.2f, 0)), 0.0f, 1e-4f);
    // The slide direction has an x of only about 0.97, so a forward x of 1 means the character
    // faces level instead of tilting with the slide.
    EXPECT_NEAR(rig.motor->CharacterForward().x, 1.0f, 1e-4f);
}

TEST_F(SlideTest, TheSlideSpeedsUpBy50ASecondAlongTheSlideAndLandsAtTheLandingHeightBeforeItsFalseEvent) {
    SlideRig rig;
    std::vector<float> heightsAtEvents;
    // Records the height at the moment of each event: the first when the slide begins, the second
    // when it ends.
    rig.slide->OnStateChanged().AddListener([&](bool) { heightsAtEvents.push_back(rig.position().y); });
    StepPhysics();
    rig.motor->TransientPosition = Vector3(-20, 10, 4);
    rig.graph->StartSlide = true;
    StepPhysics(51);  // the switch frame, then a second of steps
    // After one second at 50 a second squared the slider has covered about 25 of the 41.2 units,
    // so it must still be under way.
    ASSERT_TRUE(rig.In(rig.slide));
    EXPECT_NEAR(rig.slide->currentFallSpeed(), 50.0f, 1e-3f);
    EXPECT_NEAR(Vec3::Distance(rig.motor->BaseVelocity, rig.slide->m_slideDir * 50.0f), 0.0f, 1e-3f);

    ASSERT_TRUE(SlideUntilLanded(rig, kStep, 10.0));
    ASSERT_EQ(heightsAtEvents.size(), 2u);
    // Compared exactly, so the landing height has to be set before the event is raised, not on a
    // later step.
    EXPECT_EQ(heightsAtEvents[1], SlideRig::kLanding);
    EXPECT_EQ(rig.motor->BaseVelocity, Vec3::zero);
    EXPECT_TRUE(rig.motor->groundSolving());
}

// The landing window is 0.2 high; a slide this fast moves further than that in one physics step, and a coarse
// frame runs several steps before the next test.
TEST_F(SlideTest, ASlideAlwaysEndsAtTheLandingHeightWithCoarseAndFineFrames) {
    // Near the bottom the speed is about 64, so a step of 0.02 covers 1.28 units and drops about
    // 0.31, more than the window. A frame of 0.1 holds five such steps.
    struct Case {
        double frame;
        float landing;
    };
    // The last case lands above the slide's lower end, where the slider starts: it can only end at once.
    for (const Case& c : {Case{0.1, SlideRig::kLanding}, Case{1.0 / 240.0, SlideRig::kLanding}, Case{0.1, 5.0f}}) {
        SlideRig rig;
        StepPhysics();
        rig.slide->m_arrivePos.y = c.landing;
        // In the last case the nearest slide point is the lower end at height 0, and even 0.2
        // above that is below the landing height of 5.
        rig.motor->SetPosition(c.landing > 0.0f ? Vector3(30, -3, 4) : Vector3(-20, 10, 4), true);
        rig.graph->StartSlide = true;
        EXPECT_TRUE(SlideUntilLanded(rig, c.frame, 5.0)) << c.frame << " landing at " << c.landing;
        EXPECT_EQ(rig.position().y, c.landing);
        // Removes this player before the next rig creates its own, and the step after it lets the
        // destruction take effect.
        Destroy(rig.object);
        StepPhysics();
    }
}

TEST_F(SlideTest, ASlideRequestRaisedWhileSlidingIsServedWhenTheSlideEnds) {
    SlideRig rig;
    StepPhysics();
    rig.motor->SetPosition(Vector3(-20, 10, 4), true);
    rig.graph->StartSlide = true;
    StepPhysics();
    ASSERT_TRUE(rig.In(rig.slide));
    rig.graph->StartSlide = true;  // the slide volume touched again on the way down
    ASSERT_TRUE(SlideUntilLanded(rig, kStep, 5.0));
    // Copied before the next step, because the new slide moves the character to the point nearest
    // to where it landed.
    const Vector3 landedAt = rig.position();
    StepPhysics();
    // Sliding does not consume the second request. It stays set until the character walks again,
    // and that walk starts another slide.
    EXPECT_TRUE(rig.In(rig.slide));
    const Vector3 onLine = rig.data->GetClosestPointOnSlide(landedAt);
    EXPECT_NEAR(Vec3::Distance(rig.position(), onLine + Vector3(0, 0.2f, 0)), 0.0f, 1e-4f);
}

TEST_F(SlideTest, SpeedTrailsFollowTheDecadesOfTheClimbSpeed) {
    struct Case {
        float speed;
        size_t trails;
        int index;
    };
    // The index is the power of ten reached, less one: 10 gives 0 and 150 gives 1. With two trails
    // 1000 is capped at the last index, 1. Speeds below 10, including zero and negative ones, give
    // -1 for no trail.
    for (const Case& c : {Case{9.99f, 3, -1}, Case{10.0f, 3, 0}, Case{150.0f, 3, 1}, Case{1000.0f, 2, 1},
                          Case{0.0f, 3, -1}, Case{-5.0f, 3, -1}, Case{0.5f, 3, -1}}) {
        EXPECT_EQ(SpeedTrails::IndexFor(c.speed, c.trails), c.index) << c.speed;
    }
    SlideRig rig;
    std::vector<GameObject*> trails;
    for (int i = 0; i < 2; ++i) {
        trails.push_back(GameObject::Create("Trail" + std::to_string(i)));
        // Starts hidden, so a trail found active later was switched on by SetSpeed.
        trails.back()->SetActive(false);
        rig.climb->m_lightningTrails.emplace_back(trails.back());
    }
    rig.climb->m_baseClimbSpeed = 8.0f;
    // The given speed is added to the base: 8 + 7 = 15, which selects trail 0.
    rig.climb->SetSpeed(7.0f);
    EXPECT_FLOAT_EQ(rig.climb->m_climbSpeed, 15.0f);
    EXPECT_TRUE(trails[0]->activeSelf());
    // The climb speed is now above 200, so trail 1 takes over and trail 0 has to be switched off;
    // the two are not shown together.
    rig.climb->SetSpeed(200.0f);
    EXPECT_FALSE(trails[0]->activeSelf());
    EXPECT_TRUE(trails[1]->activeSelf());
}
