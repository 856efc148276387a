/*
 * Runs a bot that strolls, walks to the foot of a slide and slides down it. The SlideLoop
 * coroutine picks the next move through SetMoveTo or StartSlide and then waits, while Update moves
 * m_pos and clears m_isMovingTo or m_isSliding at the goal. Those two flags are how the coroutine
 * learns that a move has ended.
 */
#include "game/AI/SlideAI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/Slide/FloatieSwapper.h"
#include "game/Slide/SlideData.h"

#include <cmath>

void SlideAI::Awake() {
    // No wing holder on a slide bot, and its position comes from the map set-up.
    if (m_slideData) {
        m_waypoints = m_slideData->m_waypoints;
        m_slideDir = m_slideData->GetSlideDirection();
    }
}

void SlideAI::InitBot() {
    // The old loop has to end first, or two loops would steer the same flags and velocity.
    StopAllCoroutines();
    StartCoroutine(SlideLoop());
    SetAnimBool("Grounded", true);
    SetAnimBool("IsSliding", false);
    SetAnimFloat("VerticalSpeed", 0.0f);
}

void SlideAI::ResetBot() {
    // A bot placed mid-slide starts on foot: floatie put away, no slide speed carried onto the ground.
    if (m_isSliding) {
        SetFloatieSeated(false);
    }
    m_isSliding = false;
    m_isMovingTo = false;
    m_currentWaypoint = -1;
    SetMoveDir(Vec3::zero, 0.0f);
    InitBot();
}

void SlideAI::SetMoveTo(const Vector3& pos, bool ignoreY) {
    m_currentDes = pos;
    m_isMovingTo = true;
    Vector3 difference = pos - m_pos;
    if (ignoreY) {
        difference.y = 0.0f;
    }
    SetMoveDir(difference, m_moveSpeed);
    // The facing stays flat whatever ignoreY says, so the bot does not tilt toward a higher or
    // lower goal.
    m_rotDir = Vector3(pos.x - m_pos.x, 0.0f, pos.z - m_pos.z);
}

int SlideAI::PickWaypoint(int previous) const {
    const int count = static_cast<int>(m_waypoints.size());
    if (count == 0) {
        return -1;
    }
    // To leave out previous, the draw covers one index fewer and results from previous upward move
    // up by one: with 4 waypoints and previous 1, the draws 0, 1, 2 become 0, 2, 3. A single
    // waypoint may repeat, as there is no other.
    const bool exclude = previous >= 0 && previous < count && count > 1;
    const int pick = Random::Range(0, exclude ? count - 1 : count);
    return exclude && pick >= previous ? pick + 1 : pick;
}

void SlideAI::Update() {
    const float dt = Time::deltaTime();
    if (m_isSliding) {
        const Vector3 v = m_currentVelocity;
        m_pos += v * dt;
        // Speed is gained along the direction of travel, so the path stays straight: with
        // m_gravity 20 the slide starts at 20 and reaches 40 after one second.
        m_currentVelocity = v + Vec3::Normalize(v) * m_gravity * dt;
        // m_currentDes still holds the foot of the slope from the walk before the slide, so its y
        // gives the landing height. StartSlide must leave it alone.
        if (m_pos.y < m_currentDes.y + kArrivalDistance) {
            Land();
            return;
        }
    } else if (m_isMovingTo) {
        WalkStep(dt);
    } else {
        m_pos += m_currentVelocity * dt;
    }
    TurnTowardRotDir(dt, m_turnSpeed);
    transform().SetPosition(m_pos);
}

void SlideAI::WalkStep(float dt) {
    const Vector2 left(m_currentDes.x - m_pos.x, m_currentDes.z - m_pos.z);
    const Vector3 step = m_currentVelocity * dt;
    const float distance = Vec2::Magnitude(left);
    // A long frame or a fast bot must not step over the arrival circle and walk away for ever.
    if (step.x * step.x + step.z * step.z >= distance * distance) {
        m_pos = Vector3(m_currentDes.x, m_pos.y + step.y, m_currentDes.z);
    } else {
        m_pos += step;
    }
    // Measured again after the move: a bot just set onto the goal is at distance 0 and arrives in
    // this same frame.
    if (Vec2::Magnitude(Vector2(m_currentDes.x - m_pos.x, m_currentDes.z - m_pos.z)) < kArrivalDistance) {
        m_isMovingTo = false;
        m_isSliding = false;
    }
}

void SlideAI::Land() {
    const Vector3 u = Vec3::Normalize(m_currentVelocity);
    const float e = std::abs(m_pos.y - m_currentDes.y - kArrivalDistance);
    // Carried on along the path by the depth the last step went below the landing height.
    if (std::abs(u.y) > Vec3::kNormalizeEpsilon) {
        // With u (0.8, -0.6, 0) and e 0.3, x moves on by 0.4.
        m_pos.x += -u.x * e / u.y;
        m_pos.z += -u.z * e / u.y;
    }
    m_pos.y = kGroundHeight;
    m_isMovingTo = false;
    // Clearing this lets SlideLoop go on, which puts the floatie away.
    m_isSliding = false;
}

void SlideAI::SetFloatieSeated(bool seated) {
    if (m_swapper) {
        m_swapper->SetFloatiePos(seated);
    }
}

Routine SlideAI::WalkLeg(int waypoint) {
    m_currentWaypoint = waypoint;
    const Vector3 r = Random::insideUnitSphere();
    // The goal lies up to 2 units beside the waypoint; the random y is dropped to keep the
    // waypoint's height.
    SetMoveTo(SlideData::PositionOf(m_waypoints[static_cast<size_t>(waypoint)]) + Vector3(2.0f * r.x, 0.0f, 2.0f * r.z),
              true);
    while (m_isMovingTo) {
        co_await NextFrame;
    }
    SetMoveDir(Vec3::zero, 0.0f);
    co_await WaitForSeconds(static_cast<float>(Random::Range(1, 4)));
}

// Needs m_slideData, which SlideLoop checks beforehand. The first Teleport matters for the second:
// it puts m_pos at the top, and the closest point on the slide is then looked up from there.
void SlideAI::StartSlide() {
    m_currentWaypoint = -1;
    const Vector3 top = SlideData::PositionOf(m_slideData->m_slideStart);
    Teleport(top + Vec3::up * kSlideStartLift);
    m_rotDir = Vector3(m_slideDir.x, 0.0f, m_slideDir.z);
    SetPetsRotating(true);
    SetFloatieSeated(true);
    SetAnimBool("IsSliding", true);
    Teleport(m_slideData->GetClosestPointOnSlide(m_pos) + Vec3::up * kSlideStartLift);
    m_isSliding = true;
    // The starting speed must not be 0, because Update adds speed along the current velocity and a
    // still bot has no direction to gain it in.
    SetMoveDir(m_slideDir, m_gravity);
}

Routine SlideAI::SlideLoop() {
    SetPetsRotating(false);
    co_await WaitForSeconds(Random::Range(1.0f, 3.0f));
    while (true) {
        // Forgotten between series, so the first leg may go to the waypoint the last series ended
        // on.
        int previous = -1;
        for (int leg = 0; leg < kLegsPerSeries && !m_waypoints.empty(); ++leg) {
            previous = PickWaypoint(previous);
            co_await WalkLeg(previous);
        }
        // Without waypoints as well, the wait in this branch is the only one in the loop; dropping
        // it would spin for ever inside one frame.
        if (!m_slideData) {
            // Nowhere to slide: keep strolling.
            co_await NextFrame;
            continue;
        }
        m_currentWaypoint = -1;
        SetMoveTo(SlideData::PositionOf(m_slideData->m_climbStart), true);
        while (m_isMovingTo) {
            co_await NextFrame;
        }
        StartSlide();
        while (m_isSliding) {
            co_await NextFrame;
        }
        // Undoes the seat, animation and pet changes made by StartSlide before the next stroll
        // begins.
        SetFloatieSeated(false);
        SetAnimBool("IsSliding", false);
        SetPetsRotating(false);
    }
}
