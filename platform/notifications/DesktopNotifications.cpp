#include "platform/notifications/DesktopNotifications.h"

#include "platform/common/PlatformLog.h"
#include "platform/common/WholeFile.h"

#include <fstream>

namespace {

class GrantedPermission : public INotificationPermissionRequest {
public:
    PermissionStatus status() const override { return PermissionStatus::Allowed; }
};

} // namespace

DesktopNotifications::DesktopNotifications(std::filesystem::path file, NotificationSchedule::Clock clock)
    : m_file(std::move(file)), m_schedule(std::move(clock)) {
    Load();
}

void DesktopNotifications::Load() {
    std::ifstream in{m_file};
    if (!in) {
        return;
    }
    try {
        m_schedule.FromJson(nlohmann::json::parse(in));
    } catch (const std::exception& error) {
        // A damaged schedule is kept aside for a look, never silently overwritten.
        const std::filesystem::path aside = WholeFile::MoveAside(m_file);
        PlatformLog::Error("[Notifications] " + m_file.string() + " is unreadable (" + error.what() +
                           "); moved to " + aside.string() + ", starting with no notifications");
    }
}

void DesktopNotifications::Save() const {
    if (const auto error = WholeFile::Write(m_file, m_schedule.ToJson().dump(2) + '\n')) {
        PlatformLog::Error("[Notifications] cannot save the schedule: " + *error);
    }
}

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
    m_schedule.RegisterChannel(channel);
    Save();
}

int DesktopNotifications::SendNotification(const Notification& notification, const std::string& channelId) {
    const int id = m_schedule.Send(notification, channelId);
    Save();
    return id;
}

NotificationStatus DesktopNotifications::CheckScheduledNotificationStatus(int id) const {
    return m_schedule.Status(id);
}

void DesktopNotifications::UpdateScheduledNotification(int id, const Notification& notification,
                                                       const std::string& channelId) {
    if (m_schedule.Update(id, notification, channelId)) {
        Save();
    }
}

void DesktopNotifications::CancelNotification(int id) {
    if (m_schedule.Cancel(id)) {
        Save();
    }
}

void DesktopNotifications::CancelAllNotifications() {
    m_schedule.CancelAll();
    Save();
}

std::shared_ptr<INotificationPermissionRequest> DesktopNotifications::RequestPermission() {
    return std::make_shared<GrantedPermission>();
}
