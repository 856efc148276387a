/*
 * Fills one minigame button from its registry record and starts that game when it is clicked. Init
 * has to run first: it stores the id and scene name, decides whether the game is locked and sets
 * the badges. PlayMiniGame relies on that state: a locked button only sends a notice, while an
 * open one asks the home interface for the loading panel and passes along a closure that hides the
 * home panel and gives scene and id to the game manager. The online count is a random number, not
 * a measured one.
 */
#include "game/UI/MiniGameButton.h"

#include "engine/core/DateTime.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/GameManager.h"
#include "game/UI/HomeUIController.h"
#include "utilities/Data/DataController.h"
#include "utilities/UI/ButtonEffectLogic.h"

#include <array>

namespace {
constexpr int kBadgedGames = 5;
constexpr int kMostPlayedGames = 3;

// An id is a position in miniGameList, so reordering that list changes which game an id means.
// Null covers a missing data controller, a missing registry and an id out of range. The pointer
// refers into the list itself, so use it at once and do not store it.
const MiniGameData* Record(int id) {
    const DataController* data = DataController::Instance.get();
    if (!data || !data->m_minigames || id < 0 || static_cast<size_t>(id) >= data->m_minigames->miniGameList.size()) {
        return nullptr;
    }
    return &data->m_minigames->miniGameList[static_cast<size_t>(id)];
}

constexpr int kIconPixels = 128;

// Whole hours count: from 11:00 to 12:59 and from 21:00 to 21:59.
bool BusyHour(int hour) { return hour == 11 || hour == 12 || hour == 21; }

}  // namespace

void MiniGameButton::Awake() {
    if (buttonMiniGame) {
        buttonMiniGame->onClick.AddListener(*this, [this] { PlayMiniGame(); });
    }
}

void MiniGameButton::Init(int id) {
    gameID = id;
    const MiniGameData* record = Record(id);
    if (!record) {
        Debug::LogError("The minigame registry has no record " + std::to_string(id));
        // No scene name was set by this call, so the lock keeps a click from trying to start a
        // game.
        isLocked = true;
        ShowLocked();
        return;
    }
    if (gameNameText) {
        gameNameText->SetText(record->name);
    }
    if (gameIconImage) {
        // The pictures are drawn from the palette by scripts/make-icons; the image shows them untinted.
        gameIconImage->SetSprite(Sprite{record->gameIcon, kIconPixels, kIconPixels});
        gameIconImage->SetColor(Color::white);
    }
    sceneGameName = record->sceneName;
    isLocked = record->isLocked;
    // Checked only for games the record leaves open; a negative index means the scene cannot be
    // loaded from this build.
    if (!isLocked && SceneManager::BuildIndexOf(sceneGameName) < 0) {
        Debug::LogWarning("Minigame '" + record->name + "' needs scene '" + sceneGameName +
                          "', which is not in this build; it shows as coming soon");
        isLocked = true;
    }
    if (isLocked) {
        ShowLocked();
        return;
    }
    if (mostPlayer) {
        mostPlayer->SetActive(id < kMostPlayedGames);
    }
    // Ids 0 to 2 carry the most-played badge, 3 and 4 the new badge, and 5 upwards neither.
    if (newGame && id >= kMostPlayedGames && id < kBadgedGames) {
        newGame->SetActive(true);
    }
    RefreshPlayerOnline();
}

void MiniGameButton::ShowLocked() {
    // The badge holder sits two levels above the most-played badge.
    if (mostPlayer) {
        if (Transform* parent = mostPlayer->transform().parent()) {
            if (Transform* holder = parent->parent()) {
                holder->gameObject().SetActive(false);
            }
        }
    }
    if (comingSoon) {
        comingSoon->SetActive(true);
    }
    // A minigame nobody can play has nobody online.
    if (countOnlineText) {
        countOnlineText->gameObject().SetActive(false);
    }
}

void MiniGameButton::RefreshPlayerOnline() {
    // The upper ends are exclusive: 3000 to 4999 for the first five ids and 500 to 2499 for the
    // others. Doubling in a busy hour raises the highest possible count to 9998.
    int count = gameID < kBadgedGames ? Random::Range(3000, 5000) : Random::Range(500, 2500);
    if (BusyHour(DateTime::Now().hour())) {
        count *= 2;
    }
    m_playersOnline = count;
    if (countOnlineText) {
        countOnlineText->SetText(std::to_string(count));
    }
}

void MiniGameButton::PlayMiniGame() {
    HomeUIController* home = HomeUIController::Instance.get();
    if (isLocked) {
        if (home) {
            home->SendNotify(kComingSoon);
        }
        return;
    }
    if (!home) {
        Debug::LogError("Cannot start a minigame: the home interface is missing");
        return;
    }
    // Copied so that the closure does not capture this button, which may be gone by the time the
    // loading panel runs it.
    const std::string scene = sceneGameName;
    const int id = gameID;
    // The last two arguments leave the panel's automatic hiding off and have the settings' home
    // button shown once the closure has run.
    home->CallLoadingPlayGame(
        id,
        [scene, id] {
            // Looked up again instead of reusing home, because Instance may have changed or been
            // emptied before the closure runs.
            if (HomeUIController* controller = HomeUIController::Instance.get()) {
                controller->HideHomePanel();
            }
            if (GameManager* manager = GameManager::Instance.get()) {
                manager->PlayMiniGame(scene, id);
            } else {
                Debug::LogError("Cannot start minigame " + std::to_string(id) + ": no game manager");
            }
        },
        false, true);
}
