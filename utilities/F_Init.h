#pragma once
// A stand-alone boot loader: shows a loading bar, loads the menu scene with activation held and releases it after 3.75
// s.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

class Image;

class F_Init : public Component {
public:
    static constexpr int kMenuBuildIndex = 1;

    // From the scene.
    Ref<GameObject> loadingCanvas;
    Ref<Image> process;

    // This loader's own flag; the home screen's start-up checks do not read it.
    bool LoadComplete = false;

    void Awake() override;
    void Start() override;

    Routine LoadSceneAsync(int scene);

private:
    Routine Boot();
    Tween FillBar(float to, float duration);

    Tween m_processHandle;
};
