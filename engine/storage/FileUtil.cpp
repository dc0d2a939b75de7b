/*
 * File helpers on POSIX calls and std::filesystem that report failure through their results
 * instead of throwing filesystem errors. Reads collect a whole regular file, and the text variants
 * wrap the byte ones. Writing goes through a uniquely named temp file that is synced and then
 * renamed over the target, so the order of those steps carries the crash safety. The folder
 * helpers use error codes throughout.
 */
#include "engine/storage/FileUtil.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

void LogFailure(std::string_view what, const fs::path& path, int err) {
    Log::Warning("[File] " + std::string(what) + " " + path.string() + ": " + std::strerror(err));
}

// A single write may take only part of the data, so it loops until all is written; a signal that
// interrupts the call just repeats it. On false, errno still holds the reason for the caller.
bool WriteAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

int FsyncRetry(int fd) {
    int rc;
    do rc = ::fsync(fd);
    while (rc != 0 && errno == EINTR);
    return rc;
}

fs::path TempNameFor(const fs::path& file) {
    static std::atomic<unsigned> counter{0};
    // The temp file sits beside its target because a rename works only within one filesystem.
    // Process id and counter keep concurrent writers apart: the first temp name for save.dat in
    // process 812 is .save.dat.tmp-812-1.
    return file.parent_path() / ("." + file.filename().string() + ".tmp-" +
                                 std::to_string(::getpid()) + "-" + std::to_string(++counter));
}

}  // namespace

std::optional<std::vector<uint8_t>> FileUtil::ReadFile(const fs::path& file) {
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    // A file that cannot be opened is not logged, as it may simply not exist; a failing read
    // further down is.
    if (fd < 0) return std::nullopt;
    struct stat st {};
    // Folders, pipes and devices are refused, since only a regular file has a definite end and
    // size.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::vector<uint8_t> bytes;
    // The size is only a hint for the allocation. Reading goes on to the end of the file, so one
    // that grew or shrank meanwhile is still returned as read.
    bytes.reserve(static_cast<size_t>(st.st_size));
    uint8_t buffer[64 * 1024];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            LogFailure("cannot read", file, errno);
            ::close(fd);
            return std::nullopt;
        }
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    ::close(fd);
    return bytes;
}

std::optional<std::string> FileUtil::ReadTextFile(const fs::path& file) {
    auto bytes = ReadFile(file);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

bool FileUtil::WriteFileAtomic(const fs::path& file, std::string_view data) {
    return WriteFileAtomic(
        file, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(data.data()), data.size()));
}

bool FileUtil::WriteFileAtomic(const fs::path& file, std::span<const uint8_t> data) {
    // A bare file name has an empty parent, which cannot be opened for the sync below, so the
    // current folder is named explicitly.
    fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    fs::path temp = TempNameFor(file);
    // O_EXCL fails if the name already exists, so an existing file is never written into.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        LogFailure("cannot create temp file for", file, errno);
        return false;
    }
    // The data must be on disk before the rename; otherwise a crash could leave the new name
    // pointing at incomplete contents.
    if (!WriteAll(fd, data.data(), data.size()) || FsyncRetry(fd) != 0) {
        // Saved at once, because close and unlink may overwrite errno before it is logged.
        int err = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        LogFailure("cannot write", file, err);
        return false;
    }
    // Some filesystems report a failed write only at close, so its result counts before the old
    // file is replaced.
    if (::close(fd) != 0) {
        int err = errno;
        ::unlink(temp.c_str());
        LogFailure("cannot write", file, err);
        return false;
    }
    // Rename swaps the name in one step: a reader opens either the old file or the new one, never
    // a mixture.
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        int err = errno;
        ::unlink(temp.c_str());
        LogFailure("cannot replace", file, err);
        return false;
    }
    // The rename itself is durable only once the folder's entry is on disk.
    int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd < 0 || FsyncRetry(dirFd) != 0) {
        int err = errno;
        if (dirFd >= 0) ::close(dirFd);
        LogFailure("cannot sync folder of", file, err);
        return false;
    }
    ::close(dirFd);
    return true;
}

std::vector<DirEntry> FileUtil::ListDirectory(const fs::path& folder) {
    std::vector<DirEntry> entries;
    std::error_code ec;
    // The error-code forms keep a missing folder from throwing; the loop then never starts and the
    // list is empty. An error midway ends the loop with the entries found so far.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeEc;
        entries.push_back({it->path().filename().string(), it->is_directory(typeEc)});
    }
    std::sort(entries.begin(), entries.end(),
              [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; });
    return entries;
}

std::vector<std::string> FileUtil::ListFiles(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeEc;
        // The check follows symbolic links, so a link to a regular file is listed and a broken one
        // is not.
        if (it->is_regular_file(typeEc)) names.push_back(it->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool FileUtil::CreateDirectories(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    // A folder that already exists is no error and returns true.
    if (ec) {
        Log::Warning("[File] cannot create " + folder.string() + ": " + ec.message());
        return false;
    }
    return true;
}

bool FileUtil::Remove(const fs::path& path) {
    std::error_code ec;
    fs::remove(path, ec);
    // Removing a path that does not exist sets no error, so it counts as success; a folder that
    // still has entries does not.
    if (ec) {
        Log::Warning("[File] cannot remove " + path.string() + ": " + ec.message());
        return false;
    }
    return true;
}

std::optional<fs::path> FileUtil::MoveAside(const fs::path& path, std::string_view reason) {
    std::string base = path.string() + "." + std::string(reason) + "-" +
                       std::to_string(Clock::Current().NowUnixSeconds());
    fs::path target = base;
    std::error_code ec;
    // Rename would silently replace an existing file, so a free name is sought first.
    // symlink_status looks at the link itself, so even a broken link counts as taken. With reason
    // "bad" at second 1000, the names tried end in .bad-1000, .bad-1000-2, .bad-1000-3.
    for (int n = 2; n < 1000 && fs::exists(fs::symlink_status(target, ec)); ++n) {
        target = base + "-" + std::to_string(n);
    }
    if (::rename(path.c_str(), target.c_str()) != 0) {
        LogFailure("cannot move aside", path, errno);
        return std::nullopt;
    }
    return target;
}

}  // namespace engine
