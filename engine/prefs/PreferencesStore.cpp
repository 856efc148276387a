/*
 * Keeps typed key-value pairs in one SQLite table and decides what to run on when the file cannot
 * be used. Open tries the file for writing, then either moves a damaged one aside and starts
 * afresh or falls back to reading it, with memory as the last resort. The getters share one cached
 * select; sets and deletes go through Change, which tells the watcher, and Execute, which runs the
 * statement. Actions are nested savepoints on the same connection, and stored reports queue up
 * until the outermost one ends.
 */
#include "engine/prefs/PreferencesStore.h"

#include "engine/core/Debug.h"
#include "engine/prefs/DataPaths.h"

#include <sqlite3.h>

#include <exception>
#include <fmt/format.h>
#include <limits>
#include <optional>
#include <string>
#include <system_error>

namespace {

struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// The value column has no declared type, so SQLite keeps integers, reals and text as they were
// bound. The type column holds the ValueType number that the getters match on.
constexpr const char* kSchema = "CREATE TABLE IF NOT EXISTS prefs ("
                                " key TEXT PRIMARY KEY NOT NULL,"
                                " type INTEGER NOT NULL,"
                                " value)";

std::string LastError(sqlite3* db) { return db != nullptr ? sqlite3_errmsg(db) : "out of memory"; }

// Clears bindings and resets a cached statement whatever way the caller leaves.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt& statement) : m_statement(statement) {}
    // A select left on its row would keep a read transaction open, and SQLite refuses new bindings
    // on a statement that has been stepped but not reset.
    ~StatementUse() {
        sqlite3_reset(&m_statement);
        sqlite3_clear_bindings(&m_statement);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt& m_statement;
};

void BindText(sqlite3_stmt& statement, int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the view need not outlive the call; the
    // explicit length means it need not end in a zero byte.
    sqlite3_bind_text64(&statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// Result codes that mean the file itself is broken; anything else (no permission, a path too long,
// a folder in its place, a busy lock) says nothing about what the file holds.
bool IsDamage(int rc) {
    // Extended codes carry the primary one in the low byte: SQLITE_CORRUPT_VTAB is 267, and 267 &
    // 0xff gives 11, which is SQLITE_CORRUPT.
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// damaged is written only on failure, so the caller must start it at false.
bool Exec(sqlite3* db, const char* sql, std::string& error, bool* damaged = nullptr) {
    char* message = nullptr;
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    if (rc != SQLITE_OK) {
        error = message != nullptr ? message : sqlite3_errstr(rc);
        sqlite3_free(message);
        if (damaged != nullptr) {
            *damaged = IsDamage(rc);
        }
        return false;
    }
    return true;
}

// A full scan of the file's pages: catches damage that a plain open would not see.
bool IntegrityOk(sqlite3* db, std::string& error, bool& damaged) {
    sqlite3_stmt* raw = nullptr;
    // sqlite3_open_v2 does not check the file's content, so a file that is no database shows up
    // here as SQLITE_NOTADB. A lock held elsewhere can fail the same calls, hence the test of the
    // code before damage is reported.
    if (const int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &raw, nullptr); rc != SQLITE_OK) {
        error = LastError(db);
        damaged = IsDamage(rc);
        return false;
    }
    const Statement check{raw};
    if (const int rc = sqlite3_step(check.get()); rc != SQLITE_ROW) {
        error = LastError(db);
        damaged = IsDamage(rc);
        return false;
    }
    const auto* result = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    // A sound file gives the single row "ok"; otherwise the rows describe problems, and the first
    // one becomes the error text.
    if (result == nullptr || std::string_view{result} != "ok") {
        error = fmt::format("integrity check failed: {}", result != nullptr ? result : "(no result)");
        damaged = true;
        return false;
    }
    return true;
}

// The journal files belong to the bad database; left behind, SQLite would replay them into the new one.
void MoveSidecars(const std::filesystem::path& from, const std::filesystem::path& to) {
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        std::filesystem::path source = from;
        source += suffix;
        std::error_code ec;
        if (std::filesystem::exists(source, ec)) {
            // The suffix goes after the whole new name: with a target of "p.db.corrupt-100",
            // "p.db-wal" becomes "p.db.corrupt-100-wal", where SQLite looks for the log of the
            // moved file.
            std::filesystem::path target = to;
            target += suffix;
            std::filesystem::rename(source, target, ec);
        }
    }
}

}  // namespace

// Compiled once by Prepare and reused by every call, so each use has to end in a reset;
// StatementUse sees to that.
struct PreferencesStore::Statements {
    Statement select;
    Statement upsert;
    Statement exists;
    Statement remove;
    Statement removeAll;
};

// With statements still unfinalised, sqlite3_close_v2 puts off the closing, where sqlite3_close
// would refuse it.
void PreferencesStore::DatabaseCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

PreferencesStore::PreferencesStore(Database db, std::filesystem::path path)
    : m_db(std::move(db)), m_statements(std::make_unique<Statements>()), m_path(std::move(path)) {}

// Defaulted here because unique_ptr needs the complete Statements type to delete it, and the
// header only declares it.
PreferencesStore::~PreferencesStore() = default;

std::shared_ptr<PreferencesStore> PreferencesStore::OpenInMemory() {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // A failed open can still hand back a connection, so it is owned before rc is looked at; it
    // also has to stay open until its error text has been read.
    Database db{raw};
    std::string error;
    if (rc != SQLITE_OK || !Exec(db.get(), kSchema, error)) {
        // Without even an in-memory database nothing can be stored; this is not recoverable.
        throw std::runtime_error("cannot create an in-memory preferences store: " + LastError(db.get()));
    }
    std::shared_ptr<PreferencesStore> store{new PreferencesStore(std::move(db), {})};
    if (!store->Prepare(error)) {
        throw std::runtime_error("cannot prepare the in-memory preferences store: " + error);
    }
    return store;
}

// Never returns null: both fallbacks end in OpenInMemory, which gives a store or throws.
std::shared_ptr<PreferencesStore> PreferencesStore::Open(const std::filesystem::path& path) {
    OpenFailure failure;
    if (auto store = TryOpenFile(path, failure)) {
        return store;
    }
    if (!failure.damaged) {
        // The file may hold the player's progress; only damage justifies moving it.
        return OpenLeavingInPlace(path, failure.message);
    }
    return Recover(path, failure.message);
}

std::shared_ptr<PreferencesStore> PreferencesStore::TryOpenFile(const std::filesystem::path& path,
                                                                OpenFailure& failure) {
    std::error_code ec;
    if (path.has_parent_path()) {
        // ec is not examined: if the folder is still missing, the open below fails and supplies
        // the error.
        std::filesystem::create_directories(path.parent_path(), ec);
    }
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Database db{raw};
    if (rc != SQLITE_OK) {
        failure = {LastError(db.get()), IsDamage(rc)};
        return nullptr;
    }
    // Waits up to 2000 ms for another connection's lock before a statement fails with SQLITE_BUSY.
    sqlite3_busy_timeout(db.get(), 2000);
    if (sqlite3_db_readonly(db.get(), "main") == 1) {
        // SQLite opens a file it may not write read-only: that is a permission, not damage.
        failure = {"the file is read-only", false};
        return nullptr;
    }
    // WAL with NORMAL sync: each commit is atomic and a crash never corrupts the file.
    std::string& error = failure.message;
    bool& damaged = failure.damaged;
    // The chain stops at the first failure, so message and damaged describe that step alone.
    if (!IntegrityOk(db.get(), error, damaged) || !Exec(db.get(), "PRAGMA journal_mode=WAL", error, &damaged) ||
        !Exec(db.get(), "PRAGMA synchronous=NORMAL", error, &damaged) || !Exec(db.get(), kSchema, error, &damaged)) {
        return nullptr;
    }
    std::shared_ptr<PreferencesStore> store{new PreferencesStore(std::move(db), path)};
    // CREATE TABLE IF NOT EXISTS accepts an existing prefs table whatever its columns. One without
    // a type column is first noticed here, when the select fails to compile.
    if (!store->Prepare(failure.message)) {
        failure.damaged = true;  // a database, but not laid out as a preferences store
        return nullptr;
    }
    return store;
}

std::shared_ptr<PreferencesStore> PreferencesStore::OpenLeavingInPlace(const std::filesystem::path& path,
                                                                       const std::string& error) {
    if (auto store = TryOpenReadOnly(path)) {
        Debug::LogWarning(fmt::format("Preferences file {} cannot be written ({}); the game runs on what it holds, "
                                      "and changes made now will not be saved",
                                      path.string(), error));
        return store;
    }
    std::error_code ec;
    // The existence test picks only the wording of the log; both branches go on to a store in
    // memory.
    if (!std::filesystem::exists(path, ec)) {
        Debug::LogError(fmt::format("Cannot create the preferences file {} ({}); running on defaults in memory, "
                                    "nothing will be saved",
                                    path.string(), error));
    } else {
        Debug::LogError(fmt::format("Preferences file {} cannot be opened ({}); it is left as it is and the game "
                                    "runs on defaults in memory, nothing will be saved",
                                    path.string(), error));
    }
    return OpenInMemory();
}

// Creates neither file nor table, so a file without a prefs table fails in Prepare and yields
// null. The error texts gathered here are dropped, since the caller logs the reason the writable
// open failed.
std::shared_ptr<PreferencesStore> PreferencesStore::TryOpenReadOnly(const std::filesystem::path& path) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    Database db{raw};
    std::string error;
    bool damaged = false;
    if (rc != SQLITE_OK || !IntegrityOk(db.get(), error, damaged)) {
        return nullptr;
    }
    std::shared_ptr<PreferencesStore> store{new PreferencesStore(std::move(db), path)};
    // From here on Execute drops each write and BeginAction takes no savepoint.
    store->m_readOnly = true;
    if (!store->Prepare(error)) {
        return nullptr;
    }
    return store;
}

// The bad file has to be out of the way before the second TryOpenFile, which would otherwise open
// it again. There is one retry only, and if it fails too the store lives in memory.
std::shared_ptr<PreferencesStore> PreferencesStore::Recover(const std::filesystem::path& path,
                                                            const std::string& error) {
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        std::string nameError;
        const std::optional<std::filesystem::path> aside = DataPaths::CorruptAsideName(path, nameError);
        if (aside) {
            std::filesystem::rename(path, *aside, ec);
        }
        if (!aside || ec) {
            Debug::LogError(fmt::format(
                "Preferences file {} cannot be used ({}) and cannot be moved aside ({}); it is left as it is and "
                "the game runs on defaults in memory, nothing will be saved",
                path.string(), error, aside ? ec.message() : nameError));
            return OpenInMemory();
        }
        // Done only once the main file has moved: after a failed rename the log must stay beside
        // the database it belongs to.
        MoveSidecars(path, *aside);
        Debug::LogError(fmt::format("Preferences file {} cannot be used ({}); moved it aside to {} and "
                                    "started on defaults",
                                    path.string(), error, aside->string()));
    }
    OpenFailure retry;
    if (auto store = TryOpenFile(path, retry)) {
        return store;
    }
    Debug::LogError(fmt::format("Cannot create the preferences file {} ({}); running on defaults in memory, "
                                "nothing will be saved",
                                path.string(), retry.message.empty() ? error : retry.message));
    return OpenInMemory();
}

// The table must exist already, because SQLite resolves names while compiling. The first failure
// leaves the later statements null, so a store for which this returns false must be discarded.
bool PreferencesStore::Prepare(std::string& error) {
    const auto prepare = [&](const char* sql, Statement& out) {
        sqlite3_stmt* raw = nullptr;
        if (sqlite3_prepare_v3(m_db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK) {
            error = LastError(m_db.get());
            return false;
        }
        out.reset(raw);
        return true;
    };
    // The upsert replaces the type along with the value: after SetInt("a", 3) and SetFloat("a",
    // 1.5) one row remains, with type 1, and GetInt("a") gives its default.
    return prepare("SELECT value FROM prefs WHERE key = ?1 AND type = ?2", m_statements->select) &&
           prepare("INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
                   "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                   m_statements->upsert) &&
           prepare("SELECT 1 FROM prefs WHERE key = ?1", m_statements->exists) &&
           prepare("DELETE FROM prefs WHERE key = ?1", m_statements->remove) &&
           prepare("DELETE FROM prefs", m_statements->removeAll);
}

// The caller holds a StatementUse on the select and reads the column before that ends, since the
// reset discards the row. A read error is logged and returns false, so the getter falls back to
// its default.
bool PreferencesStore::Find(std::string_view key, ValueType type) const {
    sqlite3_stmt& select = *m_statements->select;
    BindText(select, 1, key);
    sqlite3_bind_int(&select, 2, static_cast<int>(type));
    const int rc = sqlite3_step(&select);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        Debug::LogError(fmt::format("Cannot read preference \"{}\": {}", key, LastError(m_db.get())));
    }
    return rc == SQLITE_ROW;
}

int32_t PreferencesStore::GetInt(std::string_view key, int32_t defaultValue) const {
    const StatementUse use{*m_statements->select};
    if (!Find(key, ValueType::Int)) {
        return defaultValue;
    }
    // Read at SQLite's full 64 bits so that the range can be checked: a stored 3000000000 gives
    // the default here, where a cut to 32 bits would give -1294967296.
    const sqlite3_int64 value = sqlite3_column_int64(m_statements->select.get(), 0);
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
        return defaultValue;
    }
    return static_cast<int32_t>(value);
}

float PreferencesStore::GetFloat(std::string_view key, float defaultValue) const {
    const StatementUse use{*m_statements->select};
    if (!Find(key, ValueType::Float)) {
        return defaultValue;
    }
    // SQLite keeps NaN as NULL.
    if (sqlite3_column_type(m_statements->select.get(), 0) == SQLITE_NULL) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    // SetFloat widened the float to a double without loss, so narrowing it returns the same float.
    return static_cast<float>(sqlite3_column_double(m_statements->select.get(), 0));
}

std::string PreferencesStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const StatementUse use{*m_statements->select};
    if (!Find(key, ValueType::String)) {
        return std::string{defaultValue};
    }
    sqlite3_stmt* select = m_statements->select.get();
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
    // Asked for after sqlite3_column_text, whose conversion to UTF-8 can change the byte count.
    // Using the count keeps zero bytes inside the string.
    const int bytes = sqlite3_column_bytes(select, 0);
    // Binding a view whose data pointer is null stores NULL, which reads back as an empty string,
    // not as the default.
    return text != nullptr ? std::string{text, static_cast<size_t>(bytes)} : std::string{};
}

void PreferencesStore::SetInt(std::string_view key, int32_t value) {
    Write(key, ValueType::Int, std::to_string(value), [value](sqlite3_stmt& s) { sqlite3_bind_int64(&s, 3, value); });
}

void PreferencesStore::SetFloat(std::string_view key, float value) {
    // The text serves the watcher alone, so it is formatted only when there is one. Nine
    // significant digits tell any two floats apart: 0.1f becomes "0.100000001".
    Write(key, ValueType::Float, m_watcher ? fmt::format("{:.9g}", value) : std::string{},
          [value](sqlite3_stmt& s) { sqlite3_bind_double(&s, 3, value); });
}

void PreferencesStore::SetString(std::string_view key, std::string_view value) {
    Write(key, ValueType::String, value, [value](sqlite3_stmt& s) { BindText(s, 3, value); });
}

void PreferencesStore::Write(std::string_view key, ValueType type, std::string_view valueText,
                             const std::function<void(sqlite3_stmt&)>& bindValue) {
    // Indexed by ValueType, so the order must follow its numbers: 0 int, 1 float, 2 string.
    static constexpr std::string_view kTypeNames[] = {"int", "float", "string"};
    sqlite3_stmt& upsert = *m_statements->upsert;
    const StatementUse use{upsert};
    BindText(upsert, 1, key);
    sqlite3_bind_int(&upsert, 2, static_cast<int>(type));
    bindValue(upsert);
    Change(upsert, fmt::format("write preference \"{}\"", key),
           {PreferencesChange::Kind::Set, key, kTypeNames[static_cast<int>(type)], valueText});
}

// Ignores the type: after SetInt("a", 3) this is true for "a", although GetString("a") gives its
// default.
bool PreferencesStore::HasKey(std::string_view key) const {
    sqlite3_stmt& exists = *m_statements->exists;
    const StatementUse use{exists};
    BindText(exists, 1, key);
    return sqlite3_step(&exists) == SQLITE_ROW;
}

// Deleting an absent key still ends in SQLITE_DONE, so the watcher hears of it as of any other
// delete.
void PreferencesStore::DeleteKey(std::string_view key) {
    sqlite3_stmt& remove = *m_statements->remove;
    const StatementUse use{remove};
    BindText(remove, 1, key);
    Change(remove, fmt::format("delete preference \"{}\"", key), {PreferencesChange::Kind::Delete, key});
}

void PreferencesStore::DeleteAll() {
    sqlite3_stmt& removeAll = *m_statements->removeAll;
    const StatementUse use{removeAll};
    Change(removeAll, "delete all preferences", {PreferencesChange::Kind::DeleteAll});
}

// The first report goes out before the outcome is known, with stored false. The second depends on
// Execute: at once outside an action, queued inside one, and not at all when it returned false.
void PreferencesStore::Change(sqlite3_stmt& statement, std::string_view what, PreferencesChange change) {
    if (m_watcher) {
        m_watcher(change);
    }
    const bool stored = Execute(statement, what);
    if (!m_watcher || !stored) {
        return;
    }
    if (InAction()) {
        // The views in change point at the caller's texts, which may be gone when the action ends,
        // so the queue takes copies.
        m_pendingReports.push_back(
            {change.kind, std::string{change.key}, std::string{change.type}, std::string{change.value}});
        return;
    }
    change.stored = true;
    m_watcher(change);
}

bool PreferencesStore::Execute(sqlite3_stmt& statement, std::string_view what) {
    if (m_readOnly) {
        return false;  // said once when the store was opened
    }
    if (sqlite3_step(&statement) != SQLITE_DONE) {
        Debug::LogError(fmt::format("Cannot {}: {}", what, LastError(m_db.get())));
        // Noted only inside an action, where earlier writes may have to be taken back. Outside
        // one, SQLite undoes the failed statement itself and nothing else depends on it.
        m_actionFailed = m_actionFailed || InAction();
        return false;
    }
    if (m_writeHook) {
        m_writeHook("write");
    }
    // A write to memory succeeds without reaching a disk, so the watcher of an in-memory store
    // hears only the report before the write.
    return !IsInMemory();
}

bool PreferencesStore::RunActionStep(const char* sql, std::string_view what) {
    std::string error;
    if (!Exec(m_db.get(), sql, error)) {
        Debug::LogError(fmt::format("Cannot {}: {}", what, error));
        return false;
    }
    return true;
}

PreferencesStore::Action::Action(PreferencesStore& store)
    : m_store(store), m_exceptions(std::uncaught_exceptions()), m_reportsBefore(store.m_pendingReports.size()) {
    m_store.BeginAction(*this);
}

PreferencesStore::Action::~Action() { m_store.EndAction(*this); }

void PreferencesStore::BeginAction(Action& action) {
    if (m_readOnly) {
        return;
    }
    // A savepoint outside a transaction opens one; nested ones mark where an inner action began.
    action.m_open = RunActionStep("SAVEPOINT action", "begin the player's action");
    if (!action.m_open) {
        // Its writes would each commit on their own: a part of the action could be kept.
        m_actionFailed = m_actionFailed || m_actionDepth > 0;
        return;
    }
    // Counted only when a savepoint was taken, which pairs it with the decrement in EndAction;
    // that returns early when m_open is false.
    ++m_actionDepth;
}

// Actions must end in the reverse order of their beginning, as scoped objects do: the savepoints
// share one name, and SQLite picks the newest.
void PreferencesStore::EndAction(Action& action) {
    if (!action.m_open) {
        return;
    }
    const bool outermost = m_actionDepth == 1;
    // The counts are compared because an action may begin in a destructor that runs during
    // unwinding: 1 at the start and 1 at the end is a normal end, while 1 and then 2 means this
    // action is being unwound.
    const bool unwinding = std::uncaught_exceptions() > action.m_exceptions;
    // An open savepoint keeps autocommit off, so a nonzero answer shows that the transaction is
    // gone; ROLLBACK TO would find no savepoint.
    if (sqlite3_get_autocommit(m_db.get()) != 0) {
        // SQLite rolled the whole transaction back itself after a failed write (a full disk, an I/O
        // error): nothing of the action is left to take back or to commit.
        m_pendingReports.clear();
        m_actionFailed = true;
        if (outermost) {
            Debug::LogError("A write of the player's action failed; the whole action is not saved");
        }
    } else if (unwinding || (outermost && m_actionFailed)) {
        // ROLLBACK TO keeps the transaction open; the RELEASE after it closes this level, which now
        // holds nothing, so an outermost action commits nothing.
        RunActionStep("ROLLBACK TO action", "take back the player's action");
        RunActionStep("RELEASE action", "close the player's action");
        // Drops only the reports queued since this action began: with 2 waiting at its start and 3
        // added within it, the queue shrinks from 5 to 2 and the outer action keeps its own.
        m_pendingReports.resize(action.m_reportsBefore);
        if (outermost && m_actionFailed) {
            Debug::LogError("A write of the player's action failed; the whole action is not saved");
        }
    } else if (outermost) {
        if (!RunActionStep("RELEASE action", "save the player's action")) {
            // A commit that cannot finish (the file busy or full) must not leave the transaction open
            // for the next writes to join.
            RunActionStep("ROLLBACK", "take back the player's action");
            m_pendingReports.clear();
        } else if (m_writeHook) {
            m_writeHook("commit");
        }
    } else {
        // Releasing an inner savepoint merges its writes into the enclosing one and commits
        // nothing. If one of them failed, m_actionFailed makes the outermost action take them all
        // back.
        RunActionStep("RELEASE action", "close the player's action");
    }
    // Lowered before the reports go out, so InAction() is already false when the watcher hears of
    // the outermost commit.
    --m_actionDepth;
    if (m_actionDepth == 0) {
        m_actionFailed = false;
        ReportPending();
    }
}

// The queue is swapped out first, so a watcher that opens an action of its own fills a fresh queue
// and not the one being walked. The views passed on point into the local copy and last only for
// the call.
void PreferencesStore::ReportPending() {
    std::vector<PendingReport> reports;
    reports.swap(m_pendingReports);
    if (!m_watcher) {
        return;
    }
    for (const PendingReport& report : reports) {
        m_watcher({report.kind, report.key, report.type, report.value, true});
    }
}
