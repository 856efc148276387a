#include "platform/notifications/DesktopNotifications.h"

#include "engine/prefs/DataPaths.h"
#include "platform/common/PlatformLog.h"

#include <fstream>
#include <system_error>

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
        std::error_code ec;
        const std::filesystem::path aside = DataPaths::CorruptAsideName(m_file);
        std::filesystem::rename(m_file, aside, ec);
        PlatformLog::Error("[Notifications] " + m_file.string() + " is unreadable (" + error.what() +
                           "); moved to " + aside.string() + ", starting with no notifications");
    }
}

void DesktopNotifications::Save() const {
    const std::filesystem::path temporary = m_file.string() + ".tmp";
    {
        std::ofstream out{temporary, std::ios::trunc};
        out << m_schedule.ToJson().dump(2) << '\n';
        if (!out) {
            PlatformLog::Error("[Notifications] cannot write " + temporary.string());
            return;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, m_file, ec);
    if (ec) {
        PlatformLog::Error("[Notifications] cannot save " + m_file.string() + ": " + ec.message());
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
