/*
 * Schedules a fixed series of reminder notifications and renews it when the app pauses or quits.
 * Start marks the process as initialized, registers the channel and starts the permission routine;
 * a pause before that posts nothing. FSendMultipleNotis cancels the earlier series and walks
 * kSeries, turning each step into a delay, then a local date and finally a system time point. The
 * permission answer is kept in a static flag and does not hold back the posting.
 */
#include "services/notifications/NotificationPhone.h"

#include "engine/core/Application.h"
#include "platform/notifications/PlatformNotifications.h"
#include "services/consent/CMPManager.h"

#include <array>
#include <ctime>

namespace {
// The day counts from 1 at the next time the clock shows hour:00. With the app left at 10:00, {6,
// 1} falls 20 hours later and {18, 1} only 8, so the rows need not fire in table order.
struct Step {
    int hour;
    int day;
    int content;  // 1 to 4
};

constexpr std::array<Step, NotificationPhone::kSteps> kSeries{{
    {6, 1, 1},
    {18, 1, 2},
    {18, 2, 2},
    {6, 4, 3},
    {18, 6, 4},
    {18, 8, 2},
    {18, 10, 1},
    {18, 12, 2},
    {18, 15, 3},
    {18, 18, 4},
    {18, 23, 1},
    {18, 26, 1},
    {18, 30, 2},
}};
}  // namespace

NotificationPhone::NotificationPhone() : _title1(Application::productName()) {}

void NotificationPhone::Start() {
    // The flag is static, so a second instance or a reloaded scene neither registers the channel
    // nor asks for permission again.
    if (initialized) {
        return;
    }
    initialized = true;
    RegisterChannel();
    StartCoroutine(RequestNotificationPermission());
}

void NotificationPhone::RegisterChannel() {
    _notificationChannel = NotificationChannel{};
    _notificationChannel.id = channelID;
    _notificationChannel.name = "Default Channel";
    _notificationChannel.importance = Importance::High;
    _notificationChannel.description = "Generic Notifications";
    Platform::Notifications()->RegisterChannel(_notificationChannel);
}

void NotificationPhone::OnApplicationPause(bool paused) {
    if (paused && initialized) {
        FSendMultipleNotis();
    }
}

void NotificationPhone::OnApplicationQuit() { FSendMultipleNotis(); }

Routine NotificationPhone::RequestNotificationPermission() {
    co_await WaitUntil([] { return CMPManager::Initialized.load(); });
    const std::shared_ptr<INotificationPermissionRequest> request = Platform::Notifications()->RequestPermission();
    // Without a request there is nothing to poll, and allowPermission keeps its earlier value.
    if (!request) {
        co_return;
    }
    while (request->status() == PermissionStatus::RequestPending) {
        co_await NextFrame;
    }
    allowPermission = request->status() == PermissionStatus::Allowed;
}

void NotificationPhone::FSendMultipleNotis() {
    // Cancelling first keeps repeated pauses from piling up several copies of the series.
    Platform::Notifications()->CancelAllNotifications();
    const std::array<const std::string*, 4> contents{&_content1, &_content2, &_content3, &_content4};
    for (int id = 1; id <= kSteps; ++id) {
        const Step& step = kSeries[static_cast<size_t>(id - 1)];
        FSendNoti(id, FCalculateTimeUntil(step.hour, step.day), _title1,
                  *contents[static_cast<size_t>(step.content - 1)]);
    }
}

// At 10:00, hour 6 and day 4 start from 06:00 today, already past, so tomorrow, then 3 more days:
// 20 + 72 = 92 hours, or 331200 seconds. Exactly on the hour the target stays today, and day 1
// then gives 0 seconds.
std::chrono::seconds NotificationPhone::FCalculateTimeUntil(int e_hour, int e_addDay) {
    const DateTime now = DateTime::Now();
    DateTime target = DateTime::FromParts(now.year(), now.month(), now.day(), e_hour);
    if (now > target) {
        target = target.AddDays(1);
    }
    if (e_addDay > 1) {
        target = target.AddDays(e_addDay - 1);
    }
    return std::chrono::seconds{target.SecondsSince(now)};
}

void NotificationPhone::FSendNoti(int id, std::chrono::seconds span, const std::string& title,
                                  const std::string& content) {
    FSendNoti(id, DateTime::Now().AddSeconds(span.count()), title, content);
}

void NotificationPhone::FSendNoti(int /*id*/, const DateTime& schedule, const std::string& title,
                                  const std::string& content) {
    Notification notification;
    notification.title = title;
    notification.text = content;
    notification.smallIcon = "icon_0";
    notification.largeIcon = "icon_1";
    notification.showTimestamp = true;
    notification.fireTime = ToSystemTime(schedule);
    const std::shared_ptr<INotifications> service = Platform::Notifications();
    const int posted = service->SendNotification(notification, channelID);
    // The service lost track of it: post once more. Its identifiers are its own, so no other answer names a
    // notification of this series to update or cancel.
    if (service->CheckScheduledNotificationStatus(posted) == NotificationStatus::Unknown) {
        service->SendNotification(notification, channelID);
    }
}

std::chrono::system_clock::time_point NotificationPhone::ToSystemTime(const DateTime& local) {
    // std::tm counts years from 1900 and months from 0, so March 2000 is stored as 100 and 2.
    std::tm parts{};
    parts.tm_year = local.year() - 1900;
    parts.tm_mon = local.month() - 1;
    parts.tm_mday = local.day();
    parts.tm_hour = local.hour();
    parts.tm_min = local.minute();
    parts.tm_sec = local.second();
    parts.tm_isdst = -1;  // whatever the zone's rule is on that day
    return std::chrono::system_clock::from_time_t(std::mktime(&parts));
}
