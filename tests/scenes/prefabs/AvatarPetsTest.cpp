/*
 * Builds an avatar with its pet slots on a scripted motor, then checks what the slots show for the
 * pets assigned and where those pets sit as the avatar rises and lands. Tests set the height,
 * ground contact and vertical speed, let frames pass, and read back parents and positions. Pets
 * belong either to idle points or to points on a ring; a change of anchor shows in the parent
 * first, and the position catches up by gliding.
 */
#include "scenes/prefabs/AvatarPets.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/ScriptedCharacterMotor.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/TrailRenderer.h"
#include "game/Data/SO_PetItemDataV2.h"
#include "game/Pet/PetAssigner.h"
#include "game/Pet/PetRenderer.h"
#include "game/Pet/PetRotationMovement.h"
#include "scenes/prefabs/models/PetModels.h"
#include "tests/support/EngineFixture.h"
#include "utilities/Look/Look.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class AvatarPetsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        catalogue = SO_PetItemDataV2::LoadDefault();
        player = GameObject::Create("Player");
        // The player stays inactive until the pets are built and wired, so nothing on it runs half
        // set up.
        player->SetActive(false);
        motor = player->AddComponent<ScriptedCharacterMotor>();
        // With integration off, the velocity a test sets tells the pets about rising or falling
        // without moving the avatar from its height.
        motor->IntegrateVelocity = false;
        motor->GroundingStatus.FoundAnyGround = true;
        pets = AvatarPets::Build(*player, motor);
        player->SetActive(true);
        Step();
    }

    // The id doubles as the position in the catalogue. An id outside it throws, and so does a
    // negative one, which turns into a huge index.
    const PetItem& Pet(int id) const { return catalogue->m_petItems.at(static_cast<size_t>(id)); }
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (PetRenderer* pet : pets.pets) {
            shown.push_back(pet->gameObject().activeSelf());
        }
        return shown;
    }
    // Puts the avatar at a height, airborne or not, rising at a vertical speed.
    void Place(float y, bool grounded, float verticalSpeed = 0.0f) {
        player->transform().SetPosition(Vector3(0.0f, y, 0.0f));
        motor->GroundingStatus.FoundAnyGround = grounded;
        motor->BaseVelocity = Vector3(0.0f, verticalSpeed, 0.0f);
    }
    Transform& PetAt(int i) const { return pets.pets[static_cast<size_t>(i)]->transform(); }

    std::shared_ptr<const SO_PetItemDataV2> catalogue;
    GameObject* player = nullptr;
    ScriptedCharacterMotor* motor = nullptr;
    AvatarPets pets;
};

TEST_F(AvatarPetsTest, EquippedPetsShowWithTheirLookAndShadow) {
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
    pets.assigner->AssignPet(0, &Pet(0));
    pets.assigner->AssignPet(1, &Pet(13));
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false}));
    PetRenderer& second = *pets.pets[1];
    EXPECT_EQ(second.m_filter->mesh()->vertices().size(), PetModels::ForName(Pet(13).m_mesh)->vertices().size());
    // The first six characters of the trail material's name are dropped and the rest completes the
    // look name, so a shorter name would throw here.
    EXPECT_EQ(second.m_trail->startColor, Look::ColorOf("effect.trail." + Pet(13).m_trailMat.substr(6)));
    EXPECT_NE(second.gameObject().GetComponent<BlobShadow>(), nullptr);

    // A null pet empties its slot and leaves the other slots as they are.
    pets.assigner->AssignPet(1, nullptr);
    pets.assigner->AssignPet(7, &Pet(0));  // no such model
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(Logged("look table"));
}

TEST_F(AvatarPetsTest, OnlyTheHigherRaritiesSparkle) {
    for (const PetItem& pet : catalogue->m_petItems) {
        // One slot is reused without being emptied in between, so each assignment has to set the
        // sparkle afresh: off at rarity index 2, on at 3.
        pets.assigner->AssignPet(2, &pet);
        EXPECT_EQ(pets.pets[2]->m_particle->activeSelf(), pet.m_rarityIndex >= 3) << pet.m_itemName;
    }
}

TEST_F(AvatarPetsTest, PetsGatherOnTheRingOnlyHighAndAirborne) {
    struct Case {
        float y;
        bool grounded;
        bool onRing;
    };
    // The ring needs both a height above 5 and no ground: 5.0 in the air is not enough, 5.01 is,
    // and 10 on the ground is not. The rows share one avatar, so the third also checks the way
    // back from the ring.
    for (const Case c : {Case{5.0f, false, false}, Case{5.01f, false, true}, Case{10.0f, true, false},
                         Case{2.0f, false, false}, Case{30.0f, false, true}}) {
        Place(c.y, c.grounded);
        // 40 frames of 0.02 make 0.8 seconds, by which time the glide must have ended within a
        // thousandth of the anchor.
        Frames(40, 0.02f);
        EXPECT_EQ(pets.movement->onRing(), c.onRing) << c.y << " " << c.grounded;
        for (int i = 0; i < AvatarPets::kPets; ++i) {
            const Transform* anchor = (c.onRing ? pets.ringPoints : pets.idlePoints)[static_cast<size_t>(i)];
            EXPECT_EQ(PetAt(i).parent(), anchor) << c.y;
            EXPECT_NEAR(glm::length(PetAt(i).position() - anchor->position()), 0.0f, 1e-3f) << c.y << " pet " << i;
        }
    }
}

TEST_F(AvatarPetsTest, TheRingTurnsOnlyWhileRising) {
    Place(20.0f, false, -3.0f);  // a fall from high up
    Frames(10, 0.02f);
    EXPECT_TRUE(pets.movement->onRing());
    EXPECT_NEAR(pets.ring->localEulerAngles().y, 0.0f, 1e-4f);

    Place(20.0f, false, 0.1f);
    Frames(50, 0.02f);
    // 50 frames of 0.02 make one second, so at 5 degrees per second the ring has turned 5 degrees.
    EXPECT_NEAR(pets.ring->localEulerAngles().y, 5.0f * 50 * 0.02f, 1e-2f);
}

TEST_F(AvatarPetsTest, LandingMidGlideGlidesBackFromWherePetsAre) {
    const Vector3 rest = PetAt(0).position();
    Place(20.0f, false);
    Frames(8, 0.02f);  // part of the way to the ring
    // Kept relative to the player, so it can be compared after landing without the avatar's own
    // position mattering.
    const Vector3 midway = PetAt(0).position() - player->transform().position();
    Place(20.0f, true);
    Step(0.02);
    EXPECT_FALSE(pets.movement->onRing());
    EXPECT_EQ(PetAt(0).parent(), pets.idlePoints[0]);
    // A single step may shift the pet only slightly, although its parent has already changed. A
    // jump straight to the idle point would break the 0.2 limit.
    EXPECT_NEAR(glm::length(PetAt(0).position() - player->transform().position() - midway), 0.0f, 0.2f);
    Frames(40, 0.02f);
    EXPECT_NEAR(glm::length(PetAt(0).position() - pets.idlePoints[0]->position()), 0.0f, 1e-3f);
    EXPECT_GT(glm::length(rest - PetAt(0).position()), 1.0f);  // the avatar itself is higher now
}

}  // namespace
