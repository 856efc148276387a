/*
 * Picks random points in a sphere around the object's position, read afresh on each call.
 */
#include "game/World/SphereVisualizer.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"

Vector3 SphereVisualizer::centre() const { return transform().position(); }

Vector3 SphereVisualizer::RandomPoint() const { return centre() + Random::insideUnitSphere() * Radius; }
