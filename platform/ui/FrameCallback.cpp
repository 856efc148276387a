/*
 * Calls the stored function on each Update, or does nothing when none is set.
 */
#include "platform/ui/FrameCallback.h"

void FrameCallback::Update() {
    if (m_callback) {
        m_callback();
    }
}
