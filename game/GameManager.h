#pragma once
// Knows which minigame is being played (-1 on the home screen) and switches between the menu and the minigames.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <string_view>

class SO_MiniGameData;

class GameManager : public Component {
public:
    static constexpr const char* kMenuScene = "MainMenu";

    // The game manager; a later one overwrites it.
    static inline Ref<GameManager> Instance;

    // True from launch and each return to the menu until the next minigame start is logged.
    bool _startGame = true;
    // Index of the running minigame in the minigame registry; -1 on the home screen.
    int miniGameIndex = -1;

    int MiniGameIndex() const { return miniGameIndex; }

    void Awake() override { Instance = this; }

    // Records the index, makes it the suffix of the per-minigame keys (index 0 included) and loads the scene.
    // A scene the build lacks changes nothing but the log, and the play-game panel is taken down.
    void PlayMiniGame(const std::string& nameScene, int index);
    // A minigame scene opened by name rather than from the home list is still that minigame: its registry index
    // becomes the key suffix (and the running index, when there is a game manager), as PlayMiniGame records it.
    // A scene no entry names changes nothing. Returns the index, or -1.
    static int EnterMiniGameScene(const std::string& sceneName, const SO_MiniGameData& registry);
    // Loads the menu, records -1, then offers the rating prompt or else a back-home interstitial, then the banner.
    void BackToMenu();
    // Loads the scene with activation held for at least 1 s; hides the play-game panel once it has loaded.
    void LoadScene(const std::string& sceneName);

private:
    Routine LoadingScene(std::string sceneName, std::function<void()> onLoaded);
};
