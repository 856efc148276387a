/*
 * Moves the floatie between two anchors by reparenting it and then rewriting its whole local
 * transform. Awake and Start fetch the worn-wing holder and the catalogue. SetFloatiePos needs
 * them just for the seated case, where SeatedPose turns the worn index into a model name and that
 * name into a pose.
 */
#include "game/Slide/FloatieSwapper.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "game/Data/SO_WingShopData.h"
#include "game/Data/VezezIvuDido_DataController.h"
#include "game/SkinsAndWings/WingsContainer.h"

#include <string>

void FloatieSwapper::Awake() { m_container = GetComponent<WingsContainer>(); }

void FloatieSwapper::Start() {
    if (const VezezIvuDido_DataController* data = VezezIvuDido_DataController::Instance.get()) {
        m_wingsList = data->m_wingShopData;
    }
}

void FloatieSwapper::SetFloatiePos(bool state) {
    Transform* floatie = m_floatie.get();
    Transform* anchor = state ? m_sittingPos.get() : m_standingPos.get();
    if (!floatie || !anchor) {
        Debug::LogError("FloatieSwapper: the floatie or its anchors are not set");
        return;
    }
    // The parent changes first because the pose is local to the new anchor; standing writes the
    // neutral pose, which wipes what the seated one left behind.
    floatie->SetParent(anchor, false);
    const Pose pose = state ? SeatedPose() : Pose{};
    floatie->SetLocalPosition(pose.m_overridePos);
    floatie->SetLocalEulerAngles(pose.m_overrideRot);
    floatie->SetLocalScale(pose.m_overrideScale);
}

FloatieSwapper::Pose FloatieSwapper::SeatedPose() const {
    const WingsContainer* container = m_container.get();
    // A missing container becomes -1, so it fails the same range check as a bad index.
    const int id = container ? container->m_id : -1;
    if (!m_wingsList || id < 0 || id >= static_cast<int>(m_wingsList->m_wingShopItemData.size())) {
        Debug::LogError("FloatieSwapper: wing " + std::to_string(id) + " is not in the wing catalogue");
        return Pose{};
    }
    const auto found = m_wingPoses.find(m_wingsList->m_wingShopItemData[static_cast<size_t>(id)].m_wingsData);
    return found == m_wingPoses.end() ? Pose{} : found->second;
}
