/*
 * Builds the egg, its stand and the guide bar from simple shapes, with colours looked up by name
 * at each call; nothing is cached here.
 */
#include "scenes/prefabs/models/EggModels.h"

#include "engine/render/MeshKit.h"
#include "utilities/Look/Look.h"

#include <cmath>
#include <string>

namespace EggModels {

std::shared_ptr<const Mesh> Egg(int index) {
    // The double remainder keeps negative numbers in range: -1 gives 3 and 5 gives 1.
    const Color shell = Look::ColorOf("egg." + std::to_string(((index % kEggLooks) + kEggLooks) % kEggLooks));
    MeshKit kit;
    // Wider low, pointed high, as eggs are.
    kit.Lathe({{0.0f, 0.0f},
               {0.22f, 0.03f},
               {0.33f, 0.16f},
               {0.36f, 0.34f},
               {0.32f, 0.55f},
               {0.22f, 0.75f},
               {0.1f, 0.87f},
               {0.0f, kEggHeight}},
              14, shell);
    const Color spot = Look::ColorOf("egg.spot");
    for (int i = 0; i < 5; ++i) {
        // Steps of 2.4 radians, about 137 degrees, scatter the spots round the shell, while the
        // heights cycle through 0.3, 0.42 and 0.54.
        const float angle = static_cast<float>(i) * 2.4f;
        const float y = 0.2f + 0.12f * static_cast<float>(i % 3);
        const float radius = 0.33f;
        // A spot reaches out to 0.39, past the shell's widest 0.36, so it shows as a bump.
        kit.Sphere({radius * std::sin(angle), y + 0.1f, radius * std::cos(angle)}, 0.06f, spot, 6);
    }
    return kit.Build();
}

std::shared_ptr<const Mesh> Stand() {
    MeshKit kit;
    kit.Lathe({{0.0f, 0.0f}, {1.2f, 0.0f}, {1.2f, 0.22f}, {1.05f, 0.25f}, {0.0f, 0.25f}}, 18,
              Look::ColorOf("egg.stand"));
    kit.Lathe({{0.0f, 0.25f}, {0.6f, 0.25f}, {0.55f, kStandHeight}, {0.0f, kStandHeight}}, 16,
              Look::ColorOf("egg.standTop"));
    kit.At(Vector3(0.0f, 0.23f, 0.0f));
    kit.Torus(1.05f, 0.06f, Look::ColorOf("gold"), 24, 6);
    return kit.Build();
}

std::shared_ptr<const Mesh> GuideBar() {
    // Unit length and width let the object's scale set the real size directly.
    return MeshKit().Box(Vector3(0.0f), Vector3(1.0f, 0.04f, 1.0f), Look::ColorOf("white")).Build();
}

}  // namespace EggModels
