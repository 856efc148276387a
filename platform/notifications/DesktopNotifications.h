#pragma once
// Local notifications on the desktop: the schedule (channel, id, fire time, title, text) lives
// in a file of the data folder, written at every change and read back at the next start, so it
// survives restarts like the phone's own schedule.

#include "platform/notifications/NotificationSchedule.h"

#include <filesystem>

class DesktopNotifications : public INotifications {
public:
    explicit DesktopNotifications(std::filesystem::path file, NotificationSchedule::Clock clock = {});

    void RegisterChannel(const NotificationChannel& channel) override;
    int SendNotification(const Notification& notification, const std::string& channelId) override;
    NotificationStatus CheckScheduledNotificationStatus(int id) const override;
    void UpdateScheduledNotification(int id, const Notification& notification, const std::string& channelId) override;
    void CancelNotification(int id) override;
    void CancelAllNotifications() override;
    std::shared_ptr<INotificationPermissionRequest> RequestPermission() override;

    std::vector<NotificationChannel> channels() const override { return m_schedule.channels(); }
    std::vector<ScheduledNotification> notifications() const override { return m_schedule.notifications(); }

private:
    void Load();
    void Save() const;

    const std::filesystem::path m_file;
    NotificationSchedule m_schedule;
};
