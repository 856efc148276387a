/*
 * Wraps each reader as a function that takes raw bytes, and lists these functions in one constant
 * table that the fuzz drivers search by name or walk through. Table parsers get the bytes
 * directly, and their DataAssetError is swallowed. File readers get the bytes as a file in a
 * temporary folder that is rebuilt for every input, while the remote configuration goes through
 * set, fetch, activate and apply. The shipped pet catalogue and the folder's path are set up once
 * per process and reused by later inputs.
 */
#include "tests/fuzz/FuzzTargets.h"

#include "engine/core/Debug.h"
#include "engine/data/DataAssetError.h"
#include "engine/data/LoadTable.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferencesStore.h"
#include "game/Data/SO_PetItemDataV2.h"
#include "game/Data/SO_Rarity.h"
#include "game/Data/SO_ShopData.h"
#include "game/Data/SO_WingShopData.h"
#include "game/Eggs/EggsData.h"
#include "platform/consent/DesktopConsentService.h"
#include "platform/notifications/DesktopNotifications.h"
#include "platform/remoteconfig/ScriptedRemoteConfig.h"
#include "services/remoteconfig/RemoteConfigCopy.h"
#include "utilities/Data/SO_MiniGameData.h"
#include "utilities/Look/LookColor.h"
#include "utilities/Look/LookMaterial.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

const std::string kName = "fuzz input";

// A malformed table is reported, never taken.
template <class Read>
void Rejected(Read read) {
    // Any other exception type passes through here and through both drivers, which do not catch it
    // either, so it ends the process.
    try {
        read();
    } catch (const DataAssetError&) {
    }
}

const SO_PetItemDataV2& ShippedPets() {
    // Loaded on the first call only. The static pointer keeps the catalogue alive, so the returned
    // reference stays valid between runs, and only the egg bytes vary.
    static const std::shared_ptr<const SO_PetItemDataV2> pets = SO_PetItemDataV2::LoadDefault();
    return *pets;
}

void Quiet() { Debug::SetEcho(false); }

void RemoteConfiguration(std::string_view bytes) {
    Quiet();
    auto config = std::make_shared<ScriptedRemoteConfig>();
    // The route is set before the fetch and the activation start, so both run under it.
    config->callbacks().SetRoute({CallbackThreadKind::Caller});
    config->SetJson(std::string{bytes});
    config->FetchAsync(std::chrono::seconds{0}, [](const FetchTask&) {});
    config->ActivateAsync([](bool) {});
    PlayerPrefs::Bind(nullptr);
    // Reached whatever the fetch and the activation reported, since their callbacks discard the
    // result.
    RemoteConfigCopy::Apply(*config);
    Debug::ClearHistory();
}

// Runs use with the bytes as the file `name` of a fresh data folder; the folder goes afterwards
// with whatever the reader set aside or wrote there.
template <class Use>
void AsDataFile(const char* name, std::string_view bytes, Use use) {
    Quiet();
    // The process id in the name keeps fuzzers running side by side out of each other's folder.
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("skytruss-fuzz-data-" + std::to_string(::getpid()));
    // Also clears what an earlier input left behind when its reader threw and the removal at the
    // end was skipped.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / name;
    {
        // The inner scope closes the stream, so the bytes are flushed to disk before the reader
        // opens the file.
        std::ofstream out(file, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    // Whatever the callback opens is a local of that callback, so it is destroyed before the
    // folder is removed.
    use(file);
    std::filesystem::remove_all(folder);
    Debug::ClearHistory();
}

void NotificationsFile(std::string_view bytes) {
    AsDataFile("notifications.json", bytes, [](const std::filesystem::path& file) {
        const DesktopNotifications notifications(file);
        (void)notifications.notifications();
        (void)notifications.channels();
    });
}

void ConsentFile(std::string_view bytes) {
    AsDataFile("consent.json", bytes, [](const std::filesystem::path& file) {
        const auto consent = std::make_shared<DesktopConsentService>(file, nullptr);
        (void)consent->consentGiven();
    });
}

// The bytes as the data folder's store file, opened as the game opens it, read and written.
void PreferencesFile(std::string_view bytes) {
    AsDataFile("prefs.sqlite", bytes, [](const std::filesystem::path& file) {
        const auto store = PreferencesStore::Open(file);
        // Each key is asked for as all three types, so a stored value also meets getters that do
        // not match its type.
        for (const char* key : {"count_open_app", "coins_0", "setting_sensitivity", "user_skin_list_0", ""}) {
            (void)store->GetInt(key);
            (void)store->GetFloat(key);
            (void)store->GetString(key);
            (void)store->HasKey(key);
        }
        store->SetInt("count_open_app", store->GetInt("count_open_app") + 1);
        // The written value builds on the one just read: a stored "12" becomes "120".
        store->SetString("user_skin_list_0", store->GetString("user_skin_list_0") + "0");
        store->DeleteKey("coins_0");
    });
}

// The lambdas capture nothing, which lets them convert to the plain function pointer in
// FuzzTarget.
constexpr FuzzTarget kTargets[] = {
    {"minigames", "SO_MiniGameData", [](std::string_view b) { Rejected([&] { SO_MiniGameData::Parse(b, kName); }); }},
    {"pets", "SO_PetItemDataV2", [](std::string_view b) { Rejected([&] { SO_PetItemDataV2::Parse(b, kName); }); }},
    {"rarity", "SO_Rarity", [](std::string_view b) { Rejected([&] { SO_Rarity::Parse(b, kName); }); }},
    {"skins", "SO_ShopData", [](std::string_view b) { Rejected([&] { SO_ShopData::Parse(b, kName); }); }},
    {"wings", "SO_WingShopData", [](std::string_view b) { Rejected([&] { SO_WingShopData::Parse(b, kName); }); }},
    {"eggs", "EggsData", [](std::string_view b) { Rejected([&] { EggsData::Parse(b, kName, ShippedPets()); }); }},
    {"look", "look",
     [](std::string_view b) {
         // Two separate guards, so a rejection by the first parser still lets the second one see
         // the same bytes.
         Rejected([&] { ParseTable<LookColor>(b, kName); });
         Rejected([&] { ParseTable<LookMaterial>(b, kName); });
     }},
    {"remote-config", "remote-config", RemoteConfiguration},
    {"prefs-file", "prefs-file", PreferencesFile},
    {"notifications-file", "notifications-file", NotificationsFile},
    {"consent-file", "consent-file", ConsentFile},
};

}  // namespace

// The table has static storage, so callers may keep pointers to its entries.
std::span<const FuzzTarget> FuzzTargets() { return kTargets; }

const FuzzTarget* FindFuzzTarget(std::string_view name) {
    for (const FuzzTarget& target : kTargets) {
        if (target.name == name) {
            return &target;
        }
    }
    return nullptr;
}
