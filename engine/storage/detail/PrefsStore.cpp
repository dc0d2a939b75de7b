/*
 * Keeps the preferences in a map that is filled when the file opens and whose values only Save
 * writes back. Opening tries read-write, moves an unreadable file aside and tries again, or falls
 * back to reading without writing. Setters change the map and note the key in changed_; Save
 * replays those keys, after any pending DeleteAll, in one transaction. When no database stays
 * open, getters and setters still work on the map, and Save fails with problem_ as the reason.
 */
#include "engine/storage/detail/PrefsStore.h"

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/FileUtil.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

// Marks the file as ours, so a foreign SQLite file is never mistaken for a store.
constexpr int kApplicationId = 0x54535046;  // "TSPF"
// OpenFile refuses a file whose user_version is higher. The SQL in CreateSchema repeats this
// number, and a static_assert there ties the two together.
constexpr int kSchemaVersion = 1;

// These numbers are stored in the kind column, so changing one would make Load misread or skip
// entries in existing files.
enum Kind : int { kString = 1, kInt = 2, kFloat = 3 };

// Owns one prepared statement and finalizes it at the end of its scope. If preparing fails, stmt_
// stays null, which sqlite3_finalize accepts.
class Statement {
  public:
    Statement(sqlite3* db, const char* sql) {
        rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr);
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Meant for use before the first Step, which overwrites rc_: after a row has been fetched rc_
    // is SQLITE_ROW and this returns false.
    bool Ok() const { return rc_ == SQLITE_OK && stmt_ != nullptr; }
    int Rc() const { return rc_; }
    sqlite3_stmt* Get() const { return stmt_; }
    int Step() { return rc_ = sqlite3_step(stmt_); }
    // sqlite3_reset alone keeps the old bindings, so they are cleared as well before the statement
    // is used for another key.
    void Reset() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    // Parameters count from 1, while the columns in ColumnBytes count from 0. SQLITE_TRANSIENT
    // makes SQLite copy the bytes, so the view need not outlive the call.
    void BindBytes(int index, std::string_view bytes) {
        // A zero-length blob, not NULL, for empty text: data() of a view may be null.
        static const char kEmpty = 0;
        sqlite3_bind_blob(stmt_, index, bytes.empty() ? &kEmpty : bytes.data(),
                          static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    }
    // NULL and a zero-length value both come back as an empty string. The size is asked for after
    // the blob, since fetching the blob may convert the value.
    std::string ColumnBytes(int index) const {
        const void* data = sqlite3_column_blob(stmt_, index);
        int size = sqlite3_column_bytes(stmt_, index);
        if (!data || size <= 0) return {};
        return std::string(static_cast<const char*>(data), static_cast<size_t>(size));
    }

  private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_ = SQLITE_OK;
};

// The path as the file-URI form wants it: characters with a meaning there are escaped.
std::string UriPath(const fs::path& file) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    // The path is made absolute and escaped byte by byte: "/a b#1" becomes "/a%20b%231". An
    // unescaped '?' or '#' would end the path early.
    for (unsigned char c : fs::absolute(file).string()) {
        if (c == '%' || c == '?' || c == '#' || c < 0x21 || c >= 0x7f) {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xf];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// Extended result codes keep the primary code in their low byte, so 267 (a kind of SQLITE_CORRUPT)
// masks to 11. A true result is what lets the constructor move the file aside, so other errors
// must not be added lightly.
bool IsUnreadable(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

}  // namespace

// Leaves the object in one of three states: open for writing, values loaded but read-only, or
// empty in memory with a problem set. It does not throw for a file that cannot be opened; callers
// learn of it from SaveProblem or Save.
PrefsStore::PrefsStore(fs::path file) : file_(std::move(file)) {
    if (file_.has_parent_path()) FileUtil::CreateDirectories(file_.parent_path());
    bool unreadable = false;
    if (OpenFile(Access::ReadWrite, &unreadable)) return;
    if (unreadable) {
        MoveAsideUnreadable(lastError_);
        // OpenFile sets the flag anew, so below it describes this second attempt. It is still true
        // if the bad file could not be moved.
        if (OpenFile(Access::ReadWrite, &unreadable)) return;
    }
    // Copied because OpenForReading overwrites lastError_, and the reason writing failed is the
    // one to report.
    const std::string why = lastError_;
    if (!unreadable && OpenForReading()) {
        SetProblemLogged("the file cannot be written (" + why + ")");
        Log::Error("[Prefs] " + file_.string() + " cannot be written (" + why +
                   "); its values are read, changes are not saved");
        return;
    }
    SetProblemLogged("the file cannot be opened (" + why + ")");
    Log::Error("[Prefs] cannot open " + file_.string() + ": " + why +
               "; preferences are kept in memory only");
}

// Loads the values through a connection that cannot write, then drops it. With db_ null
// afterwards, Save stops at its first check and changes stay in the map.
bool PrefsStore::OpenForReading() {
    std::error_code ec;
    // A missing file or a directory ends here, and the store starts empty in memory.
    if (!fs::is_regular_file(file_, ec)) return false;
    bool unreadable = false;
    // A plain read-only open still needs the shared-memory file beside a WAL store; where that
    // cannot be made, an immutable open reads the file alone.
    const bool read = OpenFile(Access::ReadOnly, &unreadable) ||
                      (!unreadable && OpenFile(Access::Immutable, &unreadable));
    if (!read) return false;
    CloseDb();  // every value is in memory now
    readOnly_ = true;
    return true;
}

void PrefsStore::SetProblem(std::string reason) {
    problem_ = std::move(reason);
}

// Also fills loggedProblem_, so that a later Save failing for the same reason does not log it a
// second time.
void PrefsStore::SetProblemLogged(std::string reason) {
    SetProblem(std::move(reason));
    loggedProblem_ = problem_;
}

PrefsStore::~PrefsStore() {
    CloseDb();
}

void PrefsStore::CloseDb() {
    // The _v2 form matters: OpenFile can fail while a Statement is still in scope, and this call
    // then defers the real close until that statement is finalized.
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

// Opens, checks and loads the file in one go. On success db_ is open and values_ is filled; on
// failure db_ is null, values_ is empty, lastError_ has the reason and the flag tells whether the
// file itself is unreadable.
bool PrefsStore::OpenFile(Access access, bool* unreadable) {
    *unreadable = false;
    values_.clear();
    // The reason is taken as a string, so text from sqlite3_errmsg is copied before CloseDb frees
    // the handle it belongs to.
    auto fail = [&](int rc, std::string reason) {
        *unreadable = IsUnreadable(rc);
        lastError_ = std::move(reason);
        CloseDb();
        values_.clear();
        return false;
    };

    const bool writable = access == Access::ReadWrite;
    int rc = SQLITE_OK;
    if (access == Access::Immutable) {
        // immutable=1 makes SQLite skip locking and ignore the WAL file, so it needs no files
        // beside the database.
        const std::string uri = "file:" + UriPath(file_) + "?immutable=1";
        rc = sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    } else {
        rc = sqlite3_open_v2(
            file_.c_str(), &db_,
            writable ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY, nullptr);
    }
    // SQLite usually hands back a handle even when opening fails; it carries the message and still
    // has to be closed, which fail does. Without one, the code's general text is used.
    if (rc != SQLITE_OK) return fail(rc, db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
    sqlite3_extended_result_codes(db_, 1);
    // Waits up to 2 seconds for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(db_, 2000);
    // SQLite falls back to reading alone when the file itself is write-protected.
    if (writable && sqlite3_db_readonly(db_, "main") == 1)
        return fail(SQLITE_READONLY, "the file is write-protected");

    {
        // Opening does not read the file's contents, so garbage first shows up here, as an error
        // from Step or Prepare. A sound database gives a single row, "ok"; anything else is
        // treated as corruption.
        Statement check(db_, "PRAGMA quick_check");
        if (!check.Ok()) return fail(check.Rc(), sqlite3_errmsg(db_));
        rc = check.Step();
        if (rc != SQLITE_ROW) return fail(rc, sqlite3_errmsg(db_));
        if (check.ColumnBytes(0) != "ok") return fail(SQLITE_CORRUPT, "damaged pages");
    }

    int appId = 0, version = 0, tables = 0;
    for (auto [sql, out] :
         {std::pair{"PRAGMA application_id", &appId}, std::pair{"PRAGMA user_version", &version},
          std::pair{"SELECT count(*) FROM sqlite_schema", &tables}}) {
        Statement st(db_, sql);
        if (!st.Ok()) return fail(st.Rc(), sqlite3_errmsg(db_));
        rc = st.Step();
        if (rc != SQLITE_ROW) return fail(rc, sqlite3_errmsg(db_));
        *out = sqlite3_column_int(st.Get(), 0);
    }

    // A new or empty file has no tables and id 0, and gets the schema. A foreign database with
    // tables and id 0 goes to the next branch instead and is refused unchanged.
    if (tables == 0 && appId == 0) {
        if (!writable) return true;  // an empty file: nothing to read
        if (!CreateSchema()) return fail(sqlite3_errcode(db_), sqlite3_errmsg(db_));
    } else if (appId != kApplicationId) {
        // SQLITE_NOTADB counts as unreadable, so the constructor moves such a file aside. The
        // newer-version case below uses SQLITE_CANTOPEN, which does not, so that file stays in
        // place.
        return fail(SQLITE_NOTADB, "not a preferences store");
    } else if (version > kSchemaVersion) {
        // Written by a newer build: keep it untouched for that build.
        return fail(SQLITE_CANTOPEN, "made by a newer version (" + std::to_string(version) + ")");
    } else if (Statement probe(db_, "SELECT key, kind, value FROM prefs LIMIT 0"); !probe.Ok()) {
        // Preparing the query is enough to check the table and its columns. A plain SQL error,
        // such as a missing column, is turned into SQLITE_NOTADB so that the file is moved aside.
        return fail(IsUnreadable(probe.Rc()) ? probe.Rc() : SQLITE_NOTADB, "unexpected layout");
    }
    if (writable) {
        // Only once the file is known to be ours: switching a foreign file to WAL would change
        // it. WAL plus synchronous FULL: a commit is durable once Save returns, and a kill at
        // any moment leaves either the old or the new state after recovery.
        {
            Statement journal(db_, "PRAGMA journal_mode=WAL");
            if (!journal.Ok()) return fail(journal.Rc(), sqlite3_errmsg(db_));
            rc = journal.Step();
            if (rc != SQLITE_ROW && rc != SQLITE_DONE) return fail(rc, sqlite3_errmsg(db_));
        }
        rc = sqlite3_exec(db_, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(db_));
    } else if (access == Access::Immutable) {
        std::error_code ec;
        // file_size returns the largest possible number on error, so a missing file would pass the
        // first test; ec has to be checked too.
        if (fs::file_size(file_.string() + "-wal", ec) > 0 && !ec) {
            Log::Warning("[Prefs] " + file_.string() +
                         "-wal cannot be read here; the newest saves may be missing");
        }
    }

    if (!Load()) return fail(lastRc_, lastError_);
    return true;
}

bool PrefsStore::CreateSchema() {
    // One transaction, so a kill cannot leave the table without its id. The value column has no
    // declared type: SQLite then keeps each value in the storage class it was bound with, which
    // Load compares with kind.
    const char* sql =
        "BEGIN IMMEDIATE;"
        "CREATE TABLE prefs (key BLOB PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
        "PRAGMA application_id=1414746182;"
        "PRAGMA user_version=1;"
        "COMMIT;";
    static_assert(kApplicationId == 1414746182 && kSchemaVersion == 1);
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    return true;
}

// Fills values_ from the table. An entry whose kind and storage class disagree is skipped and
// counted, so one bad row does not cost the others; an error while stepping fails the whole load.
bool PrefsStore::Load() {
    Statement st(db_, "SELECT key, kind, value FROM prefs");
    if (!st.Ok()) {
        // Our id but not our table: treat like a foreign file.
        lastRc_ = IsUnreadable(st.Rc()) ? st.Rc() : SQLITE_NOTADB;
        lastError_ = "unexpected layout";
        return false;
    }
    int skipped = 0;
    int rc;
    while ((rc = st.Step()) == SQLITE_ROW) {
        std::string key = st.ColumnBytes(0);
        int kind = sqlite3_column_int(st.Get(), 1);
        int type = sqlite3_column_type(st.Get(), 2);
        if (kind == kString && (type == SQLITE_BLOB || type == SQLITE_TEXT)) {
            values_[std::move(key)] = st.ColumnBytes(2);
        } else if (kind == kInt && type == SQLITE_INTEGER) {
            sqlite3_int64 v = sqlite3_column_int64(st.Get(), 2);
            // An integer outside 32 bits, such as 2147483648, is skipped rather than wrapped to a
            // negative number.
            if (v < std::numeric_limits<int32_t>::min() ||
                v > std::numeric_limits<int32_t>::max()) {
                ++skipped;
                continue;
            }
            values_[std::move(key)] = static_cast<int32_t>(v);
        } else if (kind == kFloat && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
            values_[std::move(key)] = static_cast<float>(sqlite3_column_double(st.Get(), 2));
        } else if (kind == kFloat && type == SQLITE_NULL) {
            values_[std::move(key)] =
                std::numeric_limits<float>::quiet_NaN();  // SQLite stores NaN as NULL
        } else {
            // The row stays in the file, but the getters and HasKey act as if the key were not
            // set.
            ++skipped;
        }
    }
    if (rc != SQLITE_DONE) {
        lastRc_ = rc;
        lastError_ = sqlite3_errmsg(db_);
        return false;
    }
    if (skipped > 0) {
        Log::Warning("[Prefs] ignored " + std::to_string(skipped) + " unreadable entries in " +
                     file_.string());
    }
    return true;
}

// Runs with the database closed, as a failed OpenFile leaves it. If the file cannot be moved, the
// constructor's second attempt meets it again and the store ends up in memory only.
void PrefsStore::MoveAsideUnreadable(const std::string& reason) {
    auto target = FileUtil::MoveAside(file_, "corrupt");
    if (!target) {
        Log::Error("[Prefs] " + file_.string() + " is unreadable (" + reason +
                   ") and cannot be moved aside");
        return;
    }
    // A leftover journal belongs to the bad file; replayed into a new store it would damage it.
    std::error_code ec;
    for (const char* sidecar : {"-wal", "-journal"}) {
        fs::path from = file_.string() + sidecar;
        // The sidecars take the new name too, so "x.corrupt-5" has "x.corrupt-5-wal" beside it and
        // SQLite can still match them.
        if (fs::exists(from, ec)) fs::rename(from, target->string() + sidecar, ec);
    }
    // The shared-memory file is only an index of the WAL, which SQLite rebuilds, so it is deleted
    // rather than kept.
    fs::remove(file_.string() + "-shm", ec);
    Log::Error("[Prefs] " + file_.string() + " is unreadable (" + reason + "); moved aside to " +
               target->string() + " and starting an empty store");
}

// The comparison includes the kind: int 1 over float 1.0 counts as a change. Only the key is
// noted, so several sets before a Save write just the last value.
void PrefsStore::Put(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else {
        // Saving the same state again commits nothing. (NaN never equals itself: it is written.)
        if (it->second == value) return;
        it->second = std::move(value);
    }
    if (changed_.find(key) == changed_.end()) changed_.emplace(key);
}

void PrefsStore::SetString(std::string_view key, std::string_view value) {
    Put(key, std::string(value));
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::string(defaultValue);
    if (auto* s = std::get_if<std::string>(&it->second)) return *s;
    return std::string(defaultValue);
}

void PrefsStore::SetInt(std::string_view key, int32_t value) {
    Put(key, value);
}

int32_t PrefsStore::GetInt(std::string_view key, int32_t defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (auto* v = std::get_if<int32_t>(&it->second)) return *v;
    return defaultValue;
}

void PrefsStore::SetFloat(std::string_view key, float value) {
    Put(key, value);
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (auto* v = std::get_if<float>(&it->second)) return *v;
    return defaultValue;
}

bool PrefsStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void PrefsStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    // A key in changed_ with no entry in values_ is how Save knows to delete the row.
    if (changed_.find(key) == changed_.end()) changed_.emplace(key);
}

void PrefsStore::DeleteAll() {
    values_.clear();
    // Earlier changes are moot once every row goes. Keys set after this are noted again, and Save
    // writes them after its DELETE.
    changed_.clear();
    clearAll_ = true;
}

// After a failure changed_ and clearAll_ are untouched, so the next Save tries the same changes
// again along with any newer ones.
bool PrefsStore::Save() {
    if (!HasUnsavedChanges()) return true;
    auto report = [&](const std::string& reason) {
        SetProblem(reason);
        if (reason != loggedProblem_) {
            loggedProblem_ = reason;
            Log::Error("[Prefs] not saved to " + file_.string() + ": " + reason);
        }
        return false;
    };
    if (!db_) return report(problem_.empty() ? "no store file is open" : problem_);
    auto failed = [&]() {
        // Copied before the ROLLBACK, which replaces the connection's error message.
        std::string reason = sqlite3_errmsg(db_);
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        return report(reason);
    };
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return failed();
    }
    if (clearAll_ &&
        sqlite3_exec(db_, "DELETE FROM prefs", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return failed();
    }
    {
        Statement upsert(db_, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?, ?, ?)");
        Statement remove(db_, "DELETE FROM prefs WHERE key = ?");
        if (!upsert.Ok() || !remove.Ok()) return failed();
        for (const std::string& key : changed_) {
            auto it = values_.find(key);
            // The map decides: with "a" deleted and "b" set to 2, "a" goes to remove and "b" to
            // upsert. A key deleted and then set again is simply upserted.
            Statement& st = it == values_.end() ? remove : upsert;
            st.Reset();
            st.BindBytes(1, key);
            if (it != values_.end()) {
                const Value& v = it->second;
                if (auto* s = std::get_if<std::string>(&v)) {
                    sqlite3_bind_int(st.Get(), 2, kString);
                    st.BindBytes(3, *s);
                } else if (auto* i = std::get_if<int32_t>(&v)) {
                    sqlite3_bind_int(st.Get(), 2, kInt);
                    sqlite3_bind_int(st.Get(), 3, *i);
                } else {
                    sqlite3_bind_int(st.Get(), 2, kFloat);
                    sqlite3_bind_double(st.Get(), 3, std::get<float>(v));
                }
            }
            if (st.Step() != SQLITE_DONE) return failed();
        }
    }
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return failed();
    // Forgotten only after COMMIT has succeeded; clearing earlier would lose the changes if it
    // failed.
    changed_.clear();
    clearAll_ = false;
    if (!problem_.empty()) {
        Log::Info("[Prefs] saved to " + file_.string() + " again");
        problem_.clear();
        loggedProblem_.clear();
    }
    return true;
}

}  // namespace engine
