#pragma once
// The looks of a minigame's maps, each from its own "map.<look>.*" paints: the ground patch, the trim round the
// tower's foot and the scenery around the course, each one mesh.

#include "engine/math/Math.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <string>

namespace MapModels {
// A flat patch `side` wide, its top just above y = 0, in the map's ground paint.
std::shared_ptr<const Mesh> Ground(const std::string& look, float side);
// A plinth and four short corner posts round a tower of `width`, in the map's tower paint.
std::shared_ptr<const Mesh> TowerTrim(const std::string& look, float width);
// The map's props ("meadow": trees and flowers, "desert": cacti and rocks, "snow": pines and ice), scattered
// round `centre` clear of the course; an unknown look gets the meadow's shapes in its own paints.
std::shared_ptr<const Mesh> Scenery(const std::string& look, const Vector3& centre);
}  // namespace MapModels
