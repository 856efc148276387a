/*
 * Goes through the default skin and wing catalogues and checks that every entry has geometry to
 * match. Skins are put one after another on a single avatar, while wings are looked up by name in
 * the tables of back models and floaties. Colour names are put together from catalogue data, so
 * catalogue, models and look table have to change together.
 */
#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "game/Data/SO_ShopData.h"
#include "game/Data/SO_WingShopData.h"
#include "scenes/prefabs/models/AvatarModel.h"
#include "scenes/prefabs/models/WingModels.h"
#include "tests/support/EngineFixture.h"
#include "utilities/Look/Look.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {
bool Carries(const Mesh& mesh, const Color& paint) {
    return std::any_of(mesh.vertices().begin(), mesh.vertices().end(),
                       [&](const MeshVertex& v) { return v.color == paint; });
}

// The part must have a MeshFilter. The returned pointer owns nothing and serves for reading or for
// telling meshes apart while their owner keeps them.
const Mesh* MeshOf(const Transform* part) { return part->gameObject().GetComponent<MeshFilter>()->mesh().get(); }
}  // namespace

class SkinAndWingModelsTest : public EngineFixture {};

TEST_F(SkinAndWingModelsTest, EveryCatalogueSkinDressesTheAvatarInItsOwnShapeAndColours) {
    const auto skins = SO_ShopData::LoadDefault();
    GameObject* root = GameObject::Create("Root");
    const AvatarParts avatar = AvatarModel::Build(root->transform());
    // Heads are told apart by address. The undressed head goes in first, so three skins must end
    // in four entries; a skin that kept the default head or shared one with another skin would
    // leave the set short.
    std::set<const Mesh*> heads{MeshOf(avatar.head)};
    for (const SkinShopData& skin : skins->m_shopItemData) {
        SCOPED_TRACE(skin.m_itemName);
        AvatarModel::Dress(avatar, AvatarStyle{skin.m_materials.front(), skin.m_mesh});
        const std::string set = "avatar." + skin.m_materials.front() + ".";
        EXPECT_TRUE(Carries(*MeshOf(avatar.body), Look::ColorOf(set + "body")));
        EXPECT_TRUE(Carries(*MeshOf(avatar.head), Look::ColorOf(set + "gear")));
        EXPECT_TRUE(Carries(*MeshOf(avatar.legLeft), Look::ColorOf(set + "shoe")));
        // Both arms must share one mesh object, not just look alike.
        EXPECT_EQ(MeshOf(avatar.armLeft), MeshOf(avatar.armRight));
        heads.insert(MeshOf(avatar.head));
    }
    EXPECT_EQ(heads.size(), skins->m_shopItemData.size() + 1);
    EXPECT_FALSE(Logged("look table"));
    EXPECT_FALSE(Logged("no skin shape"));
}

TEST_F(SkinAndWingModelsTest, EveryCatalogueWingHasABackModelAndAFloatieInItsPaints) {
    const auto wings = SO_WingShopData::LoadDefault();
    const auto back = WingModels::BackWings();
    const auto floaties = WingModels::Floaties();
    for (size_t i = 0; i < wings->m_wingShopItemData.size(); ++i) {
        const std::string& name = wings->m_wingShopItemData[i].m_wingsData;
        SCOPED_TRACE(name);
        // Stops the test on a name missing from either table, so the at() calls below find their
        // entries.
        ASSERT_TRUE(back.count(name) && floaties.count(name));
        // The paint goes by position in the catalogue, not by name: the third wing uses wing.2, so
        // reordering the entries changes which paint is expected.
        const Color paint = Look::ColorOf("wing." + std::to_string(i));
        for (const auto* model : {&back.at(name), &floaties.at(name)}) {
            ASSERT_TRUE(model->m_mesh);
            EXPECT_GT(model->m_mesh->triangleCount(), 0);
            EXPECT_TRUE(Carries(*model->m_mesh, paint));
            EXPECT_EQ(model->m_materials.size(), 1u);
        }
        // Spread to both sides of the spine, behind the back.
        EXPECT_NEAR(back.at(name).m_mesh->boundsMin().x, -back.at(name).m_mesh->boundsMax().x, 0.01f);
        // With both sides equal to within 0.01, a reach above 1 means a span of more than 1.99.
        EXPECT_GT(back.at(name).m_mesh->boundsMax().x, 1.0f);
    }
    EXPECT_FALSE(Logged("look table"));
}
