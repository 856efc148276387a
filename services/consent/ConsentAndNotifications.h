#pragma once
// Puts the consent gate and the local notifications on the start-up scene's persistent object.

class GameObject;
class CMPManager;
class NotificationPhone;

struct ConsentAndNotifications {
    CMPManager* consent = nullptr;
    NotificationPhone* notifications = nullptr;
};

// root must live for the whole run (the start-up loader's object, which survives scene loads): the consent
// flow holds the game while its form is up, and the reminders are scheduled at every move to the background.
ConsentAndNotifications AddConsentAndNotifications(GameObject& root);
