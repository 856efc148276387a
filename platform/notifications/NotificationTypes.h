/*
 * Plain values passed between callers, the notification services and the schedule.
 */
#pragma once
// The values of the local-notification stand-ins.

#include <chrono>
#include <string>

// NotificationSchedule saves these as their numbers, 0 to 3, and clamps to that range on loading.
// Reordering them changes the meaning of saved files, and a new value needs a wider clamp.
enum class Importance { None, Low, Default, High };

struct NotificationChannel {
    std::string id;
    std::string name;
    Importance importance = Importance::Default;
    std::string description;
    std::string group;
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
};

struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    bool showTimestamp = false;
    // Left unset, this is the clock's epoch.
    std::chrono::system_clock::time_point fireTime;
};

enum class NotificationStatus { Unavailable, Unknown, Scheduled, Delivered };

enum class PermissionStatus { RequestPending, Allowed, Denied, DeniedDontAskAgain, NotificationsBlockedForApp };

struct ScheduledNotification {
    int id = 0;
    std::string channelId;
    Notification notification;
};
