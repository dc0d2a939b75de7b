/*
 * Takes an exclusive, non-waiting flock on a file in the folder when constructed and keeps its
 * descriptor open until destruction. When another open of the file has the lock, the process id is
 * read from it; other failures leave a reason in problem_.
 */
#include "engine/storage/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>

namespace engine {
namespace {

// Accepts a positive decimal number followed by nothing but newlines or spaces: "4312\n" gives
// 4312, while "12x" or an empty file gives nothing.
std::optional<pid_t> ReadPid(int fd) {
    char buffer[32] = {};
    const ssize_t n = ::pread(fd, buffer, sizeof buffer - 1, 0);
    if (n <= 0) return std::nullopt;
    pid_t pid = 0;
    const char* end = buffer + n;
    while (end > buffer && (end[-1] == '\n' || end[-1] == ' ')) --end;
    auto [ptr, ec] = std::from_chars(buffer, end, pid);
    if (ec != std::errc() || ptr != end || pid <= 0) return std::nullopt;
    return pid;
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / kFileName;
    bool writable = true;
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        // A read-only folder may still hold the file; a lock on it keeps others out all the same.
        writable = false;
        // Kept now because the second open overwrites errno, and the first failure is the one
        // reported.
        const int createError = errno;
        fd_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd_ < 0) {
            problem_ = file.string() + ": " + std::strerror(createError);
            return;
        }
    }
    int rc;
    do rc = ::flock(fd_, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        if (errno == EWOULDBLOCK) {
            byOther_ = true;
            holder_ = ReadPid(fd_);
        } else {
            problem_ = file.string() + ": " + std::strerror(errno);
        }
        ::close(fd_);
        fd_ = -1;
        return;
    }
    held_ = true;
    if (writable) {
        const std::string pid = std::to_string(::getpid()) + "\n";
        // Emptied first, or "77\n" written over "4312\n" would leave a stray "2" that ReadPid
        // rejects.
        if (::ftruncate(fd_, 0) == 0) {
            [[maybe_unused]] ssize_t n = ::pwrite(fd_, pid.data(), pid.size(), 0);
        }
    }
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing drops the lock
}

}  // namespace engine
