#pragma once
// Knows which minigame is being played (-1 on the home screen); scene switching builds on it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class GameManager : public Component {
public:
    // The game manager; a later one overwrites it.
    static inline Ref<GameManager> Instance;

    // True from launch and each return to the menu until the next minigame start is logged.
    bool _startGame = true;
    // Index of the running minigame in the minigame registry; -1 on the home screen.
    int miniGameIndex = -1;

    int MiniGameIndex() const { return miniGameIndex; }

    void Awake() override { Instance = this; }
};
