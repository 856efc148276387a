#pragma once
// The minigames' props as meshes painted from the look table: the truss tower's storeys, the cup, the floatie,
// the booster, the slide's slope with rails and the launch runway. Each is centred on X and Z and stands on
// y = 0 unless it says otherwise.

#include "engine/math/Math.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <string_view>

namespace PropModels {
// One storey of a lattice tower, width x height, in the named palette colour.
std::shared_ptr<const Mesh> TrussStorey(float width, float height, std::string_view paint);
// A trophy about 1.2 high: foot, stem, bowl and two handles.
std::shared_ptr<const Mesh> Cup();
// A swim ring lying flat, outer diameter about 1.6, striped.
std::shared_ptr<const Mesh> Floatie();
// The floatie in other paints: the tube and its bands.
std::shared_ptr<const Mesh> Floatie(const Color& tube, const Color& bands);
// A rocket pack about 1.4 high with fins and a flame below y = 0.
std::shared_ptr<const Mesh> Booster();
// A slide's run: a deck of the given width going down `drop` over `length` along +Z from the origin, with a rail
// on posts along both edges.
std::shared_ptr<const Mesh> SlideSlope(float length, float width, float drop);
// A plain primitive scaled to `size` round the origin in the named palette colour: slabs, pads and ramps.
std::shared_ptr<const Mesh> Painted(PrimitiveType shape, const Vector3& size, std::string_view paint);
// A puffy cloud of a few merged spheres, about 2 wide and 1 high round the origin, in `paint`.
std::shared_ptr<const Mesh> Cloud(std::string_view paint);
// A launch runway along +Z from the origin, its top at y = 0: a dark deck with a dashed centre line and edge lines.
std::shared_ptr<const Mesh> Runway(float length, float width);
}  // namespace PropModels
