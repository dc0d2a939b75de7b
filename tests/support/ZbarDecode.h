#pragma once
// Reads the QR codes of a picture file back with zbarimg (Debian's zbar-tools), an independent
// decoder: the texts it found, one per code, or nullopt when zbarimg could not be run.

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace testing_support {

inline bool HasZbarImg() {
    return ::access("/usr/bin/zbarimg", X_OK) == 0;
}

inline std::optional<std::vector<std::string>> ZbarDecode(const std::filesystem::path& picture) {
    int fds[2];
    if (::pipe(fds) != 0) return std::nullopt;
    const pid_t pid = ::fork();
    if (pid < 0) return std::nullopt;
    if (pid == 0) {
        ::dup2(fds[1], 1);
        ::close(fds[0]);
        ::close(fds[1]);
        const std::string file = picture.string();
        // -Sbinary: the bytes exactly as coded (no character-set guessing); a NUL ends each code.
        ::execl("/usr/bin/zbarimg", "zbarimg", "--raw", "-q", "-Sbinary", "--nodbus", file.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(fds[1]);
    std::string out;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        out.append(buffer, static_cast<size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) == 127) return std::nullopt;
    // Exit 4: no code found; 0: codes found.
    std::vector<std::string> texts;
    if (WEXITSTATUS(status) != 0) return texts;
    // With --raw each code's text ends with a newline.
    while (!out.empty() && (out.back() == '\n' || out.back() == '\0')) out.pop_back();
    texts.push_back(out);
    return texts;
}

}  // namespace testing_support
