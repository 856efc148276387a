#include "scenes/prefabs/models/SceneLook.h"

#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"
#include "scenes/prefabs/models/ModelObject.h"
#include "utilities/Look/Look.h"

namespace SceneLook {
namespace {
// The plane primitive is 10 units square at scale 1.
constexpr float kPlaneSide = 10.0f;
}  // namespace

GameObject* BuildSky(float fogStart, float fogEnd) {
    RenderSettings& look = RenderSettings::Get();
    look.skyColor = Look::ColorOf("sky.zenith");
    look.skyHorizonColor = Look::ColorOf("sky.horizon");
    look.ambientLight = Look::ColorOf("light.sky");
    look.groundAmbientLight = Look::ColorOf("light.ground");
    // The fog takes the sky's colour behind each point, so tall things and the far ground melt into it.
    look.fogColor = look.skyHorizonColor;
    look.fogMatchesSky = true;
    look.fog = true;
    look.fogStartDistance = fogStart;
    look.fogEndDistance = fogEnd;
    GameObject* sun = GameObject::Create("Sun");
    // From behind the camera's usual side, so the faces the player sees are the lit ones.
    sun->transform().SetEulerAngles({42.0f, -25.0f, 0.0f});
    sun->AddComponent<Light>()->color = Look::ColorOf("light.sun");
    return sun;
}

GameObject* BuildGround(float side) {
    GameObject* ground = ModelObject::Create("Ground", Mesh::Primitive(PrimitiveType::Plane), "ground", nullptr);
    ground->transform().SetLocalScale({side / kPlaneSide, 1.0f, side / kPlaneSide});
    return ground;
}
}  // namespace SceneLook
