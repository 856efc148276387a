#pragma once
// The notifications of the app in memory, judged against a clock that tests can set: both
// notification stand-ins keep their state here.

#include "platform/notifications/INotifications.h"

#include <functional>
#include <nlohmann/json.hpp>

class NotificationSchedule {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    explicit NotificationSchedule(Clock clock = {});

    void RegisterChannel(const NotificationChannel& channel);
    int Send(const Notification& notification, const std::string& channelId);
    NotificationStatus Status(int id) const;
    // False when no notification has that id.
    bool Update(int id, const Notification& notification, const std::string& channelId);
    bool Cancel(int id);
    void CancelAll();

    const std::vector<NotificationChannel>& channels() const { return m_channels; }
    const std::vector<ScheduledNotification>& notifications() const { return m_notifications; }
    std::chrono::system_clock::time_point Now() const;

    nlohmann::json ToJson() const;
    // Throws nlohmann::json::exception or std::invalid_argument on a malformed document.
    void FromJson(const nlohmann::json& document);

private:
    Clock m_clock;
    std::vector<NotificationChannel> m_channels;
    std::vector<ScheduledNotification> m_notifications;
    int m_nextId = 1;
};
