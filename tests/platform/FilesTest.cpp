/*
 * Runs the desktop platform services against real files in a temporary folder and checks what they
 * write, read back and log. Analytics and attribution append JSON lines, remote configuration goes
 * through fetch and then activate before a value can be read, and notifications keep their
 * schedule in a file that a later instance loads. Answers to configuration requests come while
 * frames are stepped, so the tests call Step before looking at them. Restarts are played by
 * letting one object go out of scope and building another on the same path. The address tests use
 * a recording launcher, so no program is started.
 */
#include "engine/core/MainThreadDispatcher.h"
#include "platform/analytics/DesktopAnalytics.h"
#include "platform/attribution/DesktopAttribution.h"
#include "platform/device/DesktopSystemOpener.h"
#include "platform/device/ScriptedDevice.h"
#include "platform/notifications/DesktopNotifications.h"
#include "platform/remoteconfig/DesktopRemoteConfig.h"
#include "platform/remoteconfig/ScriptedRemoteConfig.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FullDisk.h"

#include <algorithm>
#include <fstream>
#include <thread>

namespace {

// Gives each test an empty folder of its own on top of a fresh engine. File, Write and Lines work
// on names inside that folder.
class PlatformFilesTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The test's name keeps two tests of one run out of each other's folder. The seed can
        // repeat between runs, so a folder left by an earlier run is deleted before this one is
        // made; otherwise its files would be loaded as saved state.
        m_folder = std::filesystem::temp_directory_path() /
                   ("skytruss-platform-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override {
        std::filesystem::remove_all(m_folder);
        EngineFixture::TearDown();
    }
    std::filesystem::path File(const std::string& name) const { return m_folder / name; }
    // The stream is a temporary, so the text is flushed and the file closed when the statement
    // ends, before a service opens it.
    void Write(const std::string& name, const std::string& text) const { std::ofstream{File(name)} << text; }
    std::vector<std::string> Lines(const std::string& name) const {
        std::ifstream in{File(name)};
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    std::filesystem::path m_folder;
};

// The lines are read while the analytics object is still alive, so an event has to be in the file
// by the time LogEvent returns.
TEST_F(PlatformFilesTest, AnalyticsWritesOneTypedLinePerEventFromAnyThread) {
    DesktopAnalytics analytics{File("analytics.jsonl")};
    analytics.LogEvent("ad_impression", {{"ad_platform", "Admob"}, {"game", 2}, {"value", 1.5}});
    std::thread other{[&] { analytics.LogEvent("start_game_0"); }};
    // Joining first makes sure the second line is complete before the file is read.
    other.join();
    const auto lines = Lines("analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    // ordered_json keeps keys in file order, so begin() below is the parameter written first.
    const auto first = nlohmann::ordered_json::parse(lines[0]);
    EXPECT_EQ(first["event"], "ad_impression");
    EXPECT_TRUE(first["params"]["ad_platform"].is_string());
    EXPECT_TRUE(first["params"]["game"].is_number_integer());
    EXPECT_TRUE(first["params"]["value"].is_number_float());
    EXPECT_EQ(first["params"].begin().key(), "ad_platform");
    EXPECT_TRUE(nlohmann::json::parse(lines[1])["params"].empty());

    DesktopAttribution attribution{File("attribution.jsonl")};
    attribution.SendEvent("af_inters_click", {{"game", "-1"}});
    attribution.SetStopped(true);
    // Once stopped, the service writes nothing for an event, so the file keeps its single line.
    attribution.SendEvent("dropped", {});
    EXPECT_EQ(Lines("attribution.jsonl").size(), 1u);
}

TEST_F(PlatformFilesTest, RemoteConfigurationReadsEveryTypeBackFromTheFile) {
    // 4294967306 is 2^32 + 10, so a read through 32 bits would come back as 10.
    Write("config.json", R"({"on_off_ads": true, "inter_capping_time": 4294967306, "ratio": 0.25,
                             "app_update_min_version": "1.3", "flag_text": "false"})");
    // The answer is delayed by 0.5 s of stepped time: after 0.25 s it is still pending, and after
    // a further 0.3 s, 0.55 s in all, it has come.
    auto config = std::make_shared<DesktopRemoteConfig>(
        File("config.json"), [] { return true; }, 0.5);
    std::optional<FetchTask> fetched;
    config->FetchAsync(std::chrono::seconds(0), [&](const FetchTask& task) { fetched = task; });
    Step(0.25);
    EXPECT_FALSE(fetched.has_value());
    Step(0.3);
    ASSERT_TRUE(fetched && fetched->isCompleted && !fetched->isFaulted);
    EXPECT_EQ(config->info().lastFetchStatus, LastFetchStatus::Success);
    // A finished fetch does not publish its values. Until ActivateAsync has run, readers go on
    // without them.
    EXPECT_FALSE(config->Contains("on_off_ads"));
    bool activated = false;
    config->ActivateAsync([&](bool) { activated = true; });
    Step();
    EXPECT_TRUE(activated);
    EXPECT_TRUE(config->GetValue("on_off_ads").BooleanValue());
    EXPECT_EQ(config->GetValue("inter_capping_time").LongValue(), 4294967306LL);
    EXPECT_DOUBLE_EQ(config->GetValue("ratio").DoubleValue(), 0.25);
    EXPECT_EQ(config->GetValue("app_update_min_version").StringValue(), "1.3");
    // The text "false" is understood as a truth value, not as true for being a non-empty string.
    EXPECT_FALSE(config->GetValue("flag_text").BooleanValue());
    // An unknown key is no error: it gives a value marked StaticValue, which reads as 0.
    EXPECT_EQ(config->GetValue("missing").source(), ValueSource::StaticValue);
    EXPECT_EQ(config->GetValue("missing").LongValue(), 0);
}

TEST_F(PlatformFilesTest, MalformedOrMissingConfigurationFailsTheFetchWithAReason) {
    struct Case {
        // Without text, no path at all is passed to the configuration, which is a different case
        // from a file with bad content.
        std::optional<std::string> text;
        bool online;
        std::string reason;
        LogLevel level;  // nothing to ask is the desktop's usual case: a warning, said once
    };
    const std::vector<Case> cases{
        {std::string("{\"on_off_ads\": tru"), true, "not valid JSON", LogLevel::Error},
        {std::string("[1, 2]"), true, "top level must be an object", LogLevel::Error},
        {std::string("{\"on_off_ads\": [true]}"), true, "\"on_off_ads\" must be a truth value", LogLevel::Error},
        {std::string("{\"interstitial_gap\": 1e400}"), true, "number overflow parsing '1e400'", LogLevel::Error},
        {std::nullopt, true, "no configuration server", LogLevel::Warning},
        {std::string("{}"), false, "offline", LogLevel::Warning},
    };
    for (const Case& c : cases) {
        std::optional<std::filesystem::path> file;
        if (c.text) {
            Write("bad.json", *c.text);
            file = File("bad.json");
        }
        auto config = std::make_shared<DesktopRemoteConfig>(
            file, [online = c.online] { return online; }, 0.0);
        // Counts the log entries that contain this case's reason. The history may already hold
        // such entries, so only the difference from the count taken before the fetches is
        // compared.
        const auto mentions = [&c] {
            return std::count_if(Debug::History().begin(), Debug::History().end(), [&c](const LogEntry& entry) {
                return entry.message.find(c.reason) != std::string::npos;
            });
        };
        const auto before = mentions();
        // Fetching twice on the same object shows how often the reason is logged: an error both
        // times, a warning the first time only. The fetch itself fails both times.
        for (int fetch = 0; fetch < 2; ++fetch) {
            std::optional<FetchTask> fetched;
            config->FetchAsync(std::chrono::seconds(0), [&](const FetchTask& task) { fetched = task; });
            Step();
            ASSERT_TRUE(fetched.has_value());
            EXPECT_TRUE(fetched->isFaulted);
            EXPECT_EQ(config->info().lastFetchStatus, LastFetchStatus::Failure);
        }
        EXPECT_TRUE(Logged(c.reason, c.level)) << c.reason;
        EXPECT_EQ(mentions() - before, c.level == LogLevel::Warning ? 1 : 2) << c.reason;
    }
}

TEST_F(PlatformFilesTest, AConfigurationPathThatIsNoRegularFileFailsTheFetchSayingWhatItIs) {
    std::filesystem::create_directories(File("folder.json"));
    // /dev/zero never reaches an end, so reading it whole would not finish; the kind of file has
    // to be found out before reading. The link is followed, and the message names the device
    // behind it.
    std::filesystem::create_symlink("/dev/zero", File("zero.json"));
    const std::pair<std::filesystem::path, std::string> cases[] = {
        {File("folder.json"), "is a folder"},
        {File("zero.json"), "is a device"},
    };
    for (const auto& [file, reason] : cases) {
        auto config = std::make_shared<DesktopRemoteConfig>(
            file, [] { return true; }, 0.0);
        std::optional<FetchTask> fetched;
        config->FetchAsync(std::chrono::seconds(0), [&](const FetchTask& task) { fetched = task; });
        Step();
        ASSERT_TRUE(fetched.has_value());
        EXPECT_TRUE(fetched->isFaulted);
        EXPECT_TRUE(Logged(file.string() + ": " + reason)) << reason;
    }
}

TEST_F(PlatformFilesTest, ScriptedConfigurationAnswersOnTheMainThreadInTheNextFrame) {
    auto config = std::make_shared<ScriptedRemoteConfig>();
    config->SetJson(R"({"on_off_rate": true})");
    bool done = false;
    config->FetchAsync(std::chrono::seconds(0), [&](const FetchTask&) { done = true; });
    // The callback must not run inside FetchAsync. Callers can rely on their code after the call
    // running first.
    EXPECT_FALSE(done);
    Step();
    EXPECT_TRUE(done);
    // An empty callback is accepted, and here the values can be read straight away, without
    // another step.
    config->ActivateAsync({});
    EXPECT_TRUE(config->GetValue("on_off_rate").BooleanValue());
}

TEST_F(PlatformFilesTest, NotificationScheduleUpdateAndCancelSurviveARestart) {
    // All instances share one fixed time, so the hours passed to in() name the same instants
    // before and after each restart, and whether a notification is due does not depend on when the
    // test runs.
    const auto now = std::chrono::system_clock::time_point{std::chrono::hours(480000)};
    const auto clock = [now] { return now; };
    const auto in = [now](int hours) { return now + std::chrono::hours(hours); };
    int first = 0;
    int second = 0;
    {
        // Each block is one run of the game. Its object is gone before the next block loads the
        // file, so whatever the next one sees came from disk.
        DesktopNotifications notifications{File("notifications.json"), clock};
        notifications.RegisterChannel(
            NotificationChannel{"channel_id", "Default Channel", Importance::High, "Generic Notifications"});
        first = notifications.SendNotification(Notification{"skytruss", "one", "icon_0", "icon_1", true, in(5)},
                                               "channel_id");
        second = notifications.SendNotification(Notification{"skytruss", "two", "icon_0", "icon_1", true, in(9)},
                                                "channel_id");
        // An update replaces the entry under its id: the schedule still holds two, and the first
        // has the new text and time.
        notifications.UpdateScheduledNotification(first, Notification{"skytruss", "one again", "", "", true, in(6)},
                                                  "channel_id");
    }
    {
        DesktopNotifications notifications{File("notifications.json"), clock};
        ASSERT_EQ(notifications.notifications().size(), 2u);
        EXPECT_EQ(notifications.notifications()[0].notification.text, "one again");
        EXPECT_EQ(notifications.notifications()[0].notification.fireTime, in(6));
        EXPECT_EQ(notifications.channels().at(0).importance, Importance::High);
        EXPECT_EQ(notifications.CheckScheduledNotificationStatus(second), NotificationStatus::Scheduled);
        notifications.CancelNotification(second);
        // A fire time an hour in the past counts as delivered at once, while the one nine hours
        // ahead was still scheduled.
        const int third =
            notifications.SendNotification(Notification{"t", "three", "", "", false, in(-1)}, "channel_id");
        // The new id is greater even though the second notification has just been cancelled, so an
        // id the game may still hold does not come to mean another notification.
        EXPECT_GT(third, second);
        EXPECT_EQ(notifications.CheckScheduledNotificationStatus(third), NotificationStatus::Delivered);
    }
    {
        DesktopNotifications notifications{File("notifications.json"), clock};
        EXPECT_EQ(notifications.CheckScheduledNotificationStatus(second), NotificationStatus::Unknown);
        // The two left are the first and the third.
        EXPECT_EQ(notifications.notifications().size(), 2u);
        notifications.CancelAllNotifications();
    }
    EXPECT_TRUE(DesktopNotifications(File("notifications.json"), clock).notifications().empty());
}

TEST_F(PlatformFilesTest, AScheduleThatCannotBeSavedKeepsTheSavedOneAndSaysSo) {
    {
        DesktopNotifications notifications{File("notifications.json")};
        notifications.SendNotification(Notification{"skytruss", "kept", "", "", true, {}}, "channel_id");
    }
    {
        DesktopNotifications notifications{File("notifications.json")};
        // Declared after the notifications object, so it is destroyed before it. The failed save
        // must leave the old file as it was, and the object's own end must not write the lost
        // entry either.
        const FullDisk full;
        notifications.SendNotification(Notification{"skytruss", "lost", "", "", true, {}}, "channel_id");
    }
    EXPECT_TRUE(Logged("[Notifications] cannot save the schedule: cannot write"));
    const DesktopNotifications reread{File("notifications.json")};
    ASSERT_EQ(reread.notifications().size(), 1u);
    EXPECT_EQ(reread.notifications()[0].notification.text, "kept");
    // The failed save must not leave its temporary file behind.
    EXPECT_FALSE(std::filesystem::exists(File("notifications.json.tmp")));
}

TEST_F(PlatformFilesTest, ACorruptScheduleIsMovedAsideAndLogged) {
    Write("notifications.json", "{\"nextId\": ");
    DesktopNotifications notifications{File("notifications.json")};
    EXPECT_TRUE(notifications.notifications().empty());
    bool keptAside = false;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder)) {
        // rfind with position 0 tests for a prefix, since the rest of the name is not known here.
        // The |= keeps a match found earlier in the listing.
        keptAside |= entry.path().filename().string().rfind("notifications.json.corrupt-", 0) == 0;
    }
    EXPECT_TRUE(keptAside);
    EXPECT_TRUE(Logged("unreadable"));
}

// Stands in for starting a process: it stores the argument list and reports success, so a test can
// see exactly what would have been run.
class RecordingLauncher : public IProcessLauncher {
public:
    bool Launch(const std::vector<std::string>& argv) override {
        launched.push_back(argv);
        return true;
    }
    std::vector<std::vector<std::string>> launched;
};

TEST(SystemOpener, OnlyHttpsAddressesReachTheOpenerAsOneArgument) {
    auto launcher = std::make_shared<RecordingLauncher>();
    DesktopSystemOpener opener{launcher};
    ScriptedDevice device;
    // The desktop opener and the scripted device are given the same list, so code tested against
    // the device meets the same refusals. The list has other schemes, a leading dash that a
    // program could take for an option, spaces, and https addresses without a host.
    for (const std::string url :
         {"http://example.com", "file:///etc/passwd", "javascript:alert(1)", "-x https://a", "https://a b",
          "https:", "https:/etc/passwd", "https:///etc/passwd", "https://ok.example/x;rm -rf ~"}) {
        EXPECT_FALSE(opener.OpenURL(url)) << url;
        EXPECT_FALSE(device.OpenURL(url)) << url;
    }
    EXPECT_TRUE(launcher->launched.empty());
    // The scheme is matched without regard to case, and the address is passed on unchanged. It is
    // a single element of the argument list, so & and $(id) stay plain characters.
    EXPECT_TRUE(opener.OpenURL("HTTPS://play.example/store/apps/details?id=com.skytruss&x=$(id)"));
    ASSERT_EQ(launcher->launched.size(), 1u);
    EXPECT_EQ(
        launcher->launched[0],
        (std::vector<std::string>{"xdg-open", "HTTPS://play.example/store/apps/details?id=com.skytruss&x=$(id)"}));
}

TEST_F(PlatformFilesTest, ARefusedWebAddressIsLoggedEscaped) {
    DesktopSystemOpener opener{std::make_shared<RecordingLauncher>()};
    // In each pair, the address comes first and then its text in the log. Control bytes and bytes
    // outside ASCII become \x and two hex digits, so a line feed is \x0a, while quotes and
    // backslashes get a backslash in front. The address with a zero byte gives its length, 10 + 1
    // + 3 = 14, because the constructor would otherwise stop at that byte.
    const std::pair<std::string, std::string> cases[] = {
        {"https://a\x1b[2J\x1b]0;owned\x07\nb", R"(https://a\x1b[2J\x1b]0;owned\x07\x0ab)"},
        {"http://x\"y\\z", R"(http://x\"y\\z)"},
        {"http://caf\xc3\xa9\r", R"(http://caf\xc3\xa9\x0d)"},
        {std::string("http://nul\0end", 14), R"(http://nul\x00end)"},
    };
    for (const auto& [url, logged] : cases) {
        EXPECT_FALSE(opener.OpenURL(url));
        EXPECT_TRUE(Logged("not https: \"" + logged + "\"", LogLevel::Warning)) << logged;
    }
    for (const LogEntry& entry : Debug::History()) {
        EXPECT_TRUE(std::none_of(entry.message.begin(), entry.message.end(), [](char c) {
            // Where char is signed, bytes from 0x80 up are negative and would count as below 0x20
            // without the cast.
            return static_cast<unsigned char>(c) < 0x20;
        })) << entry.message;
    }
}

}  // namespace

namespace {

TEST_F(PlatformFilesTest, AScheduleWithValuesBeyondTheirRangeIsRefusedAndMovedAside) {
    // Each entry breaks one field and keeps the other in range. Ids must lie above 0 and below
    // 2147483647; the next test loads 2147483646. Numbers written with an exponent are refused
    // here too, even 1e12, which is whole but too large for an id.
    const char* const values[] = {
        R"("fireTime": 99999999999999999999, "id": 1)",
        R"("fireTime": 9223372036854775807, "id": 1)",
        R"("fireTime": -9223372036854775807, "id": 1)",
        R"("fireTime": 1.5e300, "id": 1)",
        R"("fireTime": 0, "id": 2147483647)",
        R"("fireTime": 0, "id": 1e12)",
        R"("fireTime": 0, "id": 0)",
    };
    for (const char* fields : values) {
        // Starting from an empty folder keeps one case's files from affecting the next, above all
        // the check that the schedule is gone from its path.
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        Write("notifications.json", std::string(R"({"nextId": 1, "channels": [], "notifications": [{)") + fields +
                                        R"(, "channel": "c", "title": "t", "text": "x", "smallIcon": "",
                                        "largeIcon": "", "showTimestamp": true}]})");
        DesktopNotifications notifications{File("notifications.json")};
        EXPECT_TRUE(notifications.notifications().empty()) << fields;
        EXPECT_TRUE(Logged("must be a whole number from")) << fields;
        EXPECT_FALSE(std::filesystem::exists(File("notifications.json"))) << "not moved aside: " << fields;
    }
}

TEST_F(PlatformFilesTest, IdsAtTheTopOfTheirRangeLeaveRoomForTheNextSendsAndTheFileStaysReadable) {
    // Each text is paired with the number of notifications it holds. The cases are a next id at
    // the top of int, a stored id just below the top with a next id that lags behind it, and a
    // next id at the top while id 1 is taken, so that starting again from 1 would collide.
    const std::pair<const char*, size_t> cases[] = {
        {R"({"nextId": 2147483647, "channels": [], "notifications": []})", 0},
        {R"({"nextId": 1, "channels": [], "notifications": [{"fireTime": 0, "id": 2147483646, "channel": "c",
            "title": "t", "text": "x", "smallIcon": "", "largeIcon": "", "showTimestamp": true}]})",
         1},
        {R"({"nextId": 2147483647, "channels": [], "notifications": [{"fireTime": 0, "id": 1, "channel": "c",
            "title": "t", "text": "x", "smallIcon": "", "largeIcon": "", "showTimestamp": true}]})",
         1},
    };
    for (const auto& [text, stored] : cases) {
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        Write("notifications.json", text);
        std::vector<int> ids;
        {
            DesktopNotifications notifications{File("notifications.json")};
            ASSERT_EQ(notifications.notifications().size(), stored) << text;
            for (const auto& n : notifications.notifications()) {
                ids.push_back(n.id);
            }
            // Counting up from 2147483647 would overflow an int on the first of these sends, so
            // ids have to be found elsewhere in the range.
            for (int i = 0; i < 3; ++i) {
                ids.push_back(notifications.SendNotification(Notification{"t", "x", "", "", false, {}}, "c"));
            }
        }
        std::vector<int> unique = ids;
        std::sort(unique.begin(), unique.end());
        // std::unique returns the end when it finds no neighbours alike, which after sorting means
        // no id occurs twice. Nothing has been removed then, so the front is still the smallest
        // id, and checking it covers the rest.
        EXPECT_EQ(std::unique(unique.begin(), unique.end()), unique.end()) << text;
        EXPECT_GT(unique.front(), 0) << text;
        DesktopNotifications reread{File("notifications.json")};
        // Loading again proves that the ids handed out are ones the loader itself accepts: 0 + 3 =
        // 3 entries in the first case and 1 + 3 = 4 in the others.
        EXPECT_EQ(reread.notifications().size(), stored + 3) << text;
        EXPECT_TRUE(std::filesystem::exists(File("notifications.json"))) << "moved aside: " << text;
    }
}

TEST_F(PlatformFilesTest, ANotificationWithInvalidUtf8IsSavedWithTheBadBytesReplaced) {
    {
        DesktopNotifications notifications{File("notifications.json")};
        // A lone lead byte ends the title, and the text holds two bytes that never occur in UTF-8.
        notifications.SendNotification(Notification{"caf\xC3", "bad \xFF\xFE text", "", "", true, {}}, "c");
    }
    DesktopNotifications reread{File("notifications.json")};
    ASSERT_EQ(reread.notifications().size(), 1u);
    // EF BF BD is the replacement character U+FFFD. It stands once for each bad byte, so the text
    // gets two, and the valid characters around them are kept.
    EXPECT_EQ(reread.notifications()[0].notification.title, "caf\xEF\xBF\xBD");
    EXPECT_EQ(reread.notifications()[0].notification.text, "bad \xEF\xBF\xBD\xEF\xBF\xBD text");
}

TEST_F(PlatformFilesTest, AScheduleThatIsNoRegularFileIsReportedAndLeftAlone) {
    std::filesystem::create_directories(File("notifications.json"));
    DesktopNotifications notifications{File("notifications.json")};
    EXPECT_TRUE(notifications.notifications().empty());
    EXPECT_TRUE(Logged("is a folder"));
    // Unlike a corrupt file, which is renamed, a folder at this path stays where it is.
    EXPECT_TRUE(std::filesystem::is_directory(File("notifications.json")));
}

}  // namespace
