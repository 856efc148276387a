/*
 * Exercises writes grouped by an Action, a scope object that begins at its declaration and ends
 * with its block. What reached the file is read through another store on the same path, because
 * the writing store already sees its own uncommitted values and cannot prove that they were saved.
 * Nested scopes, exceptions, a write refused by the database, stores that cannot save and a killed
 * process are covered, with checks on what is kept as well as on what is taken back.
 */
#include "tests/support/TempFolder.h"

#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PreferencesStore.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

class PreferencesActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The log history is shared by the whole process, so entries of an earlier test would
        // otherwise satisfy or spoil the Contains checks.
        Debug::ClearHistory();
        Debug::SetEcho(false);
    }
    void TearDown() override { Debug::SetEcho(true); }

    fs::path File() const { return m_folder.path() / "prefs.sqlite"; }

    TempFolder m_folder;
};

TEST_F(PreferencesActionTest, WritesReachTheFileTogetherWhenTheOutermostActionEnds) {
    auto store = PreferencesStore::Open(File());
    // A second connection to the same file sees committed values only, which makes it the witness
    // for what the action has saved so far.
    auto other = PreferencesStore::Open(File());
    store->SetInt("coins_0", 500);
    {
        const PreferencesStore::Action hatch{*store};
        EXPECT_TRUE(store->InAction());
        store->SetInt("coins_0", 350);
        {
            // The end of this nested action must not commit: the checks after its block still find
            // 500 and no pet key through the other store.
            const PreferencesStore::Action inner{*store};
            store->SetString("pet_unlock_state_0", "1");
            store->DeleteKey("spins_0");
        }
        // The action's own reads see its writes; nothing is in the file yet.
        EXPECT_EQ(store->GetInt("coins_0"), 350);
        EXPECT_EQ(store->GetString("pet_unlock_state_0"), "1");
        EXPECT_EQ(other->GetInt("coins_0"), 500);
        EXPECT_FALSE(other->HasKey("pet_unlock_state_0"));
    }
    EXPECT_FALSE(store->InAction());
    EXPECT_EQ(other->GetInt("coins_0"), 350);
    EXPECT_EQ(other->GetString("pet_unlock_state_0"), "1");
    // Back outside, a lone write commits at once again.
    store->SetInt("setting_music", 0);
    // The default 1 differs from the stored 0, so a missing key cannot pass for the saved value.
    EXPECT_EQ(other->GetInt("setting_music", 1), 0);
}

TEST_F(PreferencesActionTest, AnActionLeftByAnExceptionTakesBackOnlyItsOwnWrites) {
    auto store = PreferencesStore::Open(File());
    store->SetInt("coins_0", 500);
    // Unwinding destroys the action before EXPECT_THROW catches the exception, and that must bring
    // coins_0 back from 350 to 500.
    EXPECT_THROW(
        {
            const PreferencesStore::Action action{*store};
            store->SetInt("coins_0", 350);
            throw std::runtime_error("hatch failed");
        },
        std::runtime_error);
    EXPECT_EQ(store->GetInt("coins_0"), 500);
    {
        const PreferencesStore::Action outer{*store};
        store->SetInt("coins_0", 400);
        try {
            // The exception is caught inside the outer action, so only gems_0 is undone. The 400
            // written before it stays pending and is committed when the outer block ends.
            const PreferencesStore::Action inner{*store};
            store->SetInt("gems_0", 9);
            throw std::runtime_error("inner failed");
        } catch (const std::runtime_error&) {
        }
        EXPECT_FALSE(store->HasKey("gems_0"));
    }
    auto reopened = PreferencesStore::Open(File());
    EXPECT_EQ(reopened->GetInt("coins_0"), 400);
    EXPECT_FALSE(reopened->HasKey("gems_0"));
    EXPECT_FALSE(Debug::Contains("", LogLevel::Error));
}

// A write refused inside an action must not leave the rest of the action saved without it.
TEST_F(PreferencesActionTest, AFailedWriteTakesBackTheWholeAction) {
    auto store = PreferencesStore::Open(File());
    {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(File().c_str(), &raw), SQLITE_OK);
        // The trigger needs the prefs table, so the store is opened first. RAISE(ABORT) undoes
        // just the failing statement and leaves SQLite's transaction open, so the 350 written
        // before it goes away only if the store rolls back.
        ASSERT_EQ(sqlite3_exec(raw,
                               "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'refused' "
                               "BEGIN SELECT RAISE(ABORT, 'refused'); END",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(raw);
    }
    store->SetInt("coins_0", 500);
    {
        const PreferencesStore::Action action{*store};
        store->SetInt("coins_0", 350);
        store->SetInt("refused", 1);
        // This write comes after the refused one and would succeed alone; it must be dropped too,
        // as the failure counts until the action ends.
        store->SetInt("pet_amount_0_0_0", 1);
    }
    EXPECT_EQ(store->GetInt("coins_0"), 500);
    EXPECT_FALSE(store->HasKey("pet_amount_0_0_0"));
    EXPECT_TRUE(Debug::Contains("the whole action is not saved", LogLevel::Error));
    // The store goes on working.
    store->SetInt("coins_0", 10);
    EXPECT_EQ(PreferencesStore::Open(File())->GetInt("coins_0"), 10);
}

// The stored reports of an action come once it is committed, never for writes taken back.
TEST_F(PreferencesActionTest, TheWatcherHearsAnActionStoredOnlyAtItsCommit) {
    auto store = PreferencesStore::Open(File());
    std::vector<std::string> heard;
    store->SetWatcher([&heard](const PreferencesChange& change) {
        heard.push_back(fmt::format("{} {}={}", change.stored ? "stored" : "writing", change.key, change.value));
    });
    // Hook and watcher append to the same list, so the expected sequence also fixes their order
    // relative to each other.
    store->SetWriteHook([&heard](std::string_view step) { heard.push_back(std::string{step}); });
    {
        const PreferencesStore::Action action{*store};
        store->SetInt("coins_0", 350);
        try {
            const PreferencesStore::Action inner{*store};
            store->SetInt("gems_0", 9);
            throw std::runtime_error("inner failed");
        } catch (const std::runtime_error&) {
        }
        store->SetInt("spins_0", 2);
    }
    store->SetInt("setting_music", 1);
    // Stored reports follow the commit step in the order of the writes, and gems_0 has none
    // because its inner action was undone. The lone write at the end is reported stored right
    // after its write step, with no commit step.
    EXPECT_EQ(heard, (std::vector<std::string>{"writing coins_0=350", "write", "writing gems_0=9", "write",
                                               "writing spins_0=2", "write", "commit", "stored coins_0=350",
                                               "stored spins_0=2", "writing setting_music=1", "write",
                                               "stored setting_music=1"}));
}

TEST_F(PreferencesActionTest, ReadOnlyAndInMemoryStoresTakeActions) {
    auto memory = PreferencesStore::OpenInMemory();
    {
        const PreferencesStore::Action action{*memory};
        memory->SetInt("coins_0", 3);
        EXPECT_EQ(memory->GetInt("coins_0"), 3);
    }
    EXPECT_EQ(memory->GetInt("coins_0"), 3);
    // The in-memory half has already run here, so root skips only the read-only half.
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root writes read-only files";
    }
    PreferencesStore::Open(File())->SetInt("coins_0", 5);
    fs::permissions(File(), fs::perms::owner_read);
    auto readOnly = PreferencesStore::Open(File());
    ASSERT_TRUE(readOnly->IsReadOnly());
    {
        const PreferencesStore::Action action{*readOnly};
        // The write is dropped without an error about the action, and the value stays 5.
        readOnly->SetInt("coins_0", 1);
    }
    EXPECT_EQ(readOnly->GetInt("coins_0"), 5);
    EXPECT_FALSE(Debug::Contains("action", LogLevel::Error));
    fs::permissions(File(), fs::perms::owner_all);
}

// A process killed inside an action leaves the file as before it; killed right after the commit,
// with all of it.
TEST_F(PreferencesActionTest, AKillInsideAnActionLeavesTheFileAsBefore) {
    PreferencesStore::Open(File())->SetInt("coins_0", 500);
    // The order matters: the write pass leaves 500 in the file, which the commit pass starts from.
    // The other way round, the write pass would begin with 350 and its check for 500 would fail.
    for (const std::string_view killAt : {"write", "commit"}) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child opens its own store after the fork, since an SQLite connection must not be
            // carried across one.
            auto store = PreferencesStore::Open(File());
            int writes = 0;
            store->SetWriteHook([&](std::string_view step) {
                // In the write pass the second write step ends the process; in the commit pass the
                // first commit step does, and writes are not counted. _exit runs no destructors,
                // so the action gets no chance to commit or roll back.
                if (step == killAt && (step == "commit" || ++writes == 2)) {
                    ::_exit(3);
                }
            });
            {
                const PreferencesStore::Action action{*store};
                store->SetInt("coins_0", 350);
                store->SetInt("pet_amount_0_0_0", 1);
                store->SetString("pet_unlock_state_0", "1");
            }
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // Status 3 comes only from the hook. A child that got through the whole action exits with
        // 0 and fails here.
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << killAt;
        auto reopened = PreferencesStore::Open(File());
        const bool after = killAt == "commit";
        EXPECT_EQ(reopened->GetInt("coins_0"), after ? 350 : 500) << killAt;
        EXPECT_EQ(reopened->HasKey("pet_amount_0_0_0"), after) << killAt;
        EXPECT_EQ(reopened->HasKey("pet_unlock_state_0"), after) << killAt;
    }
}

TEST_F(PreferencesActionTest, APlayerPrefsActionKeepsItsStoreWhenAnotherIsBound) {
    PlayerPrefs::Bind(PreferencesStore::Open(File()));
    {
        const PlayerPrefs::Action action;
        PlayerPrefs::SetInt("coins_0", 7);
        // Binding another store while the action is open must not redirect or lose it: the 7 is
        // committed to the store that was bound when the action began.
        PlayerPrefs::Bind(nullptr);
    }
    EXPECT_EQ(PreferencesStore::Open(File())->GetInt("coins_0"), 7);
    PlayerPrefs::Bind(nullptr);
}

}  // namespace
