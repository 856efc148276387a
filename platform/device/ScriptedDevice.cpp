/*
 * Sorts addresses into opened or refused by the desktop's own check.
 */
#include "platform/device/ScriptedDevice.h"

bool ScriptedDevice::OpenURL(const std::string& url) {
    if (!IsOpenableWebAddress(url)) {
        m_refused.push_back(url);
        return false;
    }
    m_opened.push_back(url);
    return true;
}
