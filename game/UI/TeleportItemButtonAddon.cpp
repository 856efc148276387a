/*
 * Fills one map entry from its TeleportLocation and passes the button's click on as OnClick, with
 * itself as the argument. The look is not updated by itself: whoever changes m_isUnlocked must
 * call SetUnlockedState again.
 */
#include "game/UI/TeleportItemButtonAddon.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Maps/TeleportLocation.h"
#include "utilities/Look/Look.h"
#include "utilities/UI/ButtonEffectLogic.h"

void TeleportItemButtonAddon::Init(const std::shared_ptr<TeleportLocation>& map) {
    m_locationData = map;
    if (!map) {
        return;
    }
    if (m_cupText) {
        m_cupText->SetText("x{0}", map->m_cupsRequired);
    }
    if (m_teleportButton) {
        // Each Init adds a listener, so a second Init on the same entry would raise OnClick twice
        // per click.
        m_teleportButton->onClick.AddListener(*this, [this] { OnClick.Invoke(this); });
    }
    if (m_image && !map->m_teleportSprite.empty()) {
        m_image->SetColor(Look::ColorOf(map->m_teleportSprite));
    }
    if (m_locationName) {
        m_locationName->SetText(map->m_name);
    }
    SetUnlockedState();
}

void TeleportItemButtonAddon::SetUnlockedState() {
    // An entry without a location counts as locked.
    const bool unlocked = m_locationData && m_locationData->m_isUnlocked;
    if (m_cupText) {
        m_cupText->gameObject().SetActive(!unlocked);
    }
    if (m_buy) {
        m_buy->SetActive(!unlocked);
    }
    if (m_teleport) {
        m_teleport->SetActive(unlocked);
    }
}
