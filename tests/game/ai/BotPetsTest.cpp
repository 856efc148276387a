// Bot pets: the two anchor poses, and the draw of three catalogue pets per bot.

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/render/MeshFilter.h"
#include "game/AI/AIPetRotation.h"
#include "game/AI/AIPetSetter.h"
#include "game/Data/SO_PetItemDataV2.h"
#include "game/Pet/PetRenderer.h"
#include "tests/support/EngineFixture.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Builds bots whose pet holder is turned and scaled, then checks that the pet models land on their
// world-space anchors and that a setter gives each model one mesh name from a catalogue. Bot()
// fills the parallel lists of an AIPetRotation, Catalogue() makes the data through the ordinary
// JSON parser, and the stubbed mesh lookup writes into `given`, which the draw tests read back.
// Those tests create their bots first, then call StartInit, then AssignAIPets.
class BotPetsTest : public EngineFixture {
protected:
    // A bot whose pet holder sits turned and scaled under it; each model records the meshes it is given.
    AIPetRotation* Bot(Transform& parent) {
        GameObject* bot = GameObject::Create("Bot", &parent);
        bot->transform().SetPosition({3.0f, 1.0f, -2.0f});
        bot->transform().SetEulerAngles({0.0f, 40.0f, 0.0f});
        GameObject* holder = GameObject::Create("Pets", &bot->transform());
        holder->transform().SetLocalScale({2.0f, 2.0f, 2.0f});
        // The anchors hang under the bot but the models hang under this holder, so their local
        // spaces differ: the holder adds 30 degrees to the bot's 40 and doubles distances. A pose
        // copied as local values would miss its anchor.
        holder->transform().SetLocalEulerAngles({0.0f, 30.0f, 0.0f});
        auto* pets = holder->AddComponent<AIPetRotation>();
        // Index i ties the three lists together: model i rests at m_idlePos[i] and climbs at
        // m_rotPos[i], so each pass must push exactly one entry to each.
        for (int i = 0; i < AIPetSetter::kPetsPerBot; ++i) {
            GameObject* rest = GameObject::Create("Rest", &bot->transform());
            rest->transform().SetLocalPosition({-1.0f + static_cast<float>(i), 0.2f, 0.5f});
            GameObject* climb = GameObject::Create("Climb", &bot->transform());
            climb->transform().SetLocalPosition({0.0f, 2.0f + static_cast<float>(i), -1.0f});
            // Yaws of 0, 90 and 180 degrees tell the climb anchors apart by rotation as well as
            // height, so a swapped index fails the angle check.
            climb->transform().SetLocalEulerAngles({0.0f, 90.0f * static_cast<float>(i), 0.0f});
            GameObject* modelObject = GameObject::Create("Model", &holder->transform());
            auto* model = modelObject->AddComponent<PetRenderer>();
            model->m_filter = modelObject->AddComponent<MeshFilter>();
            // Stands in for mesh loading: it notes which model asked for which name and returns a
            // null mesh. It captures the fixture, so it must not be called after the test ends.
            model->m_meshes = [this, model](const std::string& name) {
                given[model].push_back(name);
                return std::shared_ptr<const Mesh>();
            };
            pets->m_ren.emplace_back(model);
            pets->m_idlePos.emplace_back(&rest->transform());
            pets->m_rotPos.emplace_back(&climb->transform());
        }
        return pets;
    }

    static std::shared_ptr<const SO_PetItemDataV2> Catalogue(int pets) {
        std::string json = R"({"m_petItems": [)";
        // Mesh names carry the index, so a catalogue of 2 holds "pet_0" and "pet_1". The comma
        // goes before every entry but the first, which keeps the array valid for any count, zero
        // included.
        for (int i = 0; i < pets; ++i) {
            const std::string n = std::to_string(i);
            json += (i > 0 ? "," : "") + std::string(R"({"icon": "pet_)") + n + R"(", "name": "Pet )" + n +
                    R"(", "price": 0, "adAmount": 3, "baseMultiplier": 0.1, "mesh": "pet_)" + n +
                    R"(", "rarity": 0, "id": )" + n + "}";
        }
        return SO_PetItemDataV2::Parse(json + "]}", "test pets");
    }

    std::map<PetRenderer*, std::vector<std::string>> given;
};

TEST_F(BotPetsTest, ModelsJumpToTheWorldPoseOfTheirAnchorsUnderATurnedAndScaledHolder) {
    GameObject* root = GameObject::Create("Root");
    AIPetRotation* pets = Bot(root->transform());
    // The second pass starts from the climb poses left by the first, so the models really have to
    // move back to rest.
    for (const bool rotating : {true, false}) {
        pets->SetRendererStates(rotating);
        const auto& anchors = rotating ? pets->m_rotPos : pets->m_idlePos;
        for (size_t i = 0; i < pets->m_ren.size(); ++i) {
            const Transform& model = pets->m_ren[i]->transform();
            const Vector3 offset = model.position() - anchors[i]->position();
            EXPECT_LT(Vec3::Magnitude(offset), 1e-4f) << "model " << i;
            const float angle = Quat::Angle(model.rotation(), anchors[i]->rotation());
            EXPECT_LT(angle, 0.01f) << "model " << i;
        }
    }
}

TEST_F(BotPetsTest, EveryBotDrawsThreeCataloguePetsOfItsOwn) {
    // A fixed seed repeats the same draws on each run, which keeps the inequality at the end from
    // failing by chance.
    Random::InitState(3);
    GameObject* root = GameObject::Create("Bots");
    auto* setter = root->AddComponent<AIPetSetter>();
    std::vector<AIPetRotation*> bots = {Bot(root->transform()), Bot(root->transform())};
    struct Case {
        int catalogue;
    };
    for (const Case& c : {Case{1}, Case{6}}) {
        // Names pile up per model, so without this the second catalogue would find two entries
        // where one is expected.
        given.clear();
        setter->m_data = Catalogue(c.catalogue);
        setter->StartInit();
        EXPECT_EQ(setter->m_cnt, c.catalogue);
        // The same setter is initialised twice; the count must stay at two, so a second StartInit
        // may not append the bots again.
        ASSERT_EQ(setter->m_ais.size(), 2u);
        setter->AssignAIPets();
        std::vector<std::string> drawn;
        for (AIPetRotation* bot : bots) {
            for (const Ref<PetRenderer>& model : bot->m_ren) {
                ASSERT_EQ(given[model.get()].size(), 1u);
                drawn.push_back(given[model.get()].front());
            }
        }
        if (c.catalogue == 1) {
            // With a single pet there is only one possible draw: two bots of three models give six
            // times "pet_0", so a bot may hold the same pet more than once.
            EXPECT_EQ(drawn, std::vector<std::string>(6, "pet_0"));
        } else {
            // Two bots of three pets each rarely draw the same six.
            EXPECT_NE(std::vector<std::string>(drawn.begin(), drawn.begin() + 3),
                      std::vector<std::string>(drawn.begin() + 3, drawn.end()));
        }
    }
}

TEST_F(BotPetsTest, WithoutACatalogueTheBotsKeepTheirModelsAndTheSceneGoesOn) {
    GameObject* root = GameObject::Create("Bots");
    auto* setter = root->AddComponent<AIPetSetter>();
    Bot(root->transform());
    // m_data is left unset here. Both calls must still return, with a warning logged and no mesh
    // lookup made.
    setter->StartInit();
    setter->AssignAIPets();
    EXPECT_TRUE(given.empty());
    EXPECT_TRUE(Logged("no pets", LogLevel::Warning));
}

}  // namespace
