/*
 * Enters the stored map when the scene starts, then lists every map as an entry whose click comes
 * back to TeleportTo. A map's position in m_teleportLocations is also the index kept by the data
 * controller, so reordering the list changes which map a saved index means. The unlocked flag on
 * the shared TeleportLocation decides whether a click travels or tries to buy. Buying only
 * unlocks; entering the map takes a second click.
 */
#include "game/UI/TeleportPopup.h"

#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "game/Data/VezezIvuDido_DataController.h"
#include "game/Maps/MapController.h"
#include "game/Maps/TeleportLocation.h"
#include "game/MoneyCalculation/MoneyController.h"
#include "game/UI/TeleportItemButtonAddon.h"
#include "services/analytics/TrackingEvent.h"
#include "utilities/Look/Look.h"

#include <string>

void TeleportPopup::InitPopup() {
    if (!m_mapController) {
        m_mapController = FindObjectOfType<MapController>();
    }
    if (m_teleportLocations.empty()) {
        return;
    }
    int current = VezezIvuDido_DataController::CurrentMap();
    // With three maps the valid indices are 0 to 2, so a stored 3 or -1 falls back to 0, which is
    // also written back to the store.
    if (current < 0 || current >= static_cast<int>(m_teleportLocations.size())) {
        // A store that names a map this scene lacks starts on the first map, and says so.
        Debug::LogWarning("TeleportPopup: the stored map " + std::to_string(current) + " is not one of the " +
                          std::to_string(m_teleportLocations.size()) + " maps; starting on map 0");
        current = 0;
        VezezIvuDido_DataController::SetCurrentMap(current);
    }
    const std::shared_ptr<TeleportLocation>& map = m_teleportLocations[static_cast<size_t>(current)];
    if (m_mapController) {
        m_mapController->InitSwapMap(map);
    }
    ShowTower(*map);
    InitButtons();
}

void TeleportPopup::InitButtons() {
    const VezezIvuDido_DataController* state = VezezIvuDido_DataController::Instance.get();
    for (size_t i = 0; i < m_teleportLocations.size(); ++i) {
        GameObject* made = m_teleportButtonTemplate && m_contentTransform
                               ? m_teleportButtonTemplate(m_contentTransform.get())
                               : nullptr;
        auto* entry = made != nullptr ? made->GetComponent<TeleportItemButtonAddon>() : nullptr;
        if (entry == nullptr) {
            Debug::LogError("TeleportPopup: the entry template made no TeleportItemButtonAddon");
            // Ends the whole list, not just this entry: entries already made stay, later maps get
            // none.
            return;
        }
        entry->Init(m_teleportLocations[i]);
        if (state != nullptr && state->IsMapUnlocked(static_cast<int>(i))) {
            // Copies the saved unlock into the shared map before the entry redraws, because both
            // SetUnlockedState and TeleportTo go by this flag.
            m_teleportLocations[i]->m_isUnlocked = true;
            entry->SetUnlockedState();
        }
        entry->OnClick.AddListener(*this, [this](TeleportItemButtonAddon* clicked) { TeleportTo(clicked); });
        m_entries.emplace_back(entry);
    }
}

void TeleportPopup::TeleportTo(TeleportItemButtonAddon* entry) {
    if (entry == nullptr || !entry->m_locationData) {
        return;
    }
    const std::shared_ptr<TeleportLocation> map = entry->m_locationData;
    const int index = IndexOf(*map);
    if (index < 0) {
        return;
    }
    // The events carry the map the player is on, before any switch.
    const std::string from = std::to_string(VezezIvuDido_DataController::CurrentMap());
    if (map->m_isUnlocked) {
        TrackingEvent::LogFirebase("climb_teleport_map_" + from);
        VezezIvuDido_DataController::SetCurrentMap(index);
        if (m_mapController) {
            m_mapController->SwapMap(map);
        }
        ShowTower(*map);
        Hide();
        return;
    }
    TrackingEvent::LogFirebase("climb_unlock_map_" + from);
    // The purchase object lives until the end of this if statement, so it spans both the payment
    // and the saving of the unlock. Without m_cupMoney no purchase is attempted and the map stays
    // locked.
    if (const PlayerPrefs::Action purchase;
        m_cupMoney && m_cupMoney->AttemptPurchase(static_cast<double>(map->m_cupsRequired))) {
        map->m_isUnlocked = true;
        if (VezezIvuDido_DataController* state = VezezIvuDido_DataController::Instance.get()) {
            state->SetMapUnlock(index);
        }
    }
    // Runs after a refused purchase too; the flag is then still false and the entry keeps its buy
    // state.
    entry->SetUnlockedState();
}

// Matches by address, not content: a copy of a listed map gives -1, which makes TeleportTo ignore
// the click.
int TeleportPopup::IndexOf(const TeleportLocation& map) const {
    for (size_t i = 0; i < m_teleportLocations.size(); ++i) {
        if (m_teleportLocations[i].get() == &map) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void TeleportPopup::ShowTower(const TeleportLocation& map) {
    // A map without a sprite name leaves the image in its previous colour.
    if (m_towerImage && !map.m_towerSprite.empty()) {
        m_towerImage->SetColor(Look::ColorOf(map.m_towerSprite));
    }
}
