#pragma once
// Runs the built tilestack program as a user would, collecting what it prints.

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace testing_support {

struct ProgramRun {
    int exitCode = -1;   // -1 when it did not exit normally or could not start
    std::string output;  // stdout and stderr
};

// `env` is put before the command ("SDL_AUDIODRIVER=dummy"); TILESTACK_BIN_DIR names the folder
// of the test's own build tree.
inline ProgramRun RunTilestack(const std::string& flags, const std::string& env = {}) {
    const std::string binary = TILESTACK_BIN_DIR "/tilestack";
    ProgramRun run;
    if (!std::filesystem::exists(binary)) {
        ADD_FAILURE() << binary << " is missing: build the tilestack target first";
        return run;
    }
    const std::string command = env + " " + binary + " " + flags + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    for (size_t n = 0; (n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        run.output.append(buffer.data(), n);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

}  // namespace testing_support
