#pragma once
// The wing items' models: a pair of flat wings for the back (feathered, bat, butterfly or fairy, by model number,
// in the model's "wing.<n>" paints), and the slide mode's floatie in the same paints.

#include "engine/render/Mesh.h"
#include "game/SkinsAndWings/SO_WingsData.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace WingModels {
// The models the wing catalogue names, "wings_model_0" up.
inline constexpr int kModels = 12;

// About 3 wide and 1.8 high, the roots at the origin, spreading along ±X and back along -Z.
std::shared_ptr<const Mesh> Wings(int model);
// The wing models by their catalogue names, to wear on the back, or as floaties in the slide mode.
std::unordered_map<std::string, SO_WingsData> BackWings();
std::unordered_map<std::string, SO_WingsData> Floaties();
}  // namespace WingModels
