#pragma once
// The badge on the timed rewards button: on while a reward can be claimed, or after a countdown to the next one.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class RewardNoticeCounter : public Component {
public:
    // From the scene: the badge object. The countdown runs on this component's own object, which stays active.
    Ref<GameObject> m_redNotice;

    // Writes the badge's active state only when it differs.
    void SetRedNotice(bool state);
    // Stops a running countdown, turns the badge off and turns it on after `time` seconds of game time.
    void SetCounter(float time);
    void StopCounter() { CancelInvoke(); }
};
