#pragma once
// The game-state service of the running minigame: its progress cached from the preferences store, each change
// written through at once, and the offline spin bonus.
//
// The scene sets the catalogues (and the music) before the service wakes; a catalogue left unset counts as empty.
// Its values are static so other game code reads them without a reference; every setter writes the store too.
//
// Offline spins: the marker "user_last_time" is the moment up to which offline days were counted. At creation,
// pause, resume and disable, each full day (1440 minutes) since the marker grants one spin, at most 5 at a time
// (7200 minutes); the marker moves on by the days granted, or to now when the cap applied. Without a readable
// marker, now becomes the marker. A marker a day or more ahead (clock turned back) takes those days' spins away
// once, never below 0, and the marker becomes now.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/Data/SO_PetItemDataV2.h"
#include "game/Data/SO_Rarity.h"
#include "game/Data/SO_ShopData.h"
#include "game/Data/SO_WingShopData.h"
#include "game/Data/SkinItemDataHolder.h"
#include "game/Data/WingItemDataHolder.h"

#include <array>
#include <memory>
#include <string>
#include <unordered_map>

class AudioClip;
class DateTime;
class IAdAmount;
struct ShopItem;
struct PetItem;

class VezezIvuDido_DataController : public Component {
public:
    static constexpr int kMinutesPerDay = 1440;
    static constexpr int kOfflineCapMinutes = 7200;
    static constexpr int kPetIds = 40;
    static constexpr int kPetLevels = 3;

    // The service of the running minigame; each new service overwrites it.
    static inline Ref<VezezIvuDido_DataController> Instance;

    // From the scene.
    int m_id = 0;
    const AudioClip* m_music = nullptr;
    std::shared_ptr<const SO_WingShopData> m_wingShopData;
    std::shared_ptr<const SO_ShopData> m_skinData;
    std::shared_ptr<const SO_PetItemDataV2> m_petData;
    std::shared_ptr<const SO_Rarity> m_rarityData;

    // Built at creation.
    std::unique_ptr<WingItemDataHolder> m_wingDataHolder;
    std::unordered_map<const ShopItem*, int> m_wingsDict;  // by identity
    std::unique_ptr<SkinItemDataHolder> m_skinDataHolder;
    std::unordered_map<const ShopItem*, int> m_skinDict;  // by identity
    std::array<std::array<int, kPetLevels>, kPetIds> m_petSave{};

    // Cached for the running minigame; they outlive the scene and are reloaded by the next service.
    static inline int m_currentMap = 0;
    static inline int m_spinsLeft = 0;
    static inline double m_maxCoins = 0;
    static inline int m_userOfflineTime = 0;  // offline minutes last computed for this minigame, at most 7200
    static inline int _userCurWing = 0;
    static inline std::string _userWingList;
    static inline int _userCurSkin = 0;
    static inline std::string _userSkinList;
    static inline std::string m_petUnlockState;

    static int CurrentMap() { return m_currentMap; }
    static void SetCurrentMap(int map);
    static double MaxCoin() { return m_maxCoins; }
    // A value below the best is ignored.
    static void SetMaxCoin(double coins);
    static int SpinsLeft() { return m_spinsLeft; }
    static void SetSpinsLeft(int spins);
    static bool EggTutorialDone();
    static void SetEggTutorialDone(bool done);
    static int UserCurrentWing() { return _userCurWing; }
    static void SetUserCurrentWing(int wing);
    static const std::string& UserWingList() { return _userWingList; }
    static void SetUserWingList(std::string list);
    static int UserCurrentSkin() { return _userCurSkin; }
    static void SetUserCurrentSkin(int skin);
    static const std::string& UserSkinList() { return _userSkinList; }
    static void SetUserSkinList(std::string list);
    static const std::string& PetUnlockState() { return m_petUnlockState; }
    static void SetPetUnlockState(std::string list);
    // The cached state back to its launch values, as a new process finds it (a run's end).
    static void ResetStatics();

    void SetMapUnlock(int map);
    bool IsMapUnlocked(int map) const;

    // -1 for an item that is not an entry of the catalogue.
    int GetWingId(const ShopItem& wing) const;
    bool IsWingUnlocked(const ShopItem& wing) const { return IsWingUnlocked(GetWingId(wing)); }
    bool IsWingUnlocked(int index) const;
    // True only for the very entry equipped; never while no wing is equipped (-1).
    bool IsWingSelected(const ShopItem& wing) const;
    void SetCurrentWing(const ShopItem& wing);
    void SetWingUnlock(int index);
    // Registers a progress view of a wing with the wing holder.
    void AssignWingAdAmount(IAdAmount& view, bool useMoney);

    int GetSkinId(const ShopItem& skin) const;
    bool IsSkinUnlocked(const ShopItem& skin) const { return IsSkinUnlocked(GetSkinId(skin)); }
    bool IsSkinUnlocked(int index) const;
    bool IsSkinSelected(const ShopItem& skin) const;
    void SetCurrentSkin(const ShopItem& skin);
    void SetSkinUnlock(int index);
    // Registers a progress view of a skin with the skin holder.
    void AssignSkinAdAmount(IAdAmount& view, bool useMoney);

    // 0 outside pet ids 0 to 39 and levels 0 to 2; setting outside them does nothing.
    int GetPet(int id, int level) const;
    void SetPet(const PetItem& pet, int level, int amount);
    void SetPet(int id, int level, int amount);
    // Writes only when the state changes.
    void SetPetUnlock(int id, bool state);
    bool IsPetUnlock(int id) const;

    // The minigame whose progress this service holds.
    int minigame() const { return m_minigame; }

    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnDisable() override;

private:
    void LoadWings();
    void LoadSkins();
    void LoadPets();
    // Grants or takes away the offline days since the marker and moves the marker.
    void UpdateOfflineTime();
    // Another minigame's keys are current (a switch is under way): its own service does the counting.
    bool OwnsCurrentKeys() const;

    int m_minigame = 0;
};
