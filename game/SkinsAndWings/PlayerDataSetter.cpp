/*
 * Dresses the player from the saved wing and skin ids at start, and the bots from random draws in
 * InitBotSkinsAndWings. For wings both paths end in the same helpers: WingAt checks an id against
 * the catalogue, AssignWings swaps the model and RaiseClimb passes on the wing's speed. The wing
 * catalogue is a member filled by TakeCatalogue, which has to run before an id is looked up,
 * whereas the skin catalogue is fetched from the data controller each time.
 */
#include "game/SkinsAndWings/PlayerDataSetter.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/Data/SO_ShopData.h"
#include "game/Data/SO_WingShopData.h"
#include "game/Data/VezezIvuDido_DataController.h"
#include "game/SkinsAndWings/SkinnedBody.h"
#include "game/SkinsAndWings/WingsContainer.h"

#include <algorithm>

namespace {
using Data = VezezIvuDido_DataController;

const SO_ShopData* Skins() {
    const Data* data = Data::Instance.get();
    return data ? data->m_skinData.get() : nullptr;
}
}  // namespace

void PlayerDataSetter::Awake() {
    if (Instance && Instance.get() != this) {
        // The whole game object goes, not just this component, and Instance keeps pointing to the
        // first setter.
        Destroy(&gameObject());
        return;
    }
    Instance = this;
}

void PlayerDataSetter::Start() {
    TakeCatalogue();
    // A mode without a wing holder (no climb for wings to raise) wears the skin only.
    if (Data::UserCurrentWing() >= 0 && m_assignAtStart && m_playerWings) {
        AssignPlayerWings(Data::UserCurrentWing());
    }
    const SO_ShopData* skins = Skins();
    if (!skins || skins->m_shopItemData.empty()) {
        Debug::LogError("PlayerDataSetter: the minigame has no skin catalogue; the player keeps its look");
        return;
    }
    int skin = Data::UserCurrentSkin();
    if (skin < 0 || skin >= static_cast<int>(skins->m_shopItemData.size())) {
        // Skin 0 is owned on every install: a saved skin the catalogue lacks falls back to it.
        Debug::LogError("PlayerDataSetter: saved skin " + std::to_string(skin) + " is not in the catalogue; wearing 0");
        skin = 0;
    }
    // m_assignAtStart holds back only the wing; the skin is worn either way.
    AssignPlayerModel(skins->m_shopItemData[static_cast<size_t>(skin)]);
}

void PlayerDataSetter::TakeCatalogue() {
    const Data* data = Data::Instance.get();
    m_wingsList = data ? data->m_wingShopData : nullptr;
}

// A null result has already been logged, so callers just return.
const WingDisplayData* PlayerDataSetter::WingAt(int id) const {
    if (!m_wingsList || id < 0 || id >= static_cast<int>(m_wingsList->m_wingShopItemData.size())) {
        Debug::LogError("PlayerDataSetter: wing " + std::to_string(id) + " is not in the wing catalogue");
        return nullptr;
    }
    return &m_wingsList->m_wingShopItemData[static_cast<size_t>(id)];
}

void PlayerDataSetter::AssignPlayerWings(int id) {
    WingsContainer* container = m_playerWings.get();
    const WingDisplayData* wing = WingAt(id);
    if (!container || !wing) {
        if (!container) {
            Debug::LogError("PlayerDataSetter: the player has no wing holder");
        }
        return;
    }
    // The id is set before the event so that listeners read the new one, and only after both
    // checks, so a refused id leaves the worn wing as it was.
    container->m_id = id;
    m_onWingAssigned.Invoke();
    AssignWings(*container, wing);
    RaiseClimb(container->m_stats.get(), *wing, "player");
}

void PlayerDataSetter::AssignPlayerWings() {
    WingsContainer* container = m_playerWings.get();
    const WingDisplayData* wing = WingAt(Data::UserCurrentWing());
    if (!container || !wing) {
        return;
    }
    AssignWings(*container, wing);
    RaiseClimb(container->m_stats.get(), *wing, "player");
}

void PlayerDataSetter::RaiseClimb(ISpeedChanger* climb, const WingDisplayData& wing, const char* wearer) {
    if (!climb) {
        Debug::LogError(std::string("PlayerDataSetter: the ") + wearer + "'s wing holder has no climb to raise");
        return;
    }
    climb->SetSpeed(wing.m_climbSpeed);
}

void PlayerDataSetter::AssignWings(WingsContainer& container, const WingDisplayData* data) const {
    MeshRenderer* renderer = container.m_wingsRenderer.get();
    if (!renderer) {
        return;
    }
    // A null wing and an unknown model name both end up as end(), which hides the renderer; only
    // the unknown name is an error.
    const auto model = data ? m_wingModels.find(data->m_wingsData) : m_wingModels.end();
    if (data && model == m_wingModels.end()) {
        Debug::LogError("PlayerDataSetter: no wing model named \"" + data->m_wingsData + "\"");
    }
    if (model == m_wingModels.end()) {
        renderer->SetEnabled(false);
        return;
    }
    renderer->SetEnabled(true);
    // Only the first material is used, and a model without any keeps the renderer's present one.
    if (!model->second.m_materials.empty()) {
        renderer->SetMaterial(model->second.m_materials.front());
    }
    if (MeshFilter* filter = container.m_filter.get()) {
        filter->SetMesh(model->second.m_mesh);
    }
}

void PlayerDataSetter::AssignPlayerModel(const SkinShopData& shopData) {
    AssignModel(m_playerMesh.get(), shopData);
    m_onPlayerRaceIcon.Invoke(shopData.m_raceIcon);
}

void PlayerDataSetter::AssignModel(SkinnedBody* mesher, const SkinShopData& shopData) {
    if (!mesher) {
        return;
    }
    if (!shopData.m_mesh.empty()) {
        mesher->SetSharedMesh(shopData.m_mesh);
    }
    if (!shopData.m_materials.empty()) {
        mesher->SetSharedMaterials(shopData.m_materials);
    }
}

void PlayerDataSetter::InitBotSkinsAndWings(const std::vector<BotWearer>& bots) {
    TakeCatalogue();
    const int catalogue = m_wingsList ? static_cast<int>(m_wingsList->m_wingShopItemData.size()) : 0;
    // Built once and then kept, whereas an authored list is left as it is. Only its size matters
    // for the draw: the ids drawn index the catalogue.
    if (!m_wingsData) {
        m_wingsData.emplace();
        for (int i = 0; i < catalogue; ++i) {
            m_wingsData->push_back(&m_wingsList->m_wingShopItemData[static_cast<size_t>(i)]);
        }
    }
    // A short or overlong list is an authoring slip: the draw keeps to the wings that exist.
    const int listed = static_cast<int>(m_wingsData->size());
    // The smaller size bounds the draw, so each id drawn exists in the catalogue.
    const int n = std::min(listed, catalogue);
    if (listed < kBotWingSpan || listed > catalogue) {
        Debug::LogWarning("PlayerDataSetter: the bots' wing list has " + std::to_string(listed) +
                          " entries for a catalogue of " + std::to_string(catalogue) + "; drawing from what exists");
    }
    // With 20 wings low is 10 and high 18, so ids 10 to 18 can be drawn and the last, 19, cannot.
    // With 5 the range is 0 to 3, and with 1 both ends are held at 0.
    const int low = std::max(0, n - kBotWingSpan);
    const int high = std::max(low, n - 2);
    const SO_ShopData* skins = Skins();
    for (size_t i = 0; i < bots.size(); ++i) {
        WingsContainer* wings = bots[i].wings;
        if (!wings) {
            // A bot without a wing holder gets no skin and no race icon either.
            continue;
        }
        if (n > 0) {
            AssignBotWings(*wings, Random::Range(low, high + 1), bots[i].climb);
        } else {
            AssignWings(*wings, nullptr);
        }
        if (!skins || skins->m_shopItemData.empty() || !bots[i].bot) {
            continue;
        }
        const auto& skin =
            skins
                ->m_shopItemData[static_cast<size_t>(Random::Range(0, static_cast<int>(skins->m_shopItemData.size())))];
        AssignModel(bots[i].bot->GetComponentInChildren<SkinnedBody>(), skin);
        // i counts skipped bots too, so an icon keeps its place in the caller's list.
        m_onBotRaceIcon.Invoke(static_cast<int>(i), skin.m_raceIcon);
    }
}

void PlayerDataSetter::AssignBotWings(WingsContainer& container, int id, ISpeedChanger* climb) const {
    const WingDisplayData* wing = WingAt(id);
    if (!wing) {
        return;
    }
    container.m_id = id;
    AssignWings(container, wing);
    // A climb passed by the caller takes precedence over the holder's own.
    RaiseClimb(climb ? climb : container.m_stats.get(), *wing, "bot");
}
