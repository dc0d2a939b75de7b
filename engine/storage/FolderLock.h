#pragma once
// One game per data folder: an advisory lock on "<folder>/tilestack.lock", held while this
// object lives. The system drops it when the process ends, however it ends, so a killed game
// never leaves the folder locked. The lock file holds the process id of its holder.

#include <sys/types.h>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class FolderLock {
  public:
    static constexpr const char* kFileName = "tilestack.lock";

    // Tries once, never waits.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool Held() const { return fd_ >= 0 && held_; }  // this process has the folder
    // Another process has it (its id when the lock file names one).
    bool HeldByOther() const { return byOther_; }
    std::optional<pid_t> Holder() const { return holder_; }
    // Neither: the lock file could not be opened (a read-only folder without one); why.
    const std::string& Problem() const { return problem_; }

  private:
    int fd_ = -1;
    bool held_ = false;
    bool byOther_ = false;
    std::optional<pid_t> holder_;
    std::string problem_;
};

}  // namespace engine
