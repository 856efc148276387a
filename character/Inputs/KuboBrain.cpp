#include "character/Inputs/KuboBrain.h"

#include "engine/core/Transform.h"

void KuboBrain::Awake() { m_useExternalReference = static_cast<bool>(m_externalRotationReference); }

void KuboBrain::OnGetInput() {
    if (!m_useExternalReference) {
        return;
    }
    // A camera destroyed after creation leaves the last heading in place.
    if (const Transform* reference = m_externalRotationReference.get()) {
        m_inputHolder->ExternalPlanarDirection = Vec3::ProjectOnPlane(reference->forward(), Vec3::up);
    }
}
