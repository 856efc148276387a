#pragma once
// Local notifications for tests: in memory, on a clock and with a permission answer the test sets;
// a status answer can be forced to test the follow-ups.

#include "platform/notifications/NotificationSchedule.h"

#include <atomic>
#include <optional>

class ScriptedNotifications : public INotifications {
public:
    explicit ScriptedNotifications(NotificationSchedule::Clock clock = {});

    // The answer of permission requests, changeable while one is pending.
    void SetPermission(PermissionStatus status) { m_permission->store(status); }
    void ForceStatus(std::optional<NotificationStatus> status) { m_forcedStatus = status; }

    void RegisterChannel(const NotificationChannel& channel) override { m_schedule.RegisterChannel(channel); }
    int SendNotification(const Notification& notification, const std::string& channelId) override;
    NotificationStatus CheckScheduledNotificationStatus(int id) const override;
    void UpdateScheduledNotification(int id, const Notification& notification, const std::string& channelId) override;
    void CancelNotification(int id) override { m_schedule.Cancel(id); }
    void CancelAllNotifications() override;
    std::shared_ptr<INotificationPermissionRequest> RequestPermission() override;

    std::vector<NotificationChannel> channels() const override { return m_schedule.channels(); }
    std::vector<ScheduledNotification> notifications() const override { return m_schedule.notifications(); }
    int sendCount() const { return m_sends; }
    int cancelAllCount() const { return m_cancelAlls; }
    int updateCount() const { return m_updates; }

private:
    NotificationSchedule m_schedule;
    std::shared_ptr<std::atomic<PermissionStatus>> m_permission =
        std::make_shared<std::atomic<PermissionStatus>>(PermissionStatus::Allowed);
    std::optional<NotificationStatus> m_forcedStatus;
    int m_sends = 0;
    int m_cancelAlls = 0;
    int m_updates = 0;
};
