#pragma once
// The slide bot: strolls between the slide scene's waypoints, walks to the foot of the slope, then slides down
// the giant slide on its floatie, over and over.

#include "engine/core/Routine.h"
#include "game/AI/SimpleAIScript.h"

#include <vector>

class FloatieSwapper;
class SlideData;
class Transform;

class SlideAI : public SimpleAIScript {
public:
    static constexpr int kLegsPerSeries = 5;
    // How close, across the ground, counts as arrived.
    static constexpr float kArrivalDistance = 0.1f;
    static constexpr float kSlideStartLift = 0.2f;

    void Awake() override;
    void InitBot() override;
    void ResetBot() override;
    void Update() override;

    void SetMoveTo(const Vector3& pos, bool ignoreY);
    // The waypoint a series' next leg walks to: any but `previous` (-1: any); -1 without waypoints.
    int PickWaypoint(int previous) const;

    // Scene values.
    Ref<SlideData> m_slideData;
    Ref<FloatieSwapper> m_swapper;

    std::vector<Ref<Transform>> m_waypoints;
    bool m_isMovingTo = false;
    Vector3 m_currentDes{0.0f};
    Vector3 m_slideDir{0.0f};
    bool m_isSliding = false;
    // The waypoint the current leg walks to; -1 when walking elsewhere.
    int m_currentWaypoint = -1;

private:
    Routine SlideLoop();
    // One leg of a series: to a point near the waypoint, then a pause of 1, 2 or 3 seconds.
    Routine WalkLeg(int waypoint);
    void StartSlide();
    // Moves the bot along its horizontal walk, never past the destination.
    void WalkStep(float dt);
    void Land();
    void SetFloatieSeated(bool seated);
};
