#pragma once
// The phone's local notifications: channels, scheduling, status, update, cancel and the
// permission request. Main thread.

#include "platform/notifications/NotificationTypes.h"

#include <memory>
#include <vector>

class INotificationPermissionRequest {
public:
    virtual ~INotificationPermissionRequest() = default;
    // RequestPending until the user answers.
    virtual PermissionStatus status() const = 0;
};

class INotifications {
public:
    virtual ~INotifications() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Returns the identifier the service gave the notification.
    virtual int SendNotification(const Notification& notification, const std::string& channelId) = 0;
    virtual NotificationStatus CheckScheduledNotificationStatus(int id) const = 0;
    virtual void UpdateScheduledNotification(int id, const Notification& notification,
                                             const std::string& channelId) = 0;
    virtual void CancelNotification(int id) = 0;
    // Every scheduled and shown notification of the app.
    virtual void CancelAllNotifications() = 0;
    virtual std::shared_ptr<INotificationPermissionRequest> RequestPermission() = 0;

    virtual std::vector<NotificationChannel> channels() const = 0;
    virtual std::vector<ScheduledNotification> notifications() const = 0;
};
