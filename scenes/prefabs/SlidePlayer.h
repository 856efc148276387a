#pragma once
// The slide player: the player rig with the slope climb, the slide and their state graph, the rig's avatar
// with body trails, the climb's lightning trails, and the floatie it carries and sits on.

#include "scenes/prefabs/PlayerRig.h"

#include <vector>

class FloatieSlideStateAddon;
class FloatieSwapper;
class GameObject;
class SlideBodyTrailAddon;
class SlideClimb;
class SlideData;
class SlideDown;
class SlideStateMachineInitializer;
class Transform;
class WingsContainer;

struct SlidePlayerSettings {
    // Drive, name, start and camera reference; its default states are replaced by this mode's.
    PlayerRigSettings rig;
    float baseClimbSpeed = 10.0f;
    float climbSpeed = 10.0f;
    // Seconds of full-stick climbing before the player is tired.
    float maxStamina = 20.0f;
    // Lightning trails, one per speed decade from 10 up.
    int lightningTrails = 3;
    // The scene's markers; the graph is left out without them.
    Transform* startClimb = nullptr;
    SlideData* slideData = nullptr;
};

// What Build made; the pointers are the object's components and children.
struct SlidePlayer {
    static constexpr const char* kFloatieName = "Floatie";
    static constexpr const char* kStandingAnchorName = "Floatie Standing Anchor";
    static constexpr const char* kSittingAnchorName = "Floatie Sitting Anchor";
    static constexpr const char* kSlideEffectName = "Slide Sparkles";

    static SlidePlayer Build(const SlidePlayerSettings& settings = {});

    PlayerRig rig;
    SlideClimb* climb = nullptr;
    SlideDown* slide = nullptr;
    SlideStateMachineInitializer* graph = nullptr;
    GameObject* lightningParent = nullptr;
    std::vector<GameObject*> lightningTrails;
    SlideBodyTrailAddon* bodyTrails = nullptr;
    WingsContainer* wings = nullptr;
    FloatieSwapper* floatie = nullptr;
    FloatieSlideStateAddon* floatiePose = nullptr;
};
