// The built program, run as a user would: flags, exit codes and the quit path.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "desktop/MainLoop.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tests/support/TempFolder.h"

namespace {

struct ProgramRun {
    int exitCode = -1;
    std::string output;  // stdout and stderr
};

ProgramRun RunProgram(const std::string& flags) {
    const std::string binary = TILESTACK_BIN_DIR "/tilestack";
    ProgramRun run;
    if (!std::filesystem::exists(binary)) {
        ADD_FAILURE() << binary << " is missing: build the tilestack target first";
        return run;
    }
    FILE* pipe = popen((binary + " " + flags + " 2>&1").c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    size_t n = 0;
    while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        run.output.append(buffer.data(), n);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TEST(ProgramTest, HeadlessFramesEndThroughTheQuitPath) {
    testing_support::TempFolder data;
    const ProgramRun run =
        RunProgram("--headless --frames 30 --seed 3 --data-dir " + data.Path().string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The log file in the data folder has the whole run, up to the quit line.
    EXPECT_NE(data.Read("tilestack.log").find("[Tilestack] quit after 30 frames"),
              std::string::npos);
    EXPECT_NE(run.output.find("[Tilestack] starting headless"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("[Engine] quit:"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("[Tilestack] quit after 30 frames"), std::string::npos) << run.output;
}

TEST(ProgramTest, UnknownFlagExitsWithUsage) {
    const ProgramRun run = RunProgram("--headless --no-such-flag --data-dir /nonexistent");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("unknown flag '--no-such-flag'"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("usage: tilestack"), std::string::npos) << run.output;
}

TEST(ProgramTest, HelpExitsCleanly) {
    const ProgramRun run = RunProgram("--help");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_NE(run.output.find("--frames N"), std::string::npos);
}

TEST(MainLoopTest, HeadlessRunsFixedFramesUntilQuitIsRequested) {
    engine::Log::SetQuiet(true);
    engine::EngineInstance engine;
    EXPECT_EQ(desktop::RunHeadless(5), 5);
    EXPECT_EQ(engine::Time::FrameCount(), 5);
    EXPECT_NEAR(engine::Time::RealtimeSinceStartup(), 5.0 / 60.0, 1e-5);

    int frames = 0;
    engine::Engine::AddFrameHook(engine::FramePhase::Input, [&] {
        if (++frames == 3) engine::Engine::RequestQuit();
    });
    EXPECT_EQ(desktop::RunHeadless(-1), 3);
}

}  // namespace
