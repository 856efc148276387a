/*
 * Keeps one minigame's progress in static fields that mirror the preferences store, and turns days
 * away into spins. Awake first settles which minigame's keys are current, then reads the spin
 * count before offline days are added to it, and loads wings, skins and pets afterwards. The value
 * setters change the cached field and write the store in the same call. Ownership lists are
 * strings with one character per id, and catalogue entries become ids through maps keyed by their
 * address.
 */
#include "game/Data/VezezIvuDido_DataController.h"

#include "engine/core/DateTime.h"
#include "engine/core/ProcessStatics.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/Data/IdleGameBase_PrefData.h"
#include "game/GameManager.h"
#include "utilities/Manager/AudioManager.h"

#include <algorithm>

using Prefs = IdleGameBase_PrefData;

namespace {
// Only the character '1' means owned. The lookups by item pass -1 here for an entry the catalogue
// does not have.
bool Owned(const std::string& list, int index) { return Prefs::ItemAt(list, index) == '1'; }

// A new launch has no minigame's state cached yet.
const bool kCacheReset = ProcessStatics::Register(&VezezIvuDido_DataController::ResetStatics);
}  // namespace

// Clears the memory copies only. Nothing is written to the store, so the next Awake reads the
// saved progress back.
void VezezIvuDido_DataController::ResetStatics() {
    m_currentMap = 0;
    m_spinsLeft = 0;
    m_maxCoins = 0;
    m_userOfflineTime = 0;
    _userCurWing = 0;
    _userWingList.clear();
    _userCurSkin = 0;
    _userSkinList.clear();
    m_petUnlockState.clear();
}

void VezezIvuDido_DataController::SetCurrentMap(int map) {
    m_currentMap = map;
    Prefs::SetCurrentMap(map);
}

void VezezIvuDido_DataController::SetMaxCoin(double coins) {
    // With a best of 500, 499 is dropped while 501 is cached and stored. An equal value passes and
    // is written again.
    if (coins < m_maxCoins) {
        return;
    }
    m_maxCoins = coins;
    Prefs::SetMaxCoins(coins);
}

void VezezIvuDido_DataController::SetSpinsLeft(int spins) {
    m_spinsLeft = spins;
    Prefs::SetSpinsLeft(spins);
}

bool VezezIvuDido_DataController::EggTutorialDone() { return Prefs::EggTutorial(); }

void VezezIvuDido_DataController::SetEggTutorialDone(bool done) { Prefs::SetEggTutorial(done); }

void VezezIvuDido_DataController::SetUserCurrentWing(int wing) {
    _userCurWing = wing;
    Prefs::SetUserCurrentWing(wing);
}

void VezezIvuDido_DataController::SetUserWingList(std::string list) {
    _userWingList = std::move(list);
    // `list` has been moved from, so the store must be given the member.
    Prefs::UserSetWingList(_userWingList);
}

void VezezIvuDido_DataController::SetUserCurrentSkin(int skin) {
    _userCurSkin = skin;
    Prefs::SetUserCurrentSkin(skin);
}

void VezezIvuDido_DataController::SetUserSkinList(std::string list) {
    _userSkinList = std::move(list);
    Prefs::UserSetSkinList(_userSkinList);
}

void VezezIvuDido_DataController::SetPetUnlockState(std::string list) {
    m_petUnlockState = std::move(list);
    Prefs::SetPetUnlockState(m_petUnlockState);
}

void VezezIvuDido_DataController::SetMapUnlock(int map) { Prefs::SetMapUnlocked(map, 1); }

bool VezezIvuDido_DataController::IsMapUnlocked(int map) const { return Prefs::IsMapUnlocked(map); }

int VezezIvuDido_DataController::GetWingId(const ShopItem& wing) const {
    // The key is the entry's address, so a copy with equal fields gives -1. The addresses stay
    // valid because m_wingShopData keeps the catalogue alive.
    const auto it = m_wingsDict.find(&wing);
    return it == m_wingsDict.end() ? -1 : it->second;
}

bool VezezIvuDido_DataController::IsWingUnlocked(int index) const { return Owned(_userWingList, index); }

bool VezezIvuDido_DataController::IsWingSelected(const ShopItem& wing) const {
    // GetWingId gives -1 for a foreign item, which would match the -1 of "no wing equipped"
    // without the first test.
    return _userCurWing >= 0 && GetWingId(wing) == _userCurWing;
}

void VezezIvuDido_DataController::SetCurrentWing(const ShopItem& wing) {
    if (const int id = GetWingId(wing); id >= 0) {
        SetUserCurrentWing(id);
    }
}

void VezezIvuDido_DataController::SetWingUnlock(int index) {
    // Drops the -1 that GetWingId returns for a foreign item.
    if (index >= 0) {
        SetUserWingList(Prefs::Replace(_userWingList, index, 1, "1"));
    }
}

void VezezIvuDido_DataController::AssignWingAdAmount(IAdAmount& view, bool useMoney) {
    // The holder exists only once LoadWings has run; a view assigned before that is not
    // registered.
    if (m_wingDataHolder) {
        m_wingDataHolder->AddItem(view, useMoney);
    }
}

int VezezIvuDido_DataController::GetSkinId(const ShopItem& skin) const {
    const auto it = m_skinDict.find(&skin);
    return it == m_skinDict.end() ? -1 : it->second;
}

bool VezezIvuDido_DataController::IsSkinUnlocked(int index) const { return Owned(_userSkinList, index); }

bool VezezIvuDido_DataController::IsSkinSelected(const ShopItem& skin) const {
    return GetSkinId(skin) == _userCurSkin && _userCurSkin >= 0;
}

void VezezIvuDido_DataController::SetCurrentSkin(const ShopItem& skin) {
    if (const int id = GetSkinId(skin); id >= 0) {
        SetUserCurrentSkin(id);
    }
}

void VezezIvuDido_DataController::SetSkinUnlock(int index) {
    if (index >= 0) {
        SetUserSkinList(Prefs::Replace(_userSkinList, index, 1, "1"));
    }
}

void VezezIvuDido_DataController::AssignSkinAdAmount(IAdAmount& view, bool useMoney) {
    if (m_skinDataHolder) {
        m_skinDataHolder->AddItem(view, useMoney);
    }
}

int VezezIvuDido_DataController::GetPet(int id, int level) const {
    // The range test has to come before the casts: a negative id would turn into a huge unsigned
    // index.
    if (id < 0 || id >= kPetIds || level < 0 || level >= kPetLevels) {
        return 0;
    }
    return m_petSave[static_cast<size_t>(id)][static_cast<size_t>(level)];
}

void VezezIvuDido_DataController::SetPet(const PetItem& pet, int level, int amount) {
    if (m_petData) {
        // A pet that is no entry of this catalogue yields id -1, which the overload below ignores.
        SetPet(m_petData->IndexOf(&pet), level, amount);
    }
}

void VezezIvuDido_DataController::SetPet(int id, int level, int amount) {
    if (id < 0 || id >= kPetIds || level < 0 || level >= kPetLevels) {
        return;
    }
    m_petSave[static_cast<size_t>(id)][static_cast<size_t>(level)] = amount;
    Prefs::SetPetAmount(id, level, amount);
}

void VezezIvuDido_DataController::SetPetUnlock(int id, bool state) {
    if (id < 0 || state == IsPetUnlock(id)) {
        return;
    }
    SetPetUnlockState(Prefs::Replace(m_petUnlockState, id, 1, state ? "1" : "0"));
}

bool VezezIvuDido_DataController::IsPetUnlock(int id) const { return Owned(m_petUnlockState, id); }

void VezezIvuDido_DataController::Awake() {
    Instance = this;
    if (AudioManager* audio = AudioManager::Instance.get(); audio && m_music) {
        audio->SetMusic(m_music);
    }
    // A scene opened without a minigame choice (-1) keeps the suffix it has.
    if (const GameManager* manager = GameManager::Instance.get(); manager && manager->miniGameIndex >= 0) {
        // Must precede every Prefs read below, since those use the keys of the current minigame.
        Prefs::m_currentMinigame = manager->miniGameIndex;
    }
    // Remembered so that OwnsCurrentKeys can later tell whether the shared index has moved on to
    // another minigame.
    m_minigame = Prefs::m_currentMinigame;
    m_maxCoins = Prefs::MaxCoins();
    // Has to be loaded before UpdateOfflineTime, which adds to or subtracts from this cached
    // count.
    m_spinsLeft = Prefs::SpinsLeft();
    m_userOfflineTime = 0;
    UpdateOfflineTime();
    // Stores the count even when no offline day changed it.
    SetSpinsLeft(m_spinsLeft);
    // Map 0 is opened at every start, so a new install has a map to play.
    SetMapUnlock(0);
    LoadWings();
    LoadSkins();
    LoadPets();
    m_currentMap = Prefs::CurrentMap();
}

void VezezIvuDido_DataController::LoadWings() {
    _userCurWing = Prefs::UserCurrentWing();
    _userWingList = Prefs::UserGetWingList();
    // A new holder and an emptied map keep a repeated load from adding the wings twice. Without a
    // catalogue both stay empty and GetWingId gives -1.
    m_wingDataHolder = std::make_unique<WingItemDataHolder>();
    m_wingsDict.clear();
    if (!m_wingShopData) {
        return;
    }
    const auto& wings = m_wingShopData->m_wingShopItemData;
    for (size_t i = 0; i < wings.size(); ++i) {
        // Records are added in catalogue order, the same order that gives the ids below.
        m_wingDataHolder->AddInit(SkinItemAdStats(0, wings[i].m_itemAdAmount));
        m_wingsDict[&wings[i]] = static_cast<int>(i);
    }
}

void VezezIvuDido_DataController::LoadSkins() {
    _userCurSkin = Prefs::UserCurrentSkin();
    _userSkinList = Prefs::UserGetSkinList();
    m_skinDataHolder = std::make_unique<SkinItemDataHolder>();
    m_skinDict.clear();
    if (m_skinData) {
        const auto& skins = m_skinData->m_shopItemData;
        for (size_t i = 0; i < skins.size(); ++i) {
            m_skinDataHolder->AddInit(SkinItemAdStats(0, skins[i].m_itemAdAmount));
            m_skinDict[&skins[i]] = static_cast<int>(i);
        }
    }
    // Works on the index alone, so skin 0 is granted even without a catalogue. It must follow the
    // read of the saved list, which would otherwise overwrite the grant.
    SetSkinUnlock(0);
}

void VezezIvuDido_DataController::LoadPets() {
    for (int id = 0; id < kPetIds; ++id) {
        for (int level = 0; level < kPetLevels; ++level) {
            // Fills the array directly, because SetPet would write each of the 120 values straight
            // back to the store.
            m_petSave[static_cast<size_t>(id)][static_cast<size_t>(level)] = Prefs::GetPetAmount(id, level);
        }
    }
    m_petUnlockState = Prefs::PetUnlockState();
}

// Pausing and resuming are treated alike. The count depends on the marker and the clock alone, so
// a call less than a day from the marker changes neither spins nor marker.
void VezezIvuDido_DataController::OnApplicationPause(bool /*paused*/) { UpdateOfflineTime(); }

void VezezIvuDido_DataController::OnDisable() { UpdateOfflineTime(); }

bool VezezIvuDido_DataController::OwnsCurrentKeys() const {
    // The spin count is static, so a replaced service that went on counting would change the count
    // of its successor.
    return Instance.get() == this && Prefs::m_currentMinigame == m_minigame;
}

void VezezIvuDido_DataController::UpdateOfflineTime() {
    if (!OwnsCurrentKeys()) {
        return;
    }
    // The bonus spins and the moved marker are kept together: one without the other grants a bonus twice or
    // never.
    const PlayerPrefs::Action bonus;
    const DateTime now = DateTime::Now();
    const std::optional<DateTime> marker = DateTime::Parse(Prefs::User_LastTime());
    // With no starting point there is nothing to count; counting begins at this moment and no spin
    // is granted.
    if (!marker) {
        m_userOfflineTime = 0;
        Prefs::SetUser_LastTime(now.ToString());
        return;
    }
    const int64_t minutes = now.WholeMinutesSince(*marker);
    // Capped at 7200 above only; a clock turned back leaves a negative value here. The lower bound
    // just keeps the cast to int in range.
    m_userOfflineTime = static_cast<int>(std::clamp<int64_t>(minutes, INT32_MIN, kOfflineCapMinutes));
    if (minutes >= kMinutesPerDay) {
        // After 3000 minutes this gives 2 days; after 8000 it is min(8000, 7200) / 1440 = 5.
        const int64_t days = std::min<int64_t>(minutes, kOfflineCapMinutes) / kMinutesPerDay;
        SetSpinsLeft(m_spinsLeft + static_cast<int>(days));
        // Moving by whole days keeps the remainder: of 3000 minutes, 2880 are used up and 120
        // count towards the next spin. Past the cap the rest is dropped, or it would be granted at
        // the next call.
        const DateTime moved = minutes > kOfflineCapMinutes ? now : marker->AddDays(days);
        Prefs::SetUser_LastTime(moved.ToString());
    } else if (minutes <= -kMinutesPerDay) {
        // A marker 3000 minutes ahead costs 2 spins; a player with 1 left ends at 0.
        const int64_t days = std::min<int64_t>(-minutes / kMinutesPerDay, INT32_MAX);
        SetSpinsLeft(static_cast<int>(std::max<int64_t>(0, m_spinsLeft - days)));
        // Without this move, each later call would take the same days away again.
        Prefs::SetUser_LastTime(now.ToString());
    }
}
