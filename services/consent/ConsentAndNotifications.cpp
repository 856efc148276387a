/*
 * Adds both components to the given object and returns their pointers, creating the consent gate
 * first because braced initialisers run left to right.
 */
#include "services/consent/ConsentAndNotifications.h"

#include "engine/core/GameObject.h"
#include "services/consent/CMPManager.h"
#include "services/notifications/NotificationPhone.h"

ConsentAndNotifications AddConsentAndNotifications(GameObject& root) {
    return {root.AddComponent<CMPManager>(), root.AddComponent<NotificationPhone>()};
}
