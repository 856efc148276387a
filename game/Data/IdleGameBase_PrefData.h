#pragma once
// The per-minigame game-state keys of the preferences store: each key is a base name, '_' and the minigame index.
//
// Nothing is cached: every read and write goes to the store. The keys and encodings are a stored format that
// installs rely on; never rename them.
//   amounts     decimal text, shortest digits that read back exactly, '.' as the decimal point
//   lists       one character per item id ('0', '1', '2'), created fifty '0' long
//   truth       integers 1/0 (the egg tutorial counts only 1 as done; a map counts anything but 0 as unlocked)
//   date-time   "yyyy-MM-dd HH:mm:ss" local time; empty means no marker

#include <cstdint>
#include <string>
#include <string_view>

class IdleGameBase_PrefData {
public:
    IdleGameBase_PrefData() = delete;

    static constexpr int kListLength = 50;
    static constexpr int kPetIds = 40;
    static constexpr int kPetLevels = 3;

    // The key suffix: index of the minigame whose progress is read and written.
    static inline int m_currentMinigame = 0;
    static constexpr const char* m_coin = "coins";
    static constexpr const char* m_cup = "cups";
    static constexpr const char* m_gems = "gems";
    static constexpr const char* m_highestCoins = "highest_coins";

    // "{base}_{minigame}".
    static std::string Key(std::string_view baseName, int minigame);

    static double GetCoins() { return GetDouble(m_coin, m_currentMinigame); }
    static double GetCups() { return GetDouble(m_cup, m_currentMinigame); }
    static double GetGems() { return GetDouble(m_gems, m_currentMinigame); }
    static void SaveCoin(double amount) { SaveDouble(m_coin, m_currentMinigame, amount); }
    static void SaveCups(double amount) { SaveDouble(m_cup, m_currentMinigame, amount); }
    static void SaveGems(double amount) { SaveDouble(m_gems, m_currentMinigame, amount); }
    // Text that is not a finite number reads as 0.
    static double GetDouble(std::string_view baseName, int minigame);
    static void SaveDouble(std::string_view baseName, int minigame, double amount);
    // The amount text: reads back as exactly the same double in any locale.
    static std::string FormatAmount(double amount);
    static double ParseAmount(std::string_view text);

    static double MaxCoins() { return GetDouble(m_highestCoins, m_currentMinigame); }
    static void SetMaxCoins(double amount) { SaveDouble(m_highestCoins, m_currentMinigame, amount); }

    static int GetInt(std::string_view baseName, int minigame, int defaultValue);
    static void SetInt(std::string_view baseName, int minigame, int value);

    static int RewardTime() { return GetInt("reward_time", m_currentMinigame, 3600); }
    static void SetRewardTime(int seconds) { SetInt("reward_time", m_currentMinigame, seconds); }
    static std::string RewardState() { return GetItemList("reward_state", m_currentMinigame); }
    static void SetRewardState(std::string_view list) { SetItemList("reward_state", m_currentMinigame, list); }
    static std::string PetUnlockState() { return GetItemList("pet_unlock_state", m_currentMinigame); }
    static void SetPetUnlockState(std::string_view list) { SetItemList("pet_unlock_state", m_currentMinigame, list); }

    static bool EggTutorial() { return GetInt("egg_tutorial", m_currentMinigame, 0) == 1; }
    static void SetEggTutorial(bool done) { SetInt("egg_tutorial", m_currentMinigame, done ? 1 : 0); }

    static int SpinsLeft() { return GetInt("spins", m_currentMinigame, 1); }
    static void SetSpinsLeft(int spins) { SetInt("spins", m_currentMinigame, spins); }

    static bool IsMapUnlocked(int map);
    static void SetMapUnlocked(int map, int value);

    static int CurrentMap() { return GetInt("current_map", m_currentMinigame, 0); }
    static void SetCurrentMap(int map) { SetInt("current_map", m_currentMinigame, map); }

    static int UserCurrentWing() { return GetInt("user_current_wing", m_currentMinigame, -1); }
    static void SetUserCurrentWing(int wing) { SetInt("user_current_wing", m_currentMinigame, wing); }
    static std::string UserGetWingList() { return GetItemList("user_wing_list", m_currentMinigame); }
    static void UserSetWingList(std::string_view list) { SetItemList("user_wing_list", m_currentMinigame, list); }

    static int UserCurrentSkin() { return GetInt("user_current_skin", m_currentMinigame, 0); }
    static void SetUserCurrentSkin(int skin) { SetInt("user_current_skin", m_currentMinigame, skin); }
    static std::string UserGetSkinList() { return GetItemList("user_skin_list", m_currentMinigame); }
    static void UserSetSkinList(std::string_view list) { SetItemList("user_skin_list", m_currentMinigame, list); }

    // "pet_amount_{id}_{level}_{minigame}".
    static int GetPetAmount(int petId, int level);
    static void SetPetAmount(int petId, int level, int amount);

    static std::string User_LastTime();
    static void SetUser_LastTime(std::string_view marker);

    // The list under "{base}_{minigame}", created fifty '0' long when missing or empty.
    static std::string GetItemList(std::string_view baseName, int minigame);
    static std::string GetStringList(std::string_view fullKey);
    // Written under the base name and the current suffix.
    static void SetItemList(std::string_view baseName, int minigame, std::string_view list);

    // text with count characters from start replaced by replacement. A start past the end first pads the
    // text with '0', so setting an item beyond a short stored list extends the list.
    static std::string Replace(std::string_view text, int start, int count, std::string_view replacement);
    // The character of item id in a list; '0' past its end.
    static char ItemAt(std::string_view list, int id);
};
