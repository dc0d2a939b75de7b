#pragma once
// One key-value preferences store on SQLite (one table). Writes land in memory; Save commits
// every change since the last save in one transaction, so a crash loses at most the unsaved
// changes and never damages what an earlier save wrote. Keys and values may hold any bytes.
// Neither keys nor values are ever logged.

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace engine {

class PrefsStore {
  public:
    // Opens or creates the store. A file SQLite cannot read as a store of ours (garbage,
    // damaged pages, another schema) is moved aside to "<file>.corrupt-<unix seconds>" and an
    // empty store starts. A file that can be read but not written (a read-only folder or file,
    // a full disk at start) is read as it is and never written: the values are there, Save
    // fails. A file that cannot be read for other reasons (made by a newer version, not a file)
    // is left alone; the store then starts empty in memory and Save fails.
    explicit PrefsStore(std::filesystem::path file);
    ~PrefsStore();  // closes without saving
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    const std::filesystem::path& File() const { return file_; }
    bool IsOpen() const { return db_ != nullptr; }  // backed by the file, for writing
    bool IsReadOnly() const { return readOnly_; }   // the file's values, which are never written
    // Why changes do not reach the disk: set when the file cannot be written or the last Save
    // failed, empty again after a Save that succeeded.
    const std::string& SaveProblem() const { return problem_; }

    // A value keeps the kind it was set with; a getter of another kind returns its default.
    void SetString(std::string_view key, std::string_view value);
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, int32_t value);
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    void SetFloat(std::string_view key, float value);
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;

    bool HasKey(std::string_view key) const;  // set with any kind
    void DeleteKey(std::string_view key);
    void DeleteAll();

    bool Save();  // true when every change is on disk (also when there was none)
    bool HasUnsavedChanges() const { return clearAll_ || !changed_.empty(); }

  private:
    using Value = std::variant<std::string, int32_t, float>;

    enum class Access { ReadWrite, ReadOnly, Immutable };

    void Put(std::string_view key, Value value);
    bool OpenFile(Access access, bool* unreadable);
    bool OpenForReading();
    void SetProblem(std::string reason);
    void SetProblemLogged(std::string reason);  // the caller has logged it
    bool CreateSchema();
    bool Load();
    void CloseDb();
    void MoveAsideUnreadable(const std::string& reason);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    std::map<std::string, Value, std::less<>> values_;
    std::set<std::string, std::less<>> changed_;  // set or deleted since the last save
    bool clearAll_ = false;                       // DeleteAll since the last save
    int lastRc_ = 0;                              // why the last open failed
    std::string lastError_;
    bool readOnly_ = false;
    std::string problem_;
    std::string loggedProblem_;  // each failure is logged once, not at every save
};

}  // namespace engine
