#pragma once
// The key-value preferences store on SQLite: typed values with defaults, written through on every set,
// except inside an action, whose writes reach the file together when it ends. Main thread only.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// One change a set or delete makes, as a watcher of the store hears of it.
struct PreferencesChange {
    enum class Kind { Set, Delete, DeleteAll };
    Kind kind = Kind::Set;
    std::string_view key;    // empty for DeleteAll
    std::string_view type;   // "int", "float" or "string" for a set, else empty
    std::string_view value;  // the value as text: decimal, "%.9g" or the string itself
    bool stored = false;     // false: about to be written; true: committed to the file
};

class PreferencesStore {
public:
    using Watcher = std::function<void(const PreferencesChange&)>;
    // Hears of each statement that changed the file: "write" for a set or delete, "commit" when an
    // action's writes reach it together.
    using WriteHook = std::function<void(std::string_view step)>;

    // The writes of one player action (a payment and what it buys) reach the file together when the
    // outermost open action ends, or not at all: a process killed before then leaves the file as it
    // was before the action. Reads inside see the action's own writes. An action left by an exception
    // takes back the writes made within it; a write that fails inside an action takes back the whole
    // outermost action, since a part of it must never be kept. Outside any action each write commits
    // at once. Actions on a read-only store do nothing.
    class Action {
    public:
        explicit Action(PreferencesStore& store);
        ~Action();
        Action(const Action&) = delete;
        Action& operator=(const Action&) = delete;

    private:
        friend class PreferencesStore;
        PreferencesStore& m_store;
        int m_exceptions;        // in flight when the action began: more at its end means it is unwinding
        size_t m_reportsBefore;  // the pending stored reports that predate this action
        bool m_open = false;     // a savepoint was taken
    };

    // Opens or creates the store at path. A file that is damaged (not a database, or failing its
    // integrity check) is moved aside to "<name>.corrupt-<unix time>" with a logged error and a
    // fresh store takes its place. A file that cannot be opened for any other reason (read-only,
    // a path too long, no permission) is left where it is: the store reads it without writing when
    // it can, else lives in memory, and says so once. If nothing else works, the store lives in memory.
    static std::shared_ptr<PreferencesStore> Open(const std::filesystem::path& path);
    // A store that never touches disk.
    static std::shared_ptr<PreferencesStore> OpenInMemory();

    ~PreferencesStore();
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    // A key stored with another type reads as absent: the default comes back.
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    // Each set is its own transaction; a later set of another type replaces the value.
    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Hears of every change twice: before it is written, and once it is committed (a change that
    // fails or is dropped by a read-only store is never reported stored). Empty: nobody listens.
    // Inside an action, the stored reports come when the outermost action commits.
    void SetWatcher(Watcher watcher) { m_watcher = std::move(watcher); }
    // Lets a test stop the process at a chosen write. Empty (the default): nothing is called.
    void SetWriteHook(WriteHook hook) { m_writeHook = std::move(hook); }
    bool InAction() const { return m_actionDepth > 0; }

    bool IsInMemory() const { return m_path.empty(); }
    // Reads come from the file but sets are dropped (said once at open).
    bool IsReadOnly() const { return m_readOnly; }
    // The file behind the store; empty in memory.
    const std::filesystem::path& Path() const { return m_path; }

private:
    struct Statements;
    struct DatabaseCloser {
        void operator()(sqlite3* db) const;
    };
    using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
    enum class ValueType : int { Int = 0, Float = 1, String = 2 };

    PreferencesStore(Database db, std::filesystem::path path);

    struct OpenFailure {
        std::string message;
        bool damaged = false;  // the file is broken, not merely out of reach
    };

    static std::shared_ptr<PreferencesStore> TryOpenFile(const std::filesystem::path& path, OpenFailure& failure);
    static std::shared_ptr<PreferencesStore> TryOpenReadOnly(const std::filesystem::path& path);
    static std::shared_ptr<PreferencesStore> OpenLeavingInPlace(const std::filesystem::path& path,
                                                                const std::string& error);
    static std::shared_ptr<PreferencesStore> Recover(const std::filesystem::path& path, const std::string& error);
    bool Prepare(std::string& error);
    // Binds key and expected type; true when a row of that type exists, leaving it current.
    bool Find(std::string_view key, ValueType type) const;
    void Write(std::string_view key, ValueType type, std::string_view valueText,
               const std::function<void(sqlite3_stmt&)>& bindValue);
    // True when the statement ran and its change is on disk.
    bool Execute(sqlite3_stmt& statement, std::string_view what);
    // Executes a change, telling the watcher before and after (after the commit, inside an action).
    void Change(sqlite3_stmt& statement, std::string_view what, PreferencesChange change);
    // An SQL statement of the action's transaction; false (logged) when it failed.
    bool RunActionStep(const char* sql, std::string_view what);
    void BeginAction(Action& action);
    void EndAction(Action& action);
    void ReportPending();

    // A change whose stored report waits for its action's commit; owns its texts.
    struct PendingReport {
        PreferencesChange::Kind kind;
        std::string key;
        std::string type;
        std::string value;
    };

    // Declared first so the statements are finalised before the connection closes.
    Database m_db;
    std::unique_ptr<Statements> m_statements;
    std::filesystem::path m_path;
    bool m_readOnly = false;
    Watcher m_watcher;
    WriteHook m_writeHook;
    int m_actionDepth = 0;
    bool m_actionFailed = false;  // a write of the open action failed: it is taken back at its end
    std::vector<PendingReport> m_pendingReports;
};
