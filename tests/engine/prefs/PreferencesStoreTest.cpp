/*
 * Checks that PreferencesStore keeps typed values exactly and that opening it copes with whatever
 * lies at the path. Healthy files are written, closed and reopened; damaged ones must be moved
 * aside unchanged and replaced by a working store; places that cannot be written must leave the
 * data untouched. The tests tell these outcomes apart by the store's IsInMemory and IsReadOnly, by
 * the files left in the folder and by the log history, which is cleared before each test.
 * Parameterised fixtures run the same checks over several kinds of garbage and of unwritable
 * places.
 */
#include "tests/support/FullDisk.h"
#include "tests/support/TempFolder.h"

#include "engine/core/Debug.h"
#include "engine/prefs/DataPaths.h"
#include "engine/prefs/PreferencesStore.h"

#include <climits>
#include <cmath>
#include <fmt/format.h>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <sqlite3.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

class PreferencesStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::ClearHistory();
        Debug::SetEcho(false);
    }
    void TearDown() override { Debug::SetEcho(true); }

    fs::path File() const { return m_folder.path() / "prefs.sqlite"; }

    // Finds the files that Open moved aside by their name prefix. It looks only at the top folder,
    // and the order of the result is unspecified, as directory iteration gives none.
    std::vector<fs::path> AsideFiles() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(m_folder.path())) {
            if (entry.path().filename().string().starts_with("prefs.sqlite.corrupt-")) {
                found.push_back(entry.path());
            }
        }
        return found;
    }

    // Replaces an existing file, and binary mode keeps the bytes exactly as given, so they can be
    // compared later with what was moved aside.
    void WriteFile(const fs::path& path, const std::string& bytes) const {
        std::ofstream out(path, std::ios::binary);
        out << bytes;
    }

    // Returns the raw bytes; a file that cannot be opened gives an empty string and no error.
    static std::string ReadFile(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    TempFolder m_folder;
};

TEST_F(PreferencesStoreTest, ValuesSurviveReopen) {
    {
        auto store = PreferencesStore::Open(File());
        ASSERT_FALSE(store->IsInMemory());
        store->SetInt("count_open_app", 3);
        // 0.75 has an exact binary form, and each default used after reopening differs from the
        // stored value, so a lost key shows up.
        store->SetFloat("setting_sensitivity", 0.75f);
        store->SetString("app_update_min_version", "1.2");
        store->SetInt("deleted", 1);
        store->DeleteKey("deleted");
    }
    auto reopened = PreferencesStore::Open(File());
    EXPECT_EQ(reopened->GetInt("count_open_app", 0), 3);
    EXPECT_EQ(reopened->GetFloat("setting_sensitivity", 0.0f), 0.75f);
    EXPECT_EQ(reopened->GetString("app_update_min_version", "1.0"), "1.2");
    EXPECT_FALSE(reopened->HasKey("deleted"));
    EXPECT_TRUE(AsideFiles().empty());
    EXPECT_FALSE(Debug::Contains("Preferences", LogLevel::Error));
}

TEST_F(PreferencesStoreTest, EachWriteIsVisibleToAnotherConnectionAtOnce) {
    auto store = PreferencesStore::Open(File());
    store->SetInt("coins", 10);
    // A second open while the first is alive sees the committed value: no flush needed.
    auto other = PreferencesStore::Open(File());
    EXPECT_EQ(other->GetInt("coins", 0), 10);
}

// A read never converts between types: the int 5 is not returned as 5.0 and the string "7" is not
// parsed as 7. The key still counts as present, so HasKey and a typed read can disagree.
TEST_F(PreferencesStoreTest, AKeyStoredWithAnotherTypeReadsTheDefault) {
    auto store = PreferencesStore::OpenInMemory();
    store->SetInt("i", 5);
    store->SetFloat("f", 2.5f);
    store->SetString("s", "7");
    EXPECT_EQ(store->GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(store->GetString("i", "d"), "d");
    EXPECT_EQ(store->GetInt("f", -1), -1);
    EXPECT_EQ(store->GetString("f", "d"), "d");
    EXPECT_EQ(store->GetInt("s", -1), -1);
    EXPECT_EQ(store->GetFloat("s", -1.0f), -1.0f);
    EXPECT_TRUE(store->HasKey("s"));
    // A set of another type replaces the value.
    store->SetFloat("i", 1.5f);
    EXPECT_EQ(store->GetInt("i", -1), -1);
    EXPECT_EQ(store->GetFloat("i", -1.0f), 1.5f);
}

TEST_F(PreferencesStoreTest, KeysWithTrailingBlanksAreTheirOwnKeys) {
    {
        auto store = PreferencesStore::Open(File());
        store->SetInt("ads_break_time ", 30);
        // The two keys differ only in the last blank. If either writing or reading trimmed keys,
        // this 99 would replace the 30.
        store->SetInt("ads_break_time", 99);
        store->SetInt("open_ads_capping_time ", 25);
    }
    auto store = PreferencesStore::Open(File());
    EXPECT_EQ(store->GetInt("ads_break_time ", 0), 30);
    EXPECT_EQ(store->GetInt("ads_break_time", 0), 99);
    EXPECT_EQ(store->GetInt("open_ads_capping_time ", 0), 25);
    // Only the form with the trailing blank was written, so neither the trimmed key nor one with
    // an extra leading blank may be found.
    EXPECT_FALSE(store->HasKey("open_ads_capping_time"));
    EXPECT_FALSE(store->HasKey(" open_ads_capping_time "));
}

TEST_F(PreferencesStoreTest, IntsAreFull32Bit) {
    auto store = PreferencesStore::OpenInMemory();
    for (const int32_t value : {INT_MIN, INT_MAX, 0, -1, 1}) {
        store->SetInt("v", value);
        // The default 12345 is none of the tested values, so a failed read cannot look like a
        // success.
        EXPECT_EQ(store->GetInt("v", 12345), value);
    }
}

TEST_F(PreferencesStoreTest, FloatsRoundTripExactly) {
    auto store = PreferencesStore::Open(File());
    // The list covers the edges of the type: 0.1f has no short decimal equal to it, 1e-38f and
    // denorm_min are below the smallest normal float, and the infinities are not finite numbers at
    // all.
    const std::vector<float> values = {0.1f,
                                       -0.0f,
                                       1e-38f,
                                       std::numeric_limits<float>::denorm_min(),
                                       std::numeric_limits<float>::max(),
                                       std::numeric_limits<float>::infinity(),
                                       -std::numeric_limits<float>::infinity()};
    for (const float value : values) {
        store->SetFloat("f", value);
        EXPECT_EQ(store->GetFloat("f", 42.0f), value);
    }
    store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    // NaN is not equal to itself, so it is kept out of the loop and tested with isnan. The default
    // 1.0f would reveal a NaN that was not kept.
    EXPECT_TRUE(std::isnan(store->GetFloat("nan", 1.0f)));
}

TEST_F(PreferencesStoreTest, StringsKeepUnicodeAndEmbeddedZeros) {
    {
        auto store = PreferencesStore::Open(File());
        store->SetString("name", "Kubo \xF0\x9F\x90\xB1 ñandú 日本");
        store->SetString("empty", "");
        // The explicit lengths carry the zero byte into the strings; built from the bare literal,
        // the key would end after "k".
        store->SetString(std::string("k\0ey", 4), std::string("a\0b", 3));
        store->SetString("ключ", "значение");
    }
    auto store = PreferencesStore::Open(File());
    EXPECT_EQ(store->GetString("name"), "Kubo \xF0\x9F\x90\xB1 ñandú 日本");
    // An empty string is a stored value and not the same as a missing key: the read returns it
    // instead of the default "d".
    EXPECT_TRUE(store->HasKey("empty"));
    EXPECT_EQ(store->GetString("empty", "d"), "");
    EXPECT_EQ(store->GetString(std::string("k\0ey", 4)), std::string("a\0b", 3));
    // Finding "k" here would mean that the key had been cut at its zero byte.
    EXPECT_FALSE(store->HasKey("k"));
    EXPECT_EQ(store->GetString("ключ"), "значение");
}

TEST_F(PreferencesStoreTest, DeleteAllEmptiesTheStore) {
    auto store = PreferencesStore::OpenInMemory();
    store->SetInt("a", 1);
    store->SetString("b", "x");
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->GetString("b", "gone"), "gone");
}

TEST_F(PreferencesStoreTest, InMemoryStoresNeverTouchDiskAndAreSeparate) {
    auto a = PreferencesStore::OpenInMemory();
    auto b = PreferencesStore::OpenInMemory();
    EXPECT_TRUE(a->IsInMemory());
    EXPECT_TRUE(a->Path().empty());
    a->SetInt("k", 1);
    // Two in-memory stores alive at the same time share nothing, so a key set in one is unknown to
    // the other.
    EXPECT_FALSE(b->HasKey("k"));
    EXPECT_EQ(a->GetInt("k"), 1);
}

// One kind of damage: the name becomes the suffix of the test's name, the bytes become the whole
// content of the file.
struct CorruptCase {
    const char* name;
    std::string bytes;
};

class CorruptFileTest : public PreferencesStoreTest, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(CorruptFileTest, IsMovedAsideAndTheStoreStartsOnDefaults) {
    const std::string& garbage = GetParam().bytes;
    WriteFile(File(), garbage);

    auto store = PreferencesStore::Open(File());

    // Being on disk shows that a fresh file took the place of the damaged one, as opposed to the
    // fallback to memory.
    ASSERT_FALSE(store->IsInMemory());
    const std::vector<fs::path> aside = AsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadFile(aside[0]), garbage);
    // The error has to name both the original path and the new one, so that the moved file can be
    // found from the log.
    EXPECT_TRUE(Debug::Contains(File().string(), LogLevel::Error));
    EXPECT_TRUE(Debug::Contains(aside[0].string(), LogLevel::Error));
    EXPECT_EQ(store->GetInt("count_open_app", 0), 0);
    store->SetInt("count_open_app", 1);
    // Reading through a second store proves that the replacement file at the original path really
    // saves.
    EXPECT_EQ(PreferencesStore::Open(File())->GetInt("count_open_app", 0), 1);
}

std::string TruncatedDatabase() {
    // A real database cut short after its header page: SQLite sees a header that lies about the size.
    std::string bytes = "SQLite format 3";
    // The text is 15 characters, and the zero that ends SQLite's 16-byte signature must be added
    // by hand because a std::string leaves out the literal's terminator. With the 84 filler bytes
    // the result is 100 bytes, the size of the database header.
    bytes.push_back('\0');
    bytes += std::string(84, '\x01');
    return bytes;
}

// GoogleTest builds test names from the case names, so these must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Garbage, CorruptFileTest,
                         ::testing::Values(CorruptCase{"Text", std::string(4096, 'x')},
                                           CorruptCase{"Json", "{\"coins\": 10}"},
                                           CorruptCase{"BadHeader", TruncatedDatabase()}),
                         [](const auto& info) { return std::string{info.param.name}; });

TEST_F(PreferencesStoreTest, ADatabaseWithAForeignTableLayoutIsMovedAside) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
    // This is a valid SQLite file, so opening it succeeds; only the columns of its prefs table do
    // not fit. A table of the right name is therefore not enough for the file to be accepted.
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE prefs (name TEXT, data BLOB); INSERT INTO prefs VALUES ('a', 'b')",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    auto store = PreferencesStore::Open(File());

    EXPECT_EQ(AsideFiles().size(), 1u);
    store->SetInt("k", 2);
    EXPECT_EQ(store->GetInt("k"), 2);
}

TEST_F(PreferencesStoreTest, SecondCorruptionInTheSameSecondNeverOverwritesTheFirst) {
    WriteFile(File(), "first garbage");
    // reset closes the store at once, so no connection is open on the file when it is overwritten
    // with the second garbage.
    PreferencesStore::Open(File()).reset();
    WriteFile(File(), "second garbage");
    PreferencesStore::Open(File()).reset();
    const std::vector<fs::path> aside = AsideFiles();
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> contents{ReadFile(aside[0]), ReadFile(aside[1])};
    // The order in which the folder lists the two files is not fixed, so the contents are sorted
    // before they are compared.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first garbage", "second garbage"}));
}

TEST_F(PreferencesStoreTest, AnUnusablePlaceFallsBackToMemory) {
    // A path below a regular file can be neither created nor moved aside.
    WriteFile(m_folder.path() / "blocker", "not a folder");
    auto store = PreferencesStore::Open(m_folder.path() / "blocker" / "prefs.sqlite");
    ASSERT_TRUE(store->IsInMemory());
    EXPECT_TRUE(Debug::Contains("in memory", LogLevel::Error));
    store->SetString("k", "v");
    EXPECT_EQ(store->GetString("k"), "v");
    // The file that blocks the path is not the store's own and must stay as it was.
    EXPECT_EQ(ReadFile(m_folder.path() / "blocker"), "not a folder");
}

// A store made the usual way, holding one value, then closed.
void MakeStore(const fs::path& file, bool wal) {
    auto store = PreferencesStore::Open(file);
    store->SetInt("coins", 42);
    // SQLite can leave WAL mode only when no other connection has the file open, so the store is
    // closed before the mode is changed. The mode is kept in the file itself and holds for later
    // opens.
    store.reset();
    if (!wal) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }
}

TEST_F(PreferencesStoreTest, AHealthyStoreOutOfReachIsLeftInPlaceAndSaidOnce) {
    // Longer than the path SQLite accepts, though the system takes it.
    fs::path deep = m_folder.path();
    // Four names of 200 characters make the path more than 800 long, while each name stays below
    // the usual limit of 255 for a single one.
    for (int i = 0; i < 4; ++i) {
        deep /= std::string(200, 'd');
    }
    fs::create_directories(deep);
    // The store is made at a short path and moved afterwards, since SQLite could not create it in
    // the deep folder. Without WAL the whole content is in this one file, so moving it alone loses
    // nothing.
    MakeStore(File(), false);
    const std::string bytes = ReadFile(File());
    fs::rename(File(), deep / "prefs.sqlite");

    auto store = PreferencesStore::Open(deep / "prefs.sqlite");

    EXPECT_EQ(ReadFile(deep / "prefs.sqlite"), bytes);
    // AsideFiles does not enter subfolders, and a file moved aside would lie in the deep one, so
    // the search here is recursive.
    for (const auto& entry : fs::recursive_directory_iterator(m_folder.path())) {
        EXPECT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << entry.path();
    }
    EXPECT_EQ(Debug::Count("left as it is"), 1);
    store->SetInt("coins", 7);
    // The write after the failed open must not add a complaint of its own.
    EXPECT_EQ(Debug::Count("Cannot"), 0);
}

TEST_F(PreferencesStoreTest, AReadOnlyStoreIsReadWarnedAboutOnceAndNeverMovedAside) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root writes read-only files";
    }
    for (const bool wal : {false, true}) {
        // The count of one entry further down is meant per round, so entries of the previous round
        // have to go.
        Debug::ClearHistory();
        MakeStore(File(), wal);
        fs::permissions(File(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

        auto store = PreferencesStore::Open(File());

        EXPECT_TRUE(AsideFiles().empty()) << wal;
        EXPECT_TRUE(store->IsReadOnly()) << wal;
        EXPECT_EQ(store->GetInt("coins"), 42) << wal;
        store->SetInt("coins", 1);
        store->SetInt("coins", 2);
        // Opening the store and two dropped writes together leave a single entry, so the warning
        // is not repeated for each write.
        EXPECT_EQ(Debug::History().size(), 1u) << wal;
        store.reset();
        fs::permissions(File(), fs::perms::owner_all);
        // The next round makes its store from scratch in the other journal mode, so the file of
        // this one is removed.
        fs::remove(File());
    }
}

// A healthy WAL store that nothing may be written beside: it still needs its shared-memory index to be
// read, which such a place cannot give.
struct UnwritablePlace {
    const char* name;
    bool needsUnprivileged;  // root writes into read-only folders
    // Makes the folder unwritable; what it returns undoes that.
    std::function<std::function<void()>(const fs::path& folder)> make;
};

// GoogleTest finds this overload by argument type and prints the name in messages, where it would
// otherwise dump the bytes of the struct.
void PrintTo(const UnwritablePlace& place, std::ostream* out) { *out << place.name; }

class UnwritablePlaceTest : public PreferencesStoreTest, public ::testing::WithParamInterface<UnwritablePlace> {};

TEST_P(UnwritablePlaceTest, AHealthyStoreThereIsReadWithItsProgressAndNothingIsWritten) {
    if (GetParam().needsUnprivileged && ::geteuid() == 0) {
        GTEST_SKIP() << "root writes into read-only folders; the full-disk case covers this path for root";
    }
    MakeStore(File(), true);
    // The bytes are taken after the store is closed and before the place becomes unwritable, as
    // the reference for the comparison at the end.
    const std::string bytes = ReadFile(File());
    const std::function<void()> undo = GetParam().make(m_folder.path());
    std::shared_ptr<PreferencesStore> store = PreferencesStore::Open(File());
    ASSERT_FALSE(store->IsInMemory());
    EXPECT_TRUE(store->IsReadOnly());
    EXPECT_EQ(store->GetInt("coins"), 42);
    store->SetInt("coins", 1);
    EXPECT_EQ(store->GetInt("coins"), 42);
    // The store is closed while the place is still unwritable, so closing it is covered as well;
    // only then is the place restored.
    store.reset();
    undo();

    EXPECT_EQ(ReadFile(File()), bytes);
    EXPECT_TRUE(AsideFiles().empty());
    // One entry covers the open, the dropped write and the close, and it has to be a warning, not
    // an error.
    ASSERT_EQ(Debug::History().size(), 1u);
    EXPECT_TRUE(Debug::Contains("cannot be written", LogLevel::Warning));
    EXPECT_EQ(PreferencesStore::Open(File())->GetInt("coins"), 42);
}

INSTANTIATE_TEST_SUITE_P(Places, UnwritablePlaceTest,
                         ::testing::Values(UnwritablePlace{"ReadOnlyFolder", true,
                                                           [](const fs::path& folder) -> std::function<void()> {
                                                               // Read and execute rights let the folder be listed
                                                               // and entered, but no file can be created in it, so
                                                               // nothing can be added beside the store.
                                                               fs::permissions(folder, fs::perms::owner_read |
                                                                                           fs::perms::owner_exec);
                                                               // The path is captured by copy because the undo
                                                               // function runs after the call that received the
                                                               // reference has returned.
                                                               return [folder] {
                                                                   fs::permissions(folder, fs::perms::owner_all);
                                                               };
                                                           }},
                                           UnwritablePlace{"FullDisk", false,
                                                           [](const fs::path&) -> std::function<void()> {
                                                               // The full disk lasts as long as this object. It is
                                                               // held by a shared_ptr because a std::function must
                                                               // be copyable, and the undo ends it by dropping the
                                                               // pointer.
                                                               auto full = std::make_shared<FullDisk>();
                                                               return [full]() mutable { full.reset(); };
                                                           }}),
                         [](const auto& info) { return std::string{info.param.name}; });

TEST_F(PreferencesStoreTest, NoAsideNameIsFoundInAFolderThatCannotBeExamined) {
    std::string error;
    // A name of 300 characters is over the usual limit of 255, so asking whether it exists gives
    // an error, not a plain no. That must produce no name and a reason, never a name assumed to be
    // free.
    const auto name = DataPaths::CorruptAsideName(m_folder.path() / std::string(300, 'n'), error);
    EXPECT_FALSE(name.has_value());
    EXPECT_NE(error.find("cannot check"), std::string::npos) << error;
}

// A watcher hears each change before it is written and again once committed; a change that never
// reaches the file (read-only, in memory) is never reported stored.
TEST_F(PreferencesStoreTest, WatcherHearsEachChangeBeforeAndAfterItIsCommitted) {
    std::vector<std::string> heard;
    const auto watch = [&](PreferencesStore& store) {
        store.SetWatcher([&heard](const PreferencesChange& change) {
            heard.push_back(fmt::format("{} {} {} {} {}", change.stored ? "stored" : "writing",
                                        static_cast<int>(change.kind), change.key, change.type, change.value));
        });
    };
    {
        auto store = PreferencesStore::Open(File());
        watch(*store);
        store->SetInt("coins", -7);
        store->SetFloat("volume", 0.1f);
        store->SetString("name", "a b");
        store->DeleteKey("coins");
        store->DeleteAll();
    }
    // The number is the change's kind: 0 for a set, 1 for a deleted key, 2 for DeleteAll.
    // Deletions carry no type or value, and DeleteAll no key either, which leaves the trailing
    // blanks. 0.1f appears with nine significant digits, enough to restore the same float.
    EXPECT_EQ(heard, (std::vector<std::string>{
                         "writing 0 coins int -7", "stored 0 coins int -7", "writing 0 volume float 0.100000001",
                         "stored 0 volume float 0.100000001", "writing 0 name string a b", "stored 0 name string a b",
                         "writing 1 coins  ", "stored 1 coins  ", "writing 2   ", "stored 2   "}));

    heard.clear();
    auto memory = PreferencesStore::OpenInMemory();
    watch(*memory);
    memory->SetInt("coins", 1);
    // The expected list grows together with the steps that run: root skips the read-only store and
    // so expects one report instead of two.
    std::vector<std::string> expected{"writing 0 coins int 1"};
    if (::geteuid() != 0) {  // root writes read-only files
        fs::permissions(File(), fs::perms::owner_read);
        auto readOnly = PreferencesStore::Open(File());
        watch(*readOnly);
        readOnly->SetInt("coins", 2);
        fs::permissions(File(), fs::perms::owner_all);
        expected.push_back("writing 0 coins int 2");
    }
    EXPECT_EQ(heard, expected);
}

}  // namespace
