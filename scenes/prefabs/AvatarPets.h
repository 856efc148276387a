#pragma once
// The avatar's three pet models with their resting places, the ring they gather on while the avatar rises, their
// trails, shadows and the higher rarities' sparkle; what the bag equips shows here.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class GameObject;
class ICharacterMotor;
class Mesh;
class PetAssigner;
class PetRenderer;
class PetRotationMovement;
class Transform;

struct AvatarPets {
    static constexpr int kPets = 3;
    static constexpr float kRingRadius = 1.6f;
    static constexpr float kRingHeight = 1.2f;
    static constexpr const char* kParticleName = "PetSparkle";

    PetAssigner* assigner = nullptr;
    PetRotationMovement* movement = nullptr;
    Transform* ring = nullptr;  // the pivot the ring anchors turn with
    std::vector<Transform*> idlePoints;
    std::vector<Transform*> ringPoints;
    std::vector<PetRenderer*> pets;

    // On the player's object, reading its motor; the models start hidden.
    static AvatarPets Build(GameObject& player, ICharacterMotor* motor);

    // One mesh per pet kind, shared by every model that takes the cache.
    using MeshCache = std::shared_ptr<std::map<std::string, std::shared_ptr<const Mesh>>>;
    static MeshCache NewMeshCache();
    // A pet renderer's mesh lookup by pet name, making each kind's mesh once into `cache`.
    static std::function<std::shared_ptr<const Mesh>(const std::string&)> MeshSource(const MeshCache& cache);
    // One pet model with its trail, shadow and sparkle under `anchor`, as the avatar's own (also the bots').
    static PetRenderer* BuildModel(Transform& anchor, int index, const MeshCache& meshes);
};
