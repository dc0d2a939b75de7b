#pragma once
// The built tilestack program started in the background, so a test can read its lines as they
// come and kill it (SIGKILL) at the moment it chooses, or run it as a user without write access.

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/ChildProcess.h"

namespace testing_support {

class RunningProgram {
  public:
    // Starts tilestack with these flags, its stdout and stderr on one pipe. asOtherUser: as
    // the user that owns nothing here (BecomeUserWithoutWriteAccess).
    explicit RunningProgram(const std::vector<std::string>& flags, bool asOtherUser = false) {
        const std::string binary = TILESTACK_BIN_DIR "/tilestack";
        std::vector<std::string> args{binary};
        args.insert(args.end(), flags.begin(), flags.end());
        int fds[2];
        if (::pipe(fds) != 0) return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(fds[0]);
            ::dup2(fds[1], STDOUT_FILENO);
            ::dup2(fds[1], STDERR_FILENO);
            ::close(fds[1]);
            if (asOtherUser && !BecomeUserWithoutWriteAccess()) ::_exit(126);
            std::vector<char*> argv;
            for (std::string& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            ::setenv("SDL_AUDIODRIVER", "dummy", 1);
            ::execv(binary.c_str(), argv.data());
            ::_exit(127);
        }
        ::close(fds[1]);
        out_ = fds[0];
    }
    ~RunningProgram() {
        Kill();
        if (out_ >= 0) ::close(out_);
    }
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    pid_t Pid() const { return pid_; }
    const std::string& Output() const { return output_; }  // everything read so far

    // The next line (without its newline), waiting at most `seconds`; none when the program
    // ended or the time ran out.
    std::optional<std::string> NextLine(double seconds = 240.0) {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        for (;;) {
            if (const size_t end = output_.find('\n', lineStart_); end != std::string::npos) {
                std::string line = output_.substr(lineStart_, end - lineStart_);
                lineStart_ = end + 1;
                return line;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0 || !ReadSome(static_cast<int>(left.count()))) return std::nullopt;
        }
    }
    // The next line that starts with prefix, skipping others.
    std::optional<std::string> NextLineStarting(const std::string& prefix, double seconds = 240.0) {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        for (;;) {
            const double left =
                std::chrono::duration<double>(deadline - std::chrono::steady_clock::now()).count();
            if (left <= 0) return std::nullopt;
            auto line = NextLine(left);
            if (!line || line->rfind(prefix, 0) == 0) return line;
        }
    }

    // SIGKILL, then reaps it; true when it was running and died of the signal.
    bool Kill() {
        if (pid_ <= 0) return false;
        ::kill(pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }
    // Reads to the end and reaps it; the exit code, -1 for a signal.
    int Wait() {
        while (ReadSome(-1)) {
        }
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

  private:
    bool ReadSome(int timeoutMs) {
        if (out_ < 0) return false;
        pollfd p{out_, POLLIN, 0};
        if (::poll(&p, 1, timeoutMs) <= 0) return false;
        char buffer[4096];
        const ssize_t n = ::read(out_, buffer, sizeof buffer);
        if (n <= 0) return false;
        output_.append(buffer, static_cast<size_t>(n));
        return true;
    }

    pid_t pid_ = -1;
    int out_ = -1;
    std::string output_;
    size_t lineStart_ = 0;
};

}  // namespace testing_support
