#pragma once
// The scenes' bots: the climb-and-jump bots around the tower and the slide bots on their waypoints, each with
// three pets, their wander and spawn areas, the spawner that places them, and the race bar that shows them.

#include "engine/math/Math.h"

#include <vector>

class AIPetSetter;
class BotSpawner;
class BoxCollider;
class GameObject;
class ProgressBar;
class SimpleAIScript;
class SlideData;
class Transform;

struct Bots {
    static constexpr const char* kRootName = "Bots";
    static constexpr const char* kAvatarName = "Bot Avatar";
    static constexpr const char* kProgressBarName = "Height Progress Bar";
    static constexpr const char* kPlayerIconName = "Player Progress Icon";
    static constexpr const char* kHeightLabelName = "Player Height";
    static constexpr int kClimbBots = 10;
    static constexpr int kSlideBots = 6;

    GameObject* root = nullptr;
    AIPetSetter* pets = nullptr;
    BotSpawner* spawner = nullptr;
    std::vector<SimpleAIScript*> bots;

    // `count` bots around the tower whose climbable collider is `truss`. With `climbingFrom` above 0 they start
    // already climbing, around that height, for pictures of the race.
    static Bots BuildClimbAndJump(BoxCollider& truss, int count = kClimbBots, float climbingFrom = 0.0f);
    static Bots BuildSlide(SlideData& data, int count = kSlideBots);
    // The race bar on `canvas`; `topHeight` is the world height at the top of the bar.
    static ProgressBar* BuildProgressBar(Transform& canvas, float topHeight);
};
