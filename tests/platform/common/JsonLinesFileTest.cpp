/*
 * Checks the append-only JSON log with a size limit: when it moves the full file aside, when it
 * gives up, and how it stamps time. Append writes one line and returns whether it did; a line that
 * would take the file past the limit first turns that file into the single previous one. A path
 * that is not a regular file ends logging for that object, while a failed move is tried again on
 * later appends. The tests number their lines, so reading both files back shows what was kept and
 * in which order.
 */
#include "platform/common/JsonLinesFile.h"
#include "platform/analytics/DesktopAnalytics.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TempFolder.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <future>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class JsonLinesFileTest : public EngineFixture {
protected:
    static std::vector<std::string> Lines(const fs::path& file) {
        std::ifstream in{file};
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }
    // The "n" of every line of the file, each line checked to be whole JSON.
    static std::vector<int> Numbers(const fs::path& file) {
        // parse throws on a torn line and at on a missing "n", so damage fails the test instead of
        // shortening the list.
        std::vector<int> numbers;
        for (const std::string& line : Lines(file)) {
            numbers.push_back(nlohmann::json::parse(line).at("n").get<int>());
        }
        return numbers;
    }

    TempFolder m_folder;
};

// One thing that can sit at the log's path: make creates it there, and says is the phrase the
// message must contain after the path.
struct NotAFile {
    const char* name;
    std::function<void(const fs::path&)> make;
    std::string says;
};

// A FIFO nobody reads would hold the first event's frame forever: the append runs on a thread of its own
// here, so that a hang fails the test instead of stopping it.
TEST_F(JsonLinesFileTest, SomethingOtherThanAFileIsNeverWaitedOnAndTurnsTheLogOff) {
    const NotAFile cases[] = {
        {"fifo", [](const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, "is a FIFO"},
        {"folder", [](const fs::path& path) { fs::create_directory(path); }, "is a folder"},
        {"device", [](const fs::path& path) { fs::create_symlink("/dev/null", path); }, "is a device"},
    };
    for (const NotAFile& c : cases) {
        // Cleared for each case, so that the count of one entry below covers this case's two
        // appends alone.
        Debug::ClearHistory();
        const fs::path path = m_folder.File(std::string{"analytics-"} + c.name + ".jsonl");
        c.make(path);
        JsonLinesFile log{path};
        auto first = std::async(std::launch::async, [&] { return log.Append({{"event", "start_game_0"}}); });
        if (first.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
            ADD_FAILURE() << c.name << ": the append is still waiting";
            // Opening the read end without blocking returns at once and releases a writer stuck in
            // open. Skipping this would hang the test anyway, as wait() and the future's
            // destructor both wait for the thread.
            const int reader = ::open(path.c_str(), O_RDONLY | O_NONBLOCK);  // lets it go
            first.wait();
            ::close(reader);
            continue;
        }
        EXPECT_FALSE(first.get()) << c.name;
        EXPECT_FALSE(log.Append({{"event", "start_game_1"}})) << c.name;
        Step();
        EXPECT_TRUE(Logged(path.string() + " " + c.says)) << c.name;
        EXPECT_TRUE(Logged("the game goes on without this log")) << c.name;
        EXPECT_EQ(Debug::History().size(), 1u) << c.name;
        // is_regular_file follows links, so this also shows that the append did not put a file in
        // place of what was there.
        EXPECT_FALSE(fs::is_regular_file(path)) << c.name;
    }
}

TEST_F(JsonLinesFileTest, PastItsLimitTheFileBecomesThePreviousOneAndANewOneStarts) {
    const fs::path path = m_folder.File("analytics.jsonl");
    constexpr size_t kLimit = 100;
    JsonLinesFile log{path, kLimit};
    // The line {"n":10} is 8 characters plus the line feed. With 100 bytes allowed, 11 lines fit,
    // 99 bytes in all. The numbers stay at two digits, so the lines are equally long.
    const size_t lineBytes = nlohmann::ordered_json{{"n", 10}}.dump().size() + 1;  // 9 bytes
    const int perFile = static_cast<int>(kLimit / lineBytes);
    std::vector<int> all;
    // Runs from 10 to 44, 35 lines: 32 to 42 end up in the previous file, 43 and 44 in the current
    // one.
    for (int n = 10; n < 10 + 3 * perFile + 2; ++n) {
        ASSERT_TRUE(log.Append({{"n", n}}));
        all.push_back(n);
        EXPECT_LE(fs::file_size(path), kLimit);
    }
    // Two rotations: the oldest lines are gone, the previous file holds the ones just before the current.
    const std::vector<int> previous = Numbers(log.previousPath());
    const std::vector<int> current = Numbers(path);
    EXPECT_EQ(previous.size(), static_cast<size_t>(perFile));
    EXPECT_EQ(current.size(), 2u);
    std::vector<int> kept = previous;
    kept.insert(kept.end(), current.begin(), current.end());
    // The kept lines must equal the tail of all lines written, which rules out a gap or a repeat
    // where the files meet.
    EXPECT_EQ(kept, std::vector<int>(all.end() - static_cast<std::ptrdiff_t>(kept.size()), all.end()));
    EXPECT_EQ(Debug::History().size(), 0u);
}

TEST_F(JsonLinesFileTest, ALineLongerThanTheLimitStartsAFileOfItsOwnAndAnOldLargeFileIsMovedAtOnce) {
    const fs::path path = m_folder.File("attribution.jsonl");
    std::ofstream{path} << std::string(500, 'x') << '\n';  // an unbounded log from before
    JsonLinesFile log{path, 100};
    ASSERT_TRUE(log.Append({{"n", 1}}));
    EXPECT_EQ(fs::file_size(log.previousPath()), 501u);
    const std::string longText(300, 'y');
    // Too long for any file under the limit, the line is still written whole and not dropped. The
    // file with 1 is moved aside first, and the next append moves this one in turn, replacing the
    // previous file.
    ASSERT_TRUE(log.Append({{"n", 2}, {"text", longText}}));
    EXPECT_EQ(Numbers(log.previousPath()), std::vector<int>{1});
    EXPECT_EQ(Numbers(path), std::vector<int>{2});
    ASSERT_TRUE(log.Append({{"n", 3}}));
    EXPECT_EQ(Numbers(log.previousPath()), std::vector<int>{2});
    EXPECT_EQ(Numbers(path), std::vector<int>{3});
}

TEST_F(JsonLinesFileTest, AFileThatCannotBeMovedAsideStopsGrowingAndSaysSoOnce) {
    const fs::path path = m_folder.File("analytics.jsonl");
    // Each line takes 8 bytes, so two make 16 and a third would make 24, past the limit of 20.
    JsonLinesFile log{path, 20};
    // A folder with something in it cannot be replaced by a rename, so the move fails.
    fs::create_directories(log.previousPath() / "in-the-way");
    ASSERT_TRUE(log.Append({{"n", 1}}));
    ASSERT_TRUE(log.Append({{"n", 2}}));
    EXPECT_FALSE(log.Append({{"n", 3}}));
    EXPECT_FALSE(log.Append({{"n", 4}}));
    EXPECT_EQ(Numbers(path), (std::vector<int>{1, 2}));
    EXPECT_EQ(Debug::Count("Cannot move " + path.string()), 1);
    fs::remove_all(log.previousPath());
    EXPECT_TRUE(log.Append({{"n", 5}}));
    EXPECT_EQ(Numbers(log.previousPath()), (std::vector<int>{1, 2}));
    EXPECT_EQ(Numbers(path), std::vector<int>{5});
}

// At its real size: an hour of play writes about a tenth of the limit, so this is many hours of events.
TEST_F(JsonLinesFileTest, AnalyticsKeepsItsFileAndThePreviousOneWithinTheLimit) {
    DesktopAnalytics analytics{m_folder.File("analytics.jsonl")};
    const fs::path previous = m_folder.File("analytics.jsonl.1");
    const std::vector<AnalyticsParameter> parameters{{"ad_platform", "Admob"}, {"game", 2}, {"value", 1.5}};
    for (int i = 0; i < 25000; ++i) {  // about 2.5 times the limit
        analytics.LogEvent("ad_impression", parameters);
    }
    ASSERT_TRUE(fs::exists(previous));
    EXPECT_LE(fs::file_size(previous), JsonLinesFile::kMaximumBytes);
    // The file is moved only when the next line no longer fits, so it ends less than one line
    // short of the limit, and these lines are shorter than 200 bytes.
    EXPECT_GT(fs::file_size(previous), JsonLinesFile::kMaximumBytes - 200);
    EXPECT_LE(fs::file_size(analytics.path()), JsonLinesFile::kMaximumBytes);
    for (const fs::path& file : {previous, analytics.path()}) {
        const std::vector<std::string> lines = Lines(file);
        ASSERT_FALSE(lines.empty());
        // The first and last lines parse whole, so the switch of files falls between lines.
        EXPECT_EQ(nlohmann::json::parse(lines.front())["event"], "ad_impression");
        EXPECT_EQ(nlohmann::json::parse(lines.back())["event"], "ad_impression");
    }
    EXPECT_EQ(Debug::History().size(), 0u);
}

// Read in another time zone, the stamp is still UTC, to the millisecond.
TEST(JsonLinesTimestamp, IsUtcWithMilliseconds) {
    const char* const zone = std::getenv("TZ");
    // Copied because setenv may invalidate the pointer that getenv returned. An unset zone is
    // remembered as such and unset again afterwards.
    const std::optional<std::string> saved = zone ? std::optional<std::string>{zone} : std::nullopt;
    ::setenv("TZ", "EST5", 1);
    ::tzset();
    const std::time_t before = std::time(nullptr);
    const std::string stamp = JsonLinesFile::Timestamp();
    const std::time_t after = std::time(nullptr);
    // Restored before the first ASSERT, which would return early and leave the changed zone to
    // later tests.
    saved ? ::setenv("TZ", saved->c_str(), 1) : ::unsetenv("TZ");
    ::tzset();

    std::tm parsed{};
    int millis = -1;
    char zulu = 0;
    ASSERT_EQ(std::sscanf(stamp.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d.%3d%c", &parsed.tm_year, &parsed.tm_mon,
                          &parsed.tm_mday, &parsed.tm_hour, &parsed.tm_min, &parsed.tm_sec, &millis, &zulu),
              8)
        << stamp;
    EXPECT_EQ(stamp.size(), 24u) << stamp;
    EXPECT_EQ(zulu, 'Z');
    EXPECT_GE(millis, 0);
    // tm counts years from 1900 and months from 0. timegm then reads the fields as UTC, so a stamp
    // in local time would land hours outside the span from before to after.
    parsed.tm_year -= 1900;
    parsed.tm_mon -= 1;
    const std::time_t read = ::timegm(&parsed);
    EXPECT_GE(read, before) << stamp;
    EXPECT_LE(read, after) << stamp;
}

}  // namespace
