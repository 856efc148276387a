#pragma once
// Puts the equipped skin and wing on the player (the wing's bonus raising its climb), reports the skin's race icon
// for the height progress bar, and dresses the bots with random skins and wings. One per minigame scene.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/SkinsAndWings/SO_WingsData.h"
#include "game/States/ISpeedChanger.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class GameObject;
class SO_WingShopData;
class SkinnedBody;
class WingsContainer;
struct SkinShopData;
struct WingDisplayData;

class PlayerDataSetter : public Component {
public:
    // The draw for a bot's wing covers the nine entries before the last of the bots' wing list.
    static constexpr int kBotWingSpan = 10;

    // One bot to dress: its wing holder (bots without one are skipped), its root, whose first skinned body on it
    // or below wears the skin, and its climb (null: the holder's). Its position in the list is its race image on
    // the progress bar.
    struct BotWearer {
        WingsContainer* wings = nullptr;
        GameObject* bot = nullptr;
        ISpeedChanger* climb = nullptr;
    };

    // The first setter of the scene; a second one removes itself.
    static inline Ref<PlayerDataSetter> Instance;

    // From the scene.
    Ref<SkinnedBody> m_playerMesh;
    bool m_assignAtStart = true;
    Ref<WingsContainer> m_playerWings;
    // The wing models by the catalogue's model names.
    std::unordered_map<std::string, SO_WingsData> m_wingModels;
    // Its size bounds the bots' random wing; when not authored it becomes the wing catalogue on the first dressing.
    std::optional<std::vector<const WingDisplayData*>> m_wingsData;

    // Raised each time a wing is put on the player, after its id is set and before its model changes.
    Event<> m_onWingAssigned;
    // The player's race icon, on each skin change; a bot's (by its position in the dressing list) on each dressing.
    Event<const std::string&> m_onPlayerRaceIcon;
    Event<int, const std::string&> m_onBotRaceIcon;

    // The minigame's wing catalogue, taken at start and at each bot dressing.
    std::shared_ptr<const SO_WingShopData> m_wingsList;

    void Awake() override;
    void Start() override;

    // Called by the wing shop. An id outside the catalogue is refused with an error and changes nothing.
    void AssignPlayerWings(int id);
    // Wears the saved wing and sets its bonus, leaving the worn id and the listeners alone.
    void AssignPlayerWings();
    // With no data the holder's renderer is switched off.
    void AssignWings(WingsContainer& container, const WingDisplayData* data) const;
    // Called by the skin shop.
    void AssignPlayerModel(const SkinShopData& shopData);
    // A skin without a mesh keeps the body's shape, one without materials its colours.
    static void AssignModel(SkinnedBody* mesher, const SkinShopData& shopData);

    // Called by the map set-up each time the bots are reset; what is drawn is not saved.
    void InitBotSkinsAndWings(const std::vector<BotWearer>& bots);
    // The bot's climb takes the bonus on its base speed, times its current global multiplier.
    void AssignBotWings(WingsContainer& container, int id, ISpeedChanger* climb = nullptr) const;

private:
    const WingDisplayData* WingAt(int id) const;
    // The climb bonus goes to the holder's climb; a holder without one keeps its speed, with an error.
    static void RaiseClimb(ISpeedChanger* climb, const WingDisplayData& wing, const char* wearer);
    void TakeCatalogue();
};
