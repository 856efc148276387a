/*
 * Stores progress in PlayerPrefs under keys that end in a minigame number, so the minigames keep
 * separate records. Some methods take that number as an argument; the map, pet and last-time ones
 * use m_currentMinigame, so it must be set before they are called. Amounts are kept as text, and
 * item lists are strings with one character per item id.
 */
#include "game/Data/IdleGameBase_PrefData.h"

#include "engine/core/ProcessStatics.h"
#include "engine/prefs/PlayerPrefs.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {
// A new launch reads the first minigame's keys until a minigame is entered.
const bool kMinigameReset = ProcessStatics::Register([] { IdleGameBase_PrefData::m_currentMinigame = 0; });
}  // namespace

// Key("map_3", 0) gives "map_3_0". Changing this format would orphan the values already saved.
std::string IdleGameBase_PrefData::Key(std::string_view baseName, int minigame) {
    std::string key(baseName);
    key += '_';
    key += std::to_string(minigame);
    return key;
}

double IdleGameBase_PrefData::GetDouble(std::string_view baseName, int minigame) {
    return ParseAmount(PlayerPrefs::GetString(Key(baseName, minigame), "0"));
}

void IdleGameBase_PrefData::SaveDouble(std::string_view baseName, int minigame, double amount) {
    PlayerPrefs::SetString(Key(baseName, minigame), FormatAmount(amount));
}

std::string IdleGameBase_PrefData::FormatAmount(double amount) {
    char buffer[64];
    // Without a precision argument, to_chars writes the shortest text that reads back as the same
    // double, whatever the locale; 64 characters are ample for that.
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), amount);
    return std::string(buffer, result.ptr);
}

// Reads a stored amount and falls back to 0 for anything that is not entirely one finite number: "
// +12.5 " gives 12.5, while "12abc", "inf" and an empty text give 0.
double IdleGameBase_PrefData::ParseAmount(std::string_view text) {
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    // from_chars does not accept a leading plus sign, so it is removed first.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(value)) {
        return 0.0;
    }
    return value;
}

int IdleGameBase_PrefData::GetInt(std::string_view baseName, int minigame, int defaultValue) {
    return PlayerPrefs::GetInt(Key(baseName, minigame), defaultValue);
}

void IdleGameBase_PrefData::SetInt(std::string_view baseName, int minigame, int value) {
    PlayerPrefs::SetInt(Key(baseName, minigame), value);
}

bool IdleGameBase_PrefData::IsMapUnlocked(int map) {
    // The map number goes into the base name and the minigame follows it; any nonzero value counts
    // as unlocked.
    return GetInt("map_" + std::to_string(map), m_currentMinigame, 0) != 0;
}

void IdleGameBase_PrefData::SetMapUnlocked(int map, int value) {
    SetInt("map_" + std::to_string(map), m_currentMinigame, value);
}

int IdleGameBase_PrefData::GetPetAmount(int petId, int level) {
    return GetInt("pet_amount_" + std::to_string(petId) + "_" + std::to_string(level), m_currentMinigame, 0);
}

void IdleGameBase_PrefData::SetPetAmount(int petId, int level, int amount) {
    // Overwrites the count for this pet and level; it does not add to it.
    SetInt("pet_amount_" + std::to_string(petId) + "_" + std::to_string(level), m_currentMinigame, amount);
}

std::string IdleGameBase_PrefData::User_LastTime() {
    return PlayerPrefs::GetString(Key("user_last_time", m_currentMinigame), "");
}

void IdleGameBase_PrefData::SetUser_LastTime(std::string_view marker) {
    PlayerPrefs::SetString(Key("user_last_time", m_currentMinigame), marker);
}

std::string IdleGameBase_PrefData::GetItemList(std::string_view baseName, int minigame) {
    return GetStringList(Key(baseName, minigame));
}

// Takes a complete key and adds no minigame suffix. A missing or empty list is created as
// kListLength zeros and saved at once, so this read can write.
std::string IdleGameBase_PrefData::GetStringList(std::string_view fullKey) {
    std::string list = PlayerPrefs::GetString(fullKey, "");
    if (!list.empty()) {
        return list;
    }
    list.assign(kListLength, '0');
    PlayerPrefs::SetString(fullKey, list);
    return list;
}

void IdleGameBase_PrefData::SetItemList(std::string_view baseName, int /*minigame*/, std::string_view list) {
    PlayerPrefs::SetString(Key(baseName, m_currentMinigame), list);
}

// Returns an edited copy and leaves saving to the caller. Replace("000", 1, 1, "1") gives "010"; a
// negative start returns the text unchanged.
std::string IdleGameBase_PrefData::Replace(std::string_view text, int start, int count, std::string_view replacement) {
    std::string result(text);
    if (start < 0) {
        return result;
    }
    const auto from = static_cast<size_t>(start);
    if (from > result.size()) {
        // A start past the end is padded with '0' up to it: "01" with start 4 becomes "0100", and
        // inserting "1" gives "01001".
        result.resize(from, '0');
    }
    // Limits the count to what is left after the start, and a negative count removes nothing,
    // making it an insertion.
    const size_t removed = std::min(static_cast<size_t>(std::max(count, 0)), result.size() - from);
    result.replace(from, removed, replacement);
    return result;
}

char IdleGameBase_PrefData::ItemAt(std::string_view list, int id) {
    // An id outside the list reads as '0', the same as an untouched entry, so short lists need no
    // padding before a lookup.
    if (id < 0 || static_cast<size_t>(id) >= list.size()) {
        return '0';
    }
    return list[static_cast<size_t>(id)];
}
