/*
 * Checks that leaving the application, by pause or by quit, posts a series of thirteen
 * notifications timed from the moment of leaving and replacing the previous series. A settable
 * clock drives the times, and a scripted service records what is posted, cancelled and registered.
 * The component needs a frame after it is added before pause and quit events are raised. Its flags
 * are static, and the permission request also depends on the consent flow's Initialized flag, so
 * all of them are reset around a test.
 */
#include "services/notifications/NotificationPhone.h"
#include "engine/core/Application.h"
#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "platform/Platform.h"
#include "platform/notifications/DesktopNotifications.h"
#include "platform/notifications/ScriptedNotifications.h"
#include "services/consent/CMPManager.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

class NotificationPhoneTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Reset();
        notifications = Platform::InstallScripted().notifications;
        now = DateTime::FromParts(2026, 3, 10, 12, 0, 0);
        // The clock reads the member on each call, so a test moves time by assigning now. The
        // lambda captures this and must be removed before the test object goes away, which
        // TearDown does first.
        DateTime::SetNowSource([this] { return now; });
    }
    void TearDown() override {
        DateTime::SetNowSource(nullptr);
        Platform::Shutdown();
        Reset();
        EngineFixture::TearDown();
    }
    // The consent flag belongs to another service but is cleared here too, because the permission
    // request waits for it.
    static void Reset() {
        NotificationPhone::initialized = false;
        NotificationPhone::allowPermission = false;
        CMPManager::Initialized = false;
    }

    // The frame lets the component start up, so its channel is already registered when the pointer
    // is returned.
    NotificationPhone* AddPhone() {
        NotificationPhone* phone = GameObject::Create("Notifications")->AddComponent<NotificationPhone>();
        Step();
        return phone;
    }
    // The pause posts the series and the return adds nothing, so this can be repeated within one
    // test to leave at several moments.
    void Leave() {
        Application::RaisePause(true);
        Application::RaisePause(false);
    }
    // The index counts from zero, so step 1 of the series is index 0. A missing entry throws from
    // at() instead of reading past the end.
    std::chrono::system_clock::time_point FireTime(size_t index) const {
        return notifications->notifications().at(index).notification.fireTime;
    }

    std::shared_ptr<ScriptedNotifications> notifications;
    DateTime now;
};

// Steps are whole days after the next 06:00 or 18:00, whichever hour they use. The thirteenth lies
// 29 days after the next 18:00: leaving on 10 March at 05:30 puts it on 8 April.
TEST_F(NotificationPhoneTest, TheSeriesFollowsTheTimeOfLeaving) {
    // Inside this body the name hides the fixture's Step(), so frames pass through AddPhone
    // instead.
    struct Step {
        int month, day, hour;
        const char* text;
    };
    // Leaving at 05:30: every step of the series.
    const Step series[] = {
        {3, 10, 6, NotificationPhone::kContent1},  {3, 10, 18, NotificationPhone::kContent2},
        {3, 11, 18, NotificationPhone::kContent2}, {3, 13, 6, NotificationPhone::kContent3},
        {3, 15, 18, NotificationPhone::kContent4}, {3, 17, 18, NotificationPhone::kContent2},
        {3, 19, 18, NotificationPhone::kContent1}, {3, 21, 18, NotificationPhone::kContent2},
        {3, 24, 18, NotificationPhone::kContent3}, {3, 27, 18, NotificationPhone::kContent4},
        {4, 1, 18, NotificationPhone::kContent1},  {4, 4, 18, NotificationPhone::kContent1},
        {4, 8, 18, NotificationPhone::kContent2},
    };
    AddPhone();
    // The clock moves after the component has started at noon, which shows that the times follow
    // the leaving and not the start.
    now = DateTime::FromParts(2026, 3, 10, 5, 30, 0);
    Leave();
    const std::vector<ScheduledNotification> posted = notifications->notifications();
    // The loop runs over the posted entries and indexes the thirteen rows above, so a longer list
    // must stop the test here.
    ASSERT_EQ(posted.size(), 13u);
    for (size_t i = 0; i < posted.size(); ++i) {
        SCOPED_TRACE(i + 1);
        const Notification& n = posted[i].notification;
        EXPECT_EQ(n.fireTime, NotificationPhone::ToSystemTime(
                                  DateTime::FromParts(2026, series[i].month, series[i].day, series[i].hour)));
        EXPECT_EQ(n.text, series[i].text);
        EXPECT_EQ(n.title, Application::productName());
        EXPECT_EQ(posted[i].channelId, "channel_id");
        EXPECT_EQ(n.smallIcon, "icon_0");
        EXPECT_EQ(n.largeIcon, "icon_1");
        EXPECT_TRUE(n.showTimestamp);
    }

    // Steps 1, 2 and 13 for other moments of leaving.
    struct Case {
        DateTime leaving;
        DateTime first, second, last;
    };
    // At 19:00 both hours have passed, so steps 1 and 2 move to the 11th and step 13 to 9 April.
    // At exactly 06:00 the same day still counts, while one second past 18:00 already moves on to
    // the next day.
    const Case cases[] = {
        {DateTime::FromParts(2026, 3, 10, 19, 0, 0), DateTime::FromParts(2026, 3, 11, 6),
         DateTime::FromParts(2026, 3, 11, 18), DateTime::FromParts(2026, 4, 9, 18)},
        // An exact hit is still to come.
        {DateTime::FromParts(2026, 3, 10, 6, 0, 0), DateTime::FromParts(2026, 3, 10, 6),
         DateTime::FromParts(2026, 3, 10, 18), DateTime::FromParts(2026, 4, 8, 18)},
        // Across the end of a month and a year.
        {DateTime::FromParts(2026, 12, 31, 18, 0, 1), DateTime::FromParts(2027, 1, 1, 6),
         DateTime::FromParts(2027, 1, 1, 18), DateTime::FromParts(2027, 1, 30, 18)},
    };
    // No clean-up is needed between the cases, because each departure replaces the series of the
    // one before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.leaving.ToString());
        now = c.leaving;
        Leave();
        ASSERT_EQ(notifications->notifications().size(), 13u);
        EXPECT_EQ(FireTime(0), NotificationPhone::ToSystemTime(c.first));
        EXPECT_EQ(FireTime(1), NotificationPhone::ToSystemTime(c.second));
        EXPECT_EQ(FireTime(12), NotificationPhone::ToSystemTime(c.last));
    }
    now = DateTime::FromParts(2026, 3, 10, 5, 30, 0);
    // From 05:30 it is 30 minutes to 06:00 and twelve and a half hours to 18:00.
    EXPECT_EQ(NotificationPhone::FCalculateTimeUntil(6, 1), std::chrono::minutes(30));
    EXPECT_EQ(NotificationPhone::FCalculateTimeUntil(18, 1), std::chrono::minutes(12 * 60 + 30));
}

TEST_F(NotificationPhoneTest, EveryDepartureReplacesTheSeriesAndEveryInstanceHasItsTexts) {
    NotificationPhone* first = AddPhone();
    ASSERT_EQ(notifications->channels().size(), 1u);
    const NotificationChannel channel = notifications->channels()[0];
    EXPECT_EQ(channel.id, "channel_id");
    EXPECT_EQ(channel.name, "Default Channel");
    EXPECT_EQ(channel.description, "Generic Notifications");
    EXPECT_EQ(channel.importance, Importance::High);
    EXPECT_FALSE(channel.canShowBadge || channel.enableLights || channel.enableVibration || channel.canBypassDnd);
    // Starting up registers the channel but posts nothing; the series waits for a departure.
    EXPECT_TRUE(notifications->notifications().empty());

    Application::RaisePause(true);
    Application::RaisePause(false);  // coming back changes nothing
    EXPECT_EQ(notifications->sendCount(), 13);
    now = now.AddDays(2);
    Leave();
    // One cancellation for each of the two departures. Without it the list would now hold 26
    // entries.
    EXPECT_EQ(notifications->cancelAllCount(), 2);
    ASSERT_EQ(notifications->notifications().size(), 13u);
    // The clock stands at noon on the 12th, when 06:00 has already passed, so the first step falls
    // on the 13th.
    EXPECT_EQ(FireTime(0), NotificationPhone::ToSystemTime(DateTime::FromParts(2026, 3, 13, 6)));

    // A second copy registers nothing, but what it posts is never empty.
    Destroy(&first->gameObject());
    AddPhone();
    // Registration happens once, but the texts must be ready in each instance; tying them to the
    // registration would leave this second copy with empty notifications.
    EXPECT_EQ(notifications->channels().size(), 1u);
    Leave();
    for (const ScheduledNotification& n : notifications->notifications()) {
        EXPECT_FALSE(n.notification.title.empty());
        EXPECT_FALSE(n.notification.text.empty());
    }
}

TEST_F(NotificationPhoneTest, QuittingWithoutEverLeavingSchedulesTheSeries) {
    AddPhone();
    // No pause came first, so the thirteen entries can only come from the quit event.
    Application::RaiseQuit();
    ASSERT_EQ(notifications->notifications().size(), 13u);
    EXPECT_EQ(notifications->channels().size(), 1u);
    // At noon the next 18:00 comes before the next 06:00, yet index 0 is still step 1: the list
    // keeps the order of the series, not of the firing times.
    EXPECT_EQ(notifications->notifications()[0].notification.text, NotificationPhone::kContent1);
}

TEST_F(NotificationPhoneTest, ThePermissionIsAskedOnlyAfterTheConsentFlowAndNothingWaitsForIt) {
    notifications->SetPermission(PermissionStatus::RequestPending);
    AddPhone();
    Frames(10);
    EXPECT_FALSE(NotificationPhone::allowPermission);
    // No consent flow runs in this test; the flag alone lets the request go ahead.
    CMPManager::Initialized = true;
    Frames(10);  // the request is pending
    Leave();
    EXPECT_EQ(notifications->notifications().size(), 13u);
    EXPECT_FALSE(NotificationPhone::allowPermission);
    notifications->SetPermission(PermissionStatus::Allowed);
    // The component notices the answer while frames run, so the flag is read after two of them and
    // not straight after the change.
    Frames(2);
    EXPECT_TRUE(NotificationPhone::allowPermission);
}

TEST_F(NotificationPhoneTest, ANotificationTheServiceCannotAccountForIsPostedOnceMore) {
    AddPhone();
    notifications->ForceStatus(NotificationStatus::Unknown);
    Leave();
    // Thirteen posts and one repeat for each make 26. The status is still Unknown after the
    // repeat, so this also shows that posting does not loop until the service knows the
    // notification.
    EXPECT_EQ(notifications->sendCount(), 26);
    notifications->ForceStatus(NotificationStatus::Scheduled);
    Leave();
    EXPECT_EQ(notifications->notifications().size(), 13u);
    EXPECT_EQ(notifications->updateCount(), 0);
}

TEST_F(NotificationPhoneTest, TheDesktopScheduleSurvivesARestart) {
    const TempFolder folder;
    const auto file = folder.File("notifications.json");
    // The service is swapped before the component starts, so that the channel is registered with
    // it too.
    Platform::SetNotifications(std::make_shared<DesktopNotifications>(file));
    AddPhone();
    Application::RaiseQuit();
    // A second object reads the file while the first is still alive, so the schedule must be on
    // disk by the time the quit event returns.
    const DesktopNotifications reopened(file);
    ASSERT_EQ(reopened.notifications().size(), 13u);
    // The last entry shows that the whole series came back in its order.
    EXPECT_EQ(reopened.notifications()[12].notification.text, NotificationPhone::kContent2);
    ASSERT_EQ(reopened.channels().size(), 1u);
    EXPECT_EQ(reopened.channels()[0].name, "Default Channel");
}

}  // namespace
