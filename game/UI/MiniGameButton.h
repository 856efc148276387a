#pragma once
// One entry of the home list: a minigame's name, picture, badge and players-online number, and its click.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

class ButtonEffectLogic;
class Image;
class Text;

class MiniGameButton : public Component {
public:
    static constexpr const char* kComingSoon = "Coming soon!";

    // From the template.
    Ref<ButtonEffectLogic> buttonMiniGame;
    Ref<GameObject> mostPlayer;
    Ref<GameObject> newGame;
    Ref<GameObject> completed;
    Ref<GameObject> comingSoon;
    Ref<Text> gameNameText;
    Ref<Text> countOnlineText;
    Ref<Image> gameIconImage;

    int gameID = -1;
    std::string sceneGameName;
    // Locked in the registry, or its scene is not in this build.
    bool isLocked = false;

    void Awake() override;
    // Fills the entry from registry record id; an id the registry lacks leaves it locked.
    void Init(int id);
    void RefreshPlayerOnline();
    void PlayMiniGame();

    int playersOnline() const { return m_playersOnline; }

private:
    void ShowLocked();

    int m_playersOnline = 0;
};
