#pragma once
// Keeps the 13 re-engagement reminders of the next 30 days scheduled on the phone, counted from the last time
// the app went to the background or quit; registers their channel and asks for the permission once per
// process, after the consent flow.

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"
#include "engine/core/Routine.h"
#include "platform/notifications/NotificationTypes.h"

#include <chrono>
#include <cstdint>
#include <string>

class NotificationPhone : public Component {
public:
    // The permission request ended with the answer allowed; nothing reads it.
    static inline bool allowPermission = false;
    // The channel has been registered in this process.
    static inline bool initialized = false;

    static constexpr const char* kContent1 = "🧗 Reach the top and claim your glory!";
    static constexpr const char* kContent2 = "⚡ Your tower awaits, champion! Time to climb higher!";
    static constexpr const char* kContent3 = "🎁 Daily reward is ready! Jump back into action!";
    static constexpr const char* kContent4 = "🚀 Only the brave reach the top. Are you one of them?";
    static constexpr int kSteps = 13;

    // Identifier of the notification channel; a setting of the scene.
    std::string channelID = "channel_id";

    NotificationPhone();

    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    Routine RequestNotificationPermission();
    // Cancels every notification of the app, then posts the series counted from now.
    void FSendMultipleNotis();
    // From now (local time) to the next e_hour:00 (today if still to come, else tomorrow), plus e_addDay - 1
    // calendar days.
    static std::chrono::seconds FCalculateTimeUntil(int e_hour, int e_addDay);
    void FSendNoti(int id, std::chrono::seconds span, const std::string& title, const std::string& content);
    void FSendNoti(int id, const DateTime& schedule, const std::string& title, const std::string& content);

    // The phone's clock reading for a local date and time.
    static std::chrono::system_clock::time_point ToSystemTime(const DateTime& local);

    const NotificationChannel& channel() const { return _notificationChannel; }
    const std::string& title() const { return _title1; }

private:
    void RegisterChannel();

    NotificationChannel _notificationChannel;
    // Every instance carries the title and texts, so no series is ever posted empty.
    std::string _title1;
    std::string _content1 = kContent1;
    std::string _content2 = kContent2;
    std::string _content3 = kContent3;
    std::string _content4 = kContent4;
};
