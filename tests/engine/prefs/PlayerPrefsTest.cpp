/*
 * Checks the process-wide preferences access and the choice of the data folder. Both keep static
 * state, the bound store and the root, so each test sets what it needs and the state is put back
 * afterwards. The folder tests also change environment variables, which their fixture saves before
 * the test body and restores after it.
 */
#include "tests/support/TempFolder.h"

#include "engine/core/Debug.h"
#include "engine/prefs/DataPaths.h"
#include "engine/prefs/PlayerPrefs.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

TEST(PlayerPrefs, UsesAnInMemoryStoreUntilBound) {
    // Binding nothing first keeps the result independent of a store that an earlier test may have
    // bound.
    PlayerPrefs::Bind(nullptr);
    EXPECT_TRUE(PlayerPrefs::Store().IsInMemory());
    PlayerPrefs::SetInt("setting_music", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("setting_music", 0), 1);
    // Binding nothing starts over on a fresh memory store.
    PlayerPrefs::Bind(nullptr);
    EXPECT_FALSE(PlayerPrefs::HasKey("setting_music"));
}

TEST(PlayerPrefs, ForwardsToTheBoundStore) {
    TempFolder folder;
    PlayerPrefs::Bind(PreferencesStore::Open(folder.path() / "prefs.sqlite"));
    PlayerPrefs::SetFloat("setting_sensitivity", 0.5f);
    PlayerPrefs::SetString("s", "v");
    PlayerPrefs::Save();
    // Binding a newly opened store on the same file means the values below come from the file and
    // not from the first store's memory.
    PlayerPrefs::Bind(PreferencesStore::Open(folder.path() / "prefs.sqlite"));
    EXPECT_EQ(PlayerPrefs::GetFloat("setting_sensitivity", 1.0f), 0.5f);
    EXPECT_EQ(PlayerPrefs::GetString("s"), "v");
    PlayerPrefs::DeleteKey("s");
    EXPECT_FALSE(PlayerPrefs::HasKey("s"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("setting_sensitivity"));
    // Later tests must not go on writing to this test's file.
    PlayerPrefs::Bind(nullptr);
}

class DataPathsTest : public ::testing::Test {
protected:
    void TearDown() override {
        DataPaths::SetRoot({});
        Restore("XDG_DATA_HOME", m_xdg);
        Restore("HOME", m_home);
    }

    static std::optional<std::string> Saved(const char* name) {
        const char* value = std::getenv(name);
        // A variable that is not set is kept apart from one that is empty, so Restore can remove
        // it again instead of leaving an empty one. The value is copied because a later setenv may
        // invalidate the pointer.
        return value != nullptr ? std::optional<std::string>{value} : std::nullopt;
    }
    static void Restore(const char* name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

    TempFolder m_folder;
    // These initialisers run while the fixture is built, before a test body can change the
    // environment.
    std::optional<std::string> m_xdg = Saved("XDG_DATA_HOME");
    std::optional<std::string> m_home = Saved("HOME");
};

TEST_F(DataPathsTest, ChoosesTheFolderFromFlagThenEnvironment) {
    setenv("XDG_DATA_HOME", (m_folder.path() / "xdg").c_str(), 1);
    setenv("HOME", (m_folder.path() / "home").c_str(), 1);
    // With both variables set, XDG_DATA_HOME wins. Asking for the root also creates the folder.
    EXPECT_EQ(DataPaths::Root(), m_folder.path() / "xdg" / "skytruss");
    EXPECT_TRUE(std::filesystem::is_directory(m_folder.path() / "xdg" / "skytruss"));

    // A relative XDG_DATA_HOME is not valid and is ignored.
    setenv("XDG_DATA_HOME", "relative/dir", 1);
    EXPECT_EQ(DataPaths::DefaultRoot(), m_folder.path() / "home" / ".local" / "share" / "skytruss");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(DataPaths::DefaultRoot(), m_folder.path() / "home" / ".local" / "share" / "skytruss");

    // An explicit root goes before the environment, is used without an added subfolder, and has
    // both of its missing levels created.
    DataPaths::SetRoot(m_folder.path() / "flag" / "nested");
    EXPECT_EQ(DataPaths::File("prefs.sqlite"), m_folder.path() / "flag" / "nested" / "prefs.sqlite");
    EXPECT_TRUE(std::filesystem::is_directory(m_folder.path() / "flag" / "nested"));
}

TEST_F(DataPathsTest, RejectsNamesThatLeaveTheFolder) {
    DataPaths::SetRoot(m_folder.path());
    // Refused are the empty name, the two dot names and names holding a slash or backslash.
    // "..hidden" below is accepted, since it merely begins with dots and names a plain file.
    for (const char* name : {"", ".", "..", "../prefs.sqlite", "a/b", "/etc/passwd", "a\\b"}) {
        EXPECT_THROW(DataPaths::File(name), std::invalid_argument) << name;
    }
    EXPECT_NO_THROW(DataPaths::File("analytics.jsonl"));
    EXPECT_NO_THROW(DataPaths::File("..hidden"));
}

TEST_F(DataPathsTest, AFolderThatCannotBeCreatedIsReportedOnceHoweverOftenItIsAskedFor) {
    // The temporary stream is closed at the end of the statement, so the file is in place before
    // the root is set below it. No folder can be made under a regular file.
    std::ofstream{m_folder.File("blocker")} << "a file where the folder should be";
    DataPaths::SetRoot(m_folder.path() / "blocker" / "data");
    Debug::SetEcho(false);
    Debug::ClearHistory();
    // Each of the four calls needs the same missing folder, yet one message is expected in all.
    for (const char* name : {"prefs.sqlite", "consent.json", "analytics.jsonl", "attribution.jsonl"}) {
        DataPaths::File(name);
    }
    Debug::SetEcho(true);
    EXPECT_EQ(Debug::Count("Cannot create the data folder"), 1);
}

}  // namespace
