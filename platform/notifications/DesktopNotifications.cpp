/*
 * Keeps the notification schedule in memory and mirrors it to a JSON file. The constructor loads
 * the file once; from then on queries are answered from m_schedule alone, and a change is made
 * there first and then saved. Load and Save log the failures they meet and do not report them to
 * the caller, so the service goes on with what it has in memory.
 */
#include "platform/notifications/DesktopNotifications.h"

#include "platform/common/PlatformLog.h"
#include "platform/common/WholeFile.h"

#include "engine/data/RegularFile.h"

namespace {

// A schedule of a few dozen notifications; far more than that is not one of ours.
constexpr size_t kMaximumScheduleBytes = 1 << 20;

// Reports Allowed from the first poll, so a caller waiting for an answer never sees RequestPending
// here.
class GrantedPermission : public INotificationPermissionRequest {
public:
    PermissionStatus status() const override { return PermissionStatus::Allowed; }
};

}  // namespace

DesktopNotifications::DesktopNotifications(std::filesystem::path file, NotificationSchedule::Clock clock)
    : m_file(std::move(file)), m_schedule(std::move(clock)) {
    Load();
}

void DesktopNotifications::Load() {
    const RegularFileText file = RegularFile::Read(m_file, kMaximumScheduleBytes);
    // No file yet is an ordinary first start, so it is not logged.
    if (file.missing) {
        return;
    }
    if (!file.text) {
        PlatformLog::Error("[Notifications] " + m_file.string() + " " + file.error +
                           "; starting with no notifications");
        return;
    }
    try {
        // Syntax errors and bad fields both end in the catch below. FromJson assigns its members
        // only after reading the whole document, so after a throw the schedule is still empty.
        m_schedule.FromJson(nlohmann::json::parse(*file.text));
    } catch (const std::exception& error) {
        // A damaged schedule is kept aside for a look, never silently overwritten.
        PlatformLog::Error("[Notifications] " + m_file.string() + " is unreadable (" + error.what() + "); " +
                           WholeFile::MoveAside(m_file) + ", starting with no notifications");
    }
}

void DesktopNotifications::Save() const {
    // Titles and texts come from game code; bytes that are not UTF-8 are stored as U+FFFD, not refused.
    const std::string text = m_schedule.ToJson().dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    // A failed write does not undo the change in memory. Each save writes the whole schedule, so
    // the next one that succeeds stores the missed change too.
    if (const auto error = WholeFile::Write(m_file, text + '\n')) {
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
    // An unknown id changes nothing, so the file is not rewritten.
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
