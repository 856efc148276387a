/*
 * Writes real files in a temporary folder through WholeFile::Write and reads them back, checking
 * that a target ends up with either its old text or the whole new one. WholeFileCalls lets a test
 * swap single system calls for lambdas that fail or fall short, so each step can be broken
 * separately. Write answers with an empty optional on success and with the error text otherwise,
 * which is why ASSERT_FALSE marks the writes that must succeed.
 */
#include "platform/common/WholeFile.h"
#include "tests/support/FullDisk.h"
#include "tests/support/TempFolder.h"

#include <cerrno>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <sys/stat.h>

namespace {

std::string Read(const std::filesystem::path& file) {
    std::ifstream in{file, std::ios::binary};
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Directory iteration has no fixed order, so the result compares reliably only with a list of one
// name, as both tests that call this do.
std::vector<std::string> Names(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    return names;
}

struct FailingStep {
    const char* name;
    WholeFileCalls calls;
    std::string says;
};

TEST(WholeFile, AWriteThatFailsAtAnyStepLeavesTheOldFileWholeAndSaysWhere) {
    WholeFileCalls noSpace;
    noSpace.write = [](int, const void*, size_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
    };
    // A write that returns 0 makes no progress and sets no errno, so a loop watching for -1 alone
    // would go round forever on it.
    WholeFileCalls nothingWritten;
    nothingWritten.write = [](int, const void*, size_t) -> ssize_t { return 0; };
    WholeFileCalls flushFails;
    flushFails.fsync = [](int) {
        errno = EIO;
        return -1;
    };
    WholeFileCalls closeFails;
    // The descriptor is really closed before the failure is reported, otherwise this case would
    // leak one.
    closeFails.close = [](int fd) {
        ::close(fd);
        errno = EIO;
        return -1;
    };
    // EXDEV is what rename gives when the two paths lie on different file systems.
    WholeFileCalls renameFails;
    renameFails.rename = [](const char*, const char*) {
        errno = EXDEV;
        return -1;
    };
    const FailingStep steps[] = {
        {"write", noSpace, "cannot write"},        {"nothing written", nothingWritten, "cannot write"},
        {"flush", flushFails, "cannot flush"},     {"close", closeFails, "cannot close"},
        {"rename", renameFails, "cannot replace"},
    };
    for (const FailingStep& step : steps) {
        const TempFolder folder;
        const auto file = folder.File("consent.json");
        // Uses the default calls, so that the failing write below has an old file to lose.
        ASSERT_FALSE(WholeFile::Write(file, "{\"consent\": true}\n"));

        const std::optional<std::string> error = WholeFile::Write(file, "{\"consent\": false}\n", step.calls);

        ASSERT_TRUE(error) << step.name;
        EXPECT_NE(error->find(step.says), std::string::npos) << *error;
        EXPECT_NE(error->find("consent.json is left as it was"), std::string::npos) << *error;
        EXPECT_EQ(Read(file), "{\"consent\": true}\n") << step.name;
        // A single name shows two things at once: the target is still there and no temporary was
        // left beside it.
        EXPECT_EQ(Names(folder.path()), std::vector<std::string>{"consent.json"}) << step.name;
    }
}

TEST(WholeFile, AFullDiskIsReportedWithItsReasonAndLeavesTheOldFile) {
    const TempFolder folder;
    const auto file = folder.File("notifications.json");
    ASSERT_FALSE(WholeFile::Write(file, "old\n"));
    std::optional<std::string> error;
    {
        // The limit ends with this block, before the file is read back. The reason expected below
        // is the text of EFBIG, not that of ENOSPC.
        const FullDisk full;
        error = WholeFile::Write(file, "new\n");
    }
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("cannot write " + file.string() + ".tmp (File too large)"), std::string::npos) << *error;
    EXPECT_EQ(Read(file), "old\n");
    EXPECT_EQ(Names(folder.path()), std::vector<std::string>{"notifications.json"});
}

TEST(WholeFile, ShortWritesAreCarriedOnUntilTheWholeTextIsDown) {
    const TempFolder folder;
    const auto file = folder.File("notifications.json");
    WholeFileCalls byteByByte;
    // Puts down one byte whatever count is asked for, so 5000 characters need 5000 calls. A writer
    // that ignored the returned count would leave a single 'n' behind.
    byteByByte.write = [](int fd, const void* data, size_t) { return ::write(fd, data, 1); };
    const std::string text(5000, 'n');
    ASSERT_FALSE(WholeFile::Write(file, text, byteByByte));
    EXPECT_EQ(Read(file), text);
}

// A temporary left in the way by an earlier run is replaced, never written through or waited on.
TEST(WholeFile, ALeftoverTemporaryIsReplacedNotFollowed) {
    const TempFolder folder;
    const auto file = folder.File("consent.json");
    const auto temporary = folder.File("consent.json.tmp");
    const auto target = folder.File("elsewhere");
    std::ofstream{target} << "untouched";
    std::filesystem::create_symlink(target, temporary);
    ASSERT_FALSE(WholeFile::Write(file, "{\"consent\": true}\n"));
    EXPECT_EQ(Read(target), "untouched");
    // Opening a FIFO for writing blocks until somebody reads from it, and nobody does here. mkfifo
    // also refuses a name that is taken, so its success shows that the first write left no link
    // behind.
    ASSERT_EQ(::mkfifo(temporary.c_str(), 0600), 0);
    ASSERT_FALSE(WholeFile::Write(file, "{\"consent\": false}\n"));
    EXPECT_EQ(Read(file), "{\"consent\": false}\n");
    EXPECT_FALSE(std::filesystem::exists(temporary));
}

}  // namespace
