#pragma once
// A child process for tests that need one: to be killed with SIGKILL at a chosen moment, or to
// run as a user that cannot write a folder. The child reports to the test over a pipe.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <string>

namespace testing_support {

struct Child {
    pid_t pid = -1;
    int reports = -1;  // read end of the pipe the child reports on
};

// Runs body(writeEnd) in a child process; the child never returns from here.
template <typename Body>
Child Spawn(Body body) {
    int fds[2];
    if (::pipe(fds) != 0) return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        body(fds[1]);
        ::_exit(0);
    }
    ::close(fds[1]);
    return {pid, fds[0]};
}

inline bool ReadInt(int fd, int* value) {
    return ::read(fd, value, sizeof *value) == sizeof *value;
}

inline void Report(int fd, int value) {
    if (::write(fd, &value, sizeof value) != sizeof value) ::_exit(3);
}

inline void ReportText(int fd, const std::string& text) {
    for (size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) ::_exit(3);
        done += static_cast<size_t>(n);
    }
}

// Everything the child writes until it ends; then reaps it. exitCode is -1 for a signal.
inline std::string ReadAllAndReap(const Child& child, int* exitCode = nullptr) {
    std::string out;
    char buffer[4096];
    for (ssize_t n; (n = ::read(child.reports, buffer, sizeof buffer)) > 0;)
        out.append(buffer, static_cast<size_t>(n));
    ::close(child.reports);
    int status = 0;
    ::waitpid(child.pid, &status, 0);
    if (exitCode) *exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return out;
}

inline void KillAndReap(const Child& child) {
    ::kill(child.pid, SIGKILL);
    int status = 0;
    ::waitpid(child.pid, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

// A user that owns nothing here: the account "nobody".
inline constexpr uid_t kOtherUser = 65534;

// In a child: from now on the process cannot write what its owner made read-only. Root may
// write anything, so a test running as root becomes the other user; false when it cannot.
inline bool BecomeUserWithoutWriteAccess() {
    if (::geteuid() != 0) return true;
    return ::setgid(kOtherUser) == 0 && ::setuid(kOtherUser) == 0;
}

// The folder becomes read-only (its files keep their own modes) until this object ends, so the
// test's folder can be removed afterwards.
class ReadOnlyFolder {
  public:
    explicit ReadOnlyFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
        std::filesystem::permissions(folder_, std::filesystem::perms(0555));
    }
    ~ReadOnlyFolder() {
        std::error_code ec;
        std::filesystem::permissions(folder_, std::filesystem::perms(0755), ec);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

  private:
    std::filesystem::path folder_;
};

// Lets the other user reach a folder made by a test (mkdtemp makes it private to its owner).
inline void LetOthersRead(const std::filesystem::path& folder) {
    std::filesystem::permissions(folder, std::filesystem::perms(0755));
}

}  // namespace testing_support
