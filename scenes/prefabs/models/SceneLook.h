#pragma once
// The outdoor setting every minigame shares, from the look table: the gradient sky with its matching fog and
// the sun, and the tiled ground.

class GameObject;

namespace SceneLook {
// Sets the sky, the light and the fog (fading into the sky from fogStart to fogEnd units) and makes the sun.
GameObject* BuildSky(float fogStart, float fogEnd);
// The ground plane at height 0, `side` units square (show only: colliders are the scene's own).
GameObject* BuildGround(float side);
}  // namespace SceneLook
