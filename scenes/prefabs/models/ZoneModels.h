#pragma once
// The world zones' models: the round pad a zone stands on, the glowing ring of each tier, and the skin figure
// and wing shown above a skin or wing zone. They stand on y = 0, centred on X and Z, facing +Z.

#include "engine/render/Mesh.h"

#include <memory>

namespace ZoneModels {
inline constexpr float kPadRadius = 1.4f;
// Where the item stands above the pad.
inline constexpr float kItemHeight = 0.2f;

std::shared_ptr<const Mesh> Pad();
// The ring of tier 0 (common), 1 or 2 (top).
std::shared_ptr<const Mesh> Ring(int tier);
// A small posed climber in skin id's colours.
std::shared_ptr<const Mesh> SkinFigure(int id);
// A pair of wings, their tips in the colour of wing id's tier.
std::shared_ptr<const Mesh> Wings(int id);
}  // namespace ZoneModels
