/*
 * Keeps notifications in a NotificationSchedule with no file behind it and counts the calls a test
 * wants to check. Permission requests share one atomic answer with the service, so a later
 * SetPermission also shows in requests already handed out.
 */
#include "platform/notifications/ScriptedNotifications.h"

namespace {

class ScriptedPermission : public INotificationPermissionRequest {
public:
    explicit ScriptedPermission(std::shared_ptr<std::atomic<PermissionStatus>> answer) : m_answer(std::move(answer)) {}
    PermissionStatus status() const override { return m_answer->load(); }

private:
    std::shared_ptr<std::atomic<PermissionStatus>> m_answer;
};

}  // namespace

ScriptedNotifications::ScriptedNotifications(NotificationSchedule::Clock clock) : m_schedule(std::move(clock)) {}

int ScriptedNotifications::SendNotification(const Notification& notification, const std::string& channelId) {
    ++m_sends;
    return m_schedule.Send(notification, channelId);
}

NotificationStatus ScriptedNotifications::CheckScheduledNotificationStatus(int id) const {
    // A forced status applies to each id, even an unknown one. The schedule is still consulted,
    // since value_or evaluates its argument first.
    return m_forcedStatus.value_or(m_schedule.Status(id));
}

void ScriptedNotifications::UpdateScheduledNotification(int id, const Notification& notification,
                                                        const std::string& channelId) {
    // Counts the call itself, so an update of an unknown id is included.
    ++m_updates;
    m_schedule.Update(id, notification, channelId);
}

void ScriptedNotifications::CancelAllNotifications() {
    ++m_cancelAlls;
    m_schedule.CancelAll();
}

std::shared_ptr<INotificationPermissionRequest> ScriptedNotifications::RequestPermission() {
    return std::make_shared<ScriptedPermission>(m_permission);
}
