#pragma once
// The process-wide cache of the player's settings, written through to the store, and the minigame registry.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "utilities/Data/SO_MiniGameData.h"

#include <functional>
#include <memory>

class DataController : public Component {
public:
    // Sets the look aim's maximum speeds (horizontal, vertical) of a follow camera.
    using ApplyCameraSpeeds = std::function<void(float horizontal, float vertical)>;

    static inline Ref<DataController> Instance;

    // Assigned by the scene before the object wakes.
    std::shared_ptr<const SO_MiniGameData> m_minigames;

    void Awake() override;

    // Getters read the cache only; setters write the cache, then the store (also for an unchanged value).
    static bool UserRateShowed() { return _userRateShowed; }
    static void SetUserRateShowed(bool value);
    static bool Setting_Music() { return _settingMusic; }
    static void SetSetting_Music(bool value);
    static bool Setting_SFX() { return _settingSFX; }
    static void SetSetting_SFX(bool value);
    static bool Setting_Vibrate() { return _settingVibrate; }
    static void SetSetting_Vibrate(bool value);
    static float Setting_Sensitivity() { return _settingSensitivity; }
    // Also applies the new speeds to the registered follow camera, if it is still alive.
    static void SetSetting_Sensitivity(float value);

    // The follow camera registers itself at its creation; a later registration replaces it.
    static void RegisterCameraSens(Component& owner, ApplyCameraSpeeds apply);

    // Back to the state before any DataController was created (settings off, sensitivity 0).
    static void ResetCache();

private:
    static void ApplySensitivityToCamera(float sensitivity);

    static inline bool _userRateShowed = false;
    static inline bool _settingMusic = false;
    static inline bool _settingSFX = false;
    static inline bool _settingVibrate = false;
    static inline float _settingSensitivity = 0.0f;
    static inline Ref<Component> m_camSens;
    static inline ApplyCameraSpeeds m_camSensApply;
};
