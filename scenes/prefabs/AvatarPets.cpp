/*
 * Builds the three pets a player's avatar carries and connects them to the components that assign
 * and move them. Build lays out two sets of anchors under the player, resting places and an evenly
 * spaced ring, puts one model under each resting place, then hands models and anchors over in
 * matching order. BuildModel makes a single pet and gives its PetRenderer two lookups, from a name
 * to a mesh and from a name to a material. The mesh lookup goes through a shared cache, so models
 * given the same cache use the same mesh for a name.
 */
#include "scenes/prefabs/AvatarPets.h"

#include "engine/core/GameObject.h"
#include "engine/physics/ICharacterMotor.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "game/Pet/PetAssigner.h"
#include "game/Pet/PetRenderer.h"
#include "game/Pet/PetRotationMovement.h"
#include "scenes/prefabs/AvatarEffects.h"
#include "scenes/prefabs/models/ModelObject.h"
#include "scenes/prefabs/models/PetModels.h"
#include "utilities/Look/Look.h"

#include <cmath>
#include <map>
#include <memory>

namespace {

constexpr std::string_view kTrailPrefix = "trail_";
constexpr float kPetScale = 1.2f;

// Resting places: one at each side of the avatar and one behind it.
const Vector3 kIdlePoints[AvatarPets::kPets] = {{-1.2f, 0.2f, 0.2f}, {1.2f, 0.2f, 0.2f}, {0.0f, 0.2f, -1.3f}};

// A pet record's trail name ("trail_<n>") is the colour of its rarity's trail.
Material TrailOrSurface(const std::string& name) {
    if (std::string_view(name).starts_with(kTrailPrefix)) {
        Material trail;
        // Cutting off the prefix leaves the number: "trail_2" looks up the colour
        // "effect.trail.2".
        trail.color = Look::ColorOf("effect.trail." + name.substr(kTrailPrefix.size()));
        trail.unlit = true;
        return trail;
    }
    // Pet models carry their paints as vertex colours.
    return Look::MaterialOf("character");
}

}  // namespace

AvatarPets::MeshCache AvatarPets::NewMeshCache() {
    return std::make_shared<std::map<std::string, std::shared_ptr<const Mesh>>>();
}

std::function<std::shared_ptr<const Mesh>(const std::string&)> AvatarPets::MeshSource(const MeshCache& cache) {
    // The shared pointer is captured by value, so the map lives as long as some renderer still
    // holds this function.
    return [cache](const std::string& name) {
        // For a new name, operator[] inserts an empty pointer, which the check below fills. The
        // reference points into the map, so the assignment stores the mesh for the next caller.
        auto& mesh = (*cache)[name];
        if (!mesh) {
            mesh = PetModels::ForName(name);
        }
        return mesh;
    };
}

PetRenderer* AvatarPets::BuildModel(Transform& anchor, int index, const MeshCache& meshes) {
    GameObject* pet = ModelObject::Create("Pet" + std::to_string(index), PetModels::Build(0), "character", &anchor);
    pet->transform().SetLocalScale(Vector3(kPetScale));
    auto* renderer = pet->AddComponent<PetRenderer>();
    renderer->m_renderer = pet->GetComponent<MeshRenderer>();
    renderer->m_filter = pet->GetComponent<MeshFilter>();
    renderer->m_trail = AvatarEffects::AddTrail(*pet, Look::ColorOf("effect.trail.0"), 0.15f, 0.4f);
    renderer->m_meshes = MeshSource(meshes);
    renderer->m_materials = TrailOrSurface;
    pet->AddComponent<BlobShadow>()->radius = 0.3f;

    ParticleSystem::Settings sparkle;
    sparkle.startColor = Look::ColorOf("effect.petAura");
    // The same colour with zero alpha, so a particle fades out without shifting hue.
    sparkle.endColor = sparkle.startColor.WithAlpha(0.0f);
    sparkle.rateOverTime = 12.0f;
    sparkle.startLifetime = 0.6f;
    sparkle.startSpeed = 0.6f;
    sparkle.startSize = 0.08f;
    GameObject* effect = GameObject::Create(AvatarPets::kParticleName, &pet->transform());
    effect->transform().SetLocalPosition(Vector3(0.0f, 0.3f, 0.0f));
    effect->AddComponent<ParticleSystem>(sparkle);
    effect->SetActive(false);
    renderer->m_particle = effect;
    return renderer;
}

AvatarPets AvatarPets::Build(GameObject& player, ICharacterMotor* motor) {
    AvatarPets pets;
    GameObject* ring = GameObject::Create("PetRing", &player.transform());
    pets.ring = &ring->transform();
    // One mesh per pet kind, shared by the three models.
    const MeshCache meshes = NewMeshCache();
    for (int i = 0; i < kPets; ++i) {
        GameObject* idle = GameObject::Create("PetRest" + std::to_string(i), &player.transform());
        idle->transform().SetLocalPosition(kIdlePoints[i]);
        pets.idlePoints.push_back(&idle->transform());

        // A full turn split evenly: pets 0, 1 and 2 stand at 0, 120 and 240 degrees. Sine goes to
        // x and cosine to z, so pet 0 is straight ahead at (0, 1.2, 1.6).
        const float angle = static_cast<float>(i) * 2.0f * Mathf::PI / static_cast<float>(kPets);
        GameObject* point = GameObject::Create("PetRingPoint" + std::to_string(i), pets.ring);
        point->transform().SetLocalPosition(
            Vector3(std::sin(angle) * kRingRadius, kRingHeight, std::cos(angle) * kRingRadius));
        pets.ringPoints.push_back(&point->transform());

        pets.pets.push_back(BuildModel(idle->transform(), i, meshes));
    }

    pets.assigner = player.AddComponent<PetAssigner>();
    pets.movement = player.AddComponent<PetRotationMovement>();
    pets.movement->m_motor = motor;
    pets.movement->m_rotateControls.emplace_back(pets.ring);
    // The lists are filled in step, so entry i is one pet with its own resting place and ring
    // point. Changing the order in one list alone would send pets to each other's anchors.
    for (int i = 0; i < kPets; ++i) {
        pets.assigner->m_renderer.emplace_back(pets.pets[static_cast<size_t>(i)]);
        pets.movement->m_currentPets.emplace_back(&pets.pets[static_cast<size_t>(i)]->transform());
        pets.movement->m_idlePoints.emplace_back(pets.idlePoints[static_cast<size_t>(i)]);
        pets.movement->m_rotatePoints.emplace_back(pets.ringPoints[static_cast<size_t>(i)]);
    }
    return pets;
}
