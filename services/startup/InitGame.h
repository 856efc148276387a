#pragma once
// The start-up driver: counts the launch, fetches the remote configuration, loads the menu behind the loading bar,
// decides when the ad layer may start and releases the menu. Its static flags are the start-up state others poll.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

class Image;
struct FetchTask;

class InitGame : public Component {
public:
    static constexpr int kMenuBuildIndex = 1;
    static constexpr int kTicks = 9;

    // The single live driver.
    static inline Ref<InitGame> Instance;
    // Start-up finished; the menu scene may activate.
    static inline bool LoadComplete = false;
    // The ad layer may start the ad network.
    static inline bool InitAds = false;
    // The remote-configuration fetch succeeded and its values were copied.
    static inline bool config_loaded = false;
    // The rating switch of this launch (false until a fetch succeeds).
    static inline bool on_off_rate = false;

    // From the scene.
    Ref<GameObject> loadingCanvas;
    Ref<GameObject> adBreak;
    Ref<GameObject> loadingAoa;
    Ref<Image> fillAdBreakImage;
    Ref<Image> process;
    // Test setting: after each copy of remote values, switch the engaged-user bonus on with short times.
    bool forceRemoteConfig = false;
    // The resume overlay is up.
    bool isLoadingAOA = false;

    bool AdsBreakActive() const;

    // Wakes before the other components of its object, so a second driver takes them down before they wake.
    int ExecutionOrder() const override { return -2000; }
    // Counts the launch; a second driver removes itself before it starts anything.
    void Awake() override;
    void Start() override;

    // Loads the scene with activation held and lets it activate once start-up is complete.
    Routine LoadSceneAsync(int scene);

    // The fetch of this launch: waits for the service, then fetches once; a failed fetch is not retried.
    Routine InitializeRemoteConfig();
    void FetchDataAsync();
    void FetchComplete(const FetchTask& fetchTask);
    // Copies the activated values into the preference keys.
    void CheckConfig();

    // Back to launch state, for a new run in the same process.
    static void ResetLaunchState();

private:
    Routine StartUp();
    bool AppOpenAdQualifies() const;
    Tween FillBar(float to, float duration);

    Tween m_handle;
    Tween m_processHandle;
};
