/*
 * Converts the sensitivity setting into the look aim's two axis speeds. The cached setting is
 * applied once in Awake; later changes arrive through the registered callback.
 */
#include "game/Camera/CameraSensSetter.h"

#include "engine/camera/Camera.h"
#include "engine/camera/FollowCamera.h"
#include "engine/camera/LookAim.h"
#include "engine/core/Debug.h"
#include "engine/core/WhileAlive.h"
#include "utilities/Data/DataController.h"

void CameraSensSetter::Awake() {
    FollowCamera* cam = GetComponent<FollowCamera>();
    if (cam == nullptr) {
        Debug::LogError("CameraSensSetter: no follow camera on its object");
        return;
    }
    // Set before the registration and SetSens, because SetSpeeds does nothing without it.
    m_pov = &cam->GetLookAim();
    // The callback delivers two finished speeds, so it bypasses the scaling in SetSens.
    DataController::RegisterCameraSens(*this, WhileAlive(*this, [this](float h, float v) { SetSpeeds(h, v); }));
    SetSens(DataController::Setting_Sensitivity());
}

void CameraSensSetter::SetSens(float sens) {
    // A sensitivity of 100 gives 20 horizontally and 20 * 0.56 = 11.2 vertically.
    const float horizontal = sens * kSpeedPerUnit;
    SetSpeeds(horizontal, horizontal * kVerticalShare);
}

void CameraSensSetter::SetSpeeds(float horizontal, float vertical) {
    if (LookAim* pov = m_pov.get()) {
        pov->HorizontalAxis.MaxSpeed = horizontal;
        pov->VerticalAxis.MaxSpeed = vertical;
    }
}
