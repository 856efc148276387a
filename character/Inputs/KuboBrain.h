#pragma once
// The input source of one character: fills its input holder once per frame when the graph asks.

#include "character/Inputs/KuboInputHolder.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>

class KuboBrain : public Component {
public:
    void Awake() override;

    // Called by the state graph in every frame in which no transition fires.
    virtual void OnGetInput();

    // Shared with the blackboard and every state of the character.
    const std::shared_ptr<KuboInputHolder>& InputHolder() const { return m_inputHolder; }

    // The transform whose heading defines "forward" (usually the camera); set before Awake.
    void SetExternalRotationReference(Transform* reference) { m_externalRotationReference = reference; }

protected:
    std::shared_ptr<KuboInputHolder> m_inputHolder = std::make_shared<KuboInputHolder>();
    Ref<Transform> m_externalRotationReference;
    bool m_useExternalReference = false;
};
