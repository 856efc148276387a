/*
 * Checks that a path is read only if it leads to a regular file within a size limit, and that
 * anything else is refused with words saying what was found. The first test sets up one path of
 * each sort in a temporary folder and expects Read and Check to agree on all of them. The second
 * follows such faults through JsonTable::Load, which puts the table's name in front.
 */
#include "engine/data/RegularFile.h"
#include "engine/data/DataAssetError.h"
#include "engine/data/JsonTable.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

TEST(RegularFile, ReadsOnlyRegularFilesWithinTheLimitAndSaysWhatElseItFound) {
    const TempFolder folder;
    // Each stream is a temporary that closes at the end of its statement, so the contents are
    // written before anything is read.
    std::ofstream{folder.File("small.json")} << "{}";
    std::ofstream{folder.File("big.json")} << std::string(2000, ' ');
    fs::create_directories(folder.File("folder.json"));
    // A plain open of a FIFO for reading blocks until a writer appears, so code that opened it
    // before looking at its type would hang here.
    ASSERT_EQ(::mkfifo(folder.File("fifo.json").c_str(), 0600), 0);
    // The device behind this link has no end, so it must be recognised by its type and not by
    // reading up to the limit.
    fs::create_symlink("/dev/zero", folder.File("zero.json"));
    fs::create_symlink(folder.File("small.json"), folder.File("link.json"));
    struct Case {
        const char* name;
        const char* error;  // empty: read
    };
    const Case cases[] = {
        {"small.json", ""},
        {"link.json", ""},
        {"big.json", "is larger than the limit of 1000 bytes"},
        {"folder.json", "is a folder, not a file"},
        {"fifo.json", "is a FIFO, not a regular file"},
        {"zero.json", "is a device, not a regular file"},
        {"missing.json", "cannot be read (it does not exist)"},
    };
    for (const Case& c : cases) {
        const RegularFileText read = RegularFile::Read(folder.File(c.name), 1000);
        EXPECT_EQ(read.error, c.error) << c.name;
        EXPECT_EQ(read.text.has_value(), *c.error == '\0') << c.name;
        // Set for an absent path alone, which lets a caller tell that apart from a path that
        // exists but is refused.
        EXPECT_EQ(read.missing, std::string_view{c.name} == "missing.json") << c.name;
        // Check gives no value for a good file, which becomes the empty text the case expects.
        EXPECT_EQ(RegularFile::Check(folder.File(c.name), 1000).value_or(""), c.error) << c.name;
    }
}

TEST(RegularFile, ATableThatIsNoFileOrHoldsAnUnusableNumberNamesTheFileAndTheFault) {
    const TempFolder folder;
    fs::create_directories(folder.File("pets.json"));
    // Valid JSON syntax, but beyond the largest double of about 1.8e308, so the parser rejects the
    // number before any field is read.
    std::ofstream{folder.File("eggs.json")} << "{\"eggs\": [{\"price\": 1e400}]}";
    const std::pair<const char*, const char*> cases[] = {
        {"pets.json", "assets/pets.json: is a folder, not a file"},
        {"eggs.json", "assets/eggs.json: unusable JSON: number overflow parsing '1e400'"},
    };
    for (const auto& [name, message] : cases) {
        try {
            JsonTable::Load(folder.File(name), std::string{"assets/"} + name);
            ADD_FAILURE() << name;
        } catch (const DataAssetError& error) {
            EXPECT_STREQ(error.what(), message);
        }
    }
}

}  // namespace
