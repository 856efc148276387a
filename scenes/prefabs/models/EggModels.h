#pragma once
// The eggs and their stands as meshes painted from the look table. An egg is about 0.9 high and a stand about
// 2.4 across; both stand on y = 0, centred on X and Z.

#include "engine/render/Mesh.h"

#include <memory>

namespace EggModels {
constexpr int kEggLooks = 4;
constexpr float kEggHeight = 0.9f;
constexpr float kStandHeight = 0.35f;

// Egg n: its shell colour follows n (kEggLooks colours, then round again), with light spots.
std::shared_ptr<const Mesh> Egg(int index);
// The round pedestal an egg sits on.
std::shared_ptr<const Mesh> Stand();
// The guide line's bar: one unit long along z, one unit wide, flat.
std::shared_ptr<const Mesh> GuideBar();
}  // namespace EggModels
