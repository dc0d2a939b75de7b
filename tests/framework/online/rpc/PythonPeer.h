#pragma once
// Runs rpc_peer.py (python3-websockets) as a child process for the time of a test: an
// independent JSON-RPC peer on 127.0.0.1. The child serves until its stdin closes.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

class PythonPeer {
  public:
    // A python3 that has websockets and cryptography (Debian's packages), or "".
    static std::string Interpreter() {
        for (const char* candidate : {"/usr/bin/python3", "python3"}) {
            const std::string probe = std::string(candidate) +
                                      " -c 'import websockets, cryptography' >/dev/null 2>&1";
            if (std::system(probe.c_str()) == 0) return candidate;
        }
        return {};
    }

    // Port() is 0 when the peer did not start.
    explicit PythonPeer(const std::string& python, const std::string& key = {},
                        const std::string& iv = {}) {
        int in[2], out[2];
        if (pipe2(in, O_CLOEXEC) != 0) return;
        if (pipe2(out, O_CLOEXEC) != 0) {
            close(in[0]);
            close(in[1]);
            return;
        }
        std::vector<std::string> args = {python, TILESTACK_SOURCE_DIR
                                         "/tests/framework/online/rpc/rpc_peer.py"};
        if (!key.empty()) args.insert(args.end(), {"--key", key, "--iv", iv});
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_ = fork();
        if (pid_ == 0) {  // only async-signal-safe calls from here on
            dup2(in[0], 0);
            dup2(out[1], 1);
            execvp(argv[0], argv.data());
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        stdin_ = in[1];
        port_ = ReadPort(out[0]);
        close(out[0]);
    }
    ~PythonPeer() {
        if (stdin_ >= 0) close(stdin_);
        if (pid_ <= 0) return;
        // It ends when its stdin closes; a child that hangs is ended after a bound.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        int status = 0;
        while (waitpid(pid_, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > end) {
                kill(pid_, SIGKILL);
                waitpid(pid_, &status, 0);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    PythonPeer(const PythonPeer&) = delete;
    PythonPeer& operator=(const PythonPeer&) = delete;

    int Port() const { return port_; }
    std::string Url(const std::string& path = "/rpc") const {
        return "ws://127.0.0.1:" + std::to_string(port_) + path;
    }

  private:
    // The line "PORT <n>", waited for up to 20 s.
    static int ReadPort(int fd) {
        std::string line;
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (line.find('\n') == std::string::npos) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                end - std::chrono::steady_clock::now());
            if (left.count() <= 0) return 0;
            pollfd p{fd, POLLIN, 0};
            if (poll(&p, 1, static_cast<int>(left.count())) <= 0) return 0;
            char c[64];
            const ssize_t n = read(fd, c, sizeof c);
            if (n <= 0) return 0;
            line.append(c, static_cast<size_t>(n));
        }
        if (line.rfind("PORT ", 0) != 0) return 0;
        return std::atoi(line.c_str() + 5);
    }

    pid_t pid_ = -1;
    int stdin_ = -1;
    int port_ = 0;
};

}  // namespace testing_support
