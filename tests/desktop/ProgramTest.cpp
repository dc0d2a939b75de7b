// The built program, run as a user would: flags, exit codes and the quit path.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "desktop/MainLoop.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/render/PixelImage.h"
#include "engine/render/headless/HeadlessRenderer.h"
#include "engine/storage/FileUtil.h"
#include "engine/ui/Image.h"
#include "engine/ui/UISystem.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"

namespace {

using testing_support::ProgramRun;

// Checks the program from two sides. The ProgramTest cases start it as a separate process through
// RunProgram and judge it by exit code, captured output and the files it leaves in a temporary
// folder. The MainLoopTest cases call desktop::RunHeadless inside the test process, with an
// EngineInstance created first, and use hooks in the Input phase to count frames, inspect the
// previous one and request the quit that ends an unlimited run.
ProgramRun RunProgram(const std::string& flags) {
    return testing_support::RunTilestack(flags);
}

TEST(ProgramTest, HeadlessFramesEndThroughTheQuitPath) {
    testing_support::TempFolder data;
    const ProgramRun run =
        RunProgram("--headless --frames 30 --seed 3 --data-dir " + data.Path().string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // The log file in the data folder has the whole run, up to the quit line.
    EXPECT_NE(data.Read("tilestack.log").find("[Tilestack] quit after 30 frames"),
              std::string::npos);
    // The captured output must carry the start line, the engine's own quit line and the final
    // frame count, so a run that merely stopped with code 0 would not pass.
    EXPECT_NE(run.output.find("[Tilestack] starting headless"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("[Engine] quit:"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("[Tilestack] quit after 30 frames"), std::string::npos) << run.output;
}

TEST(ProgramTest, WindowedRunWritesTheLastFrameAsAPng) {
    if (!desktop::HasDisplay()) GTEST_SKIP() << "no display (run under xvfb-run)";
    testing_support::TempFolder data;
    const auto shot = data / "shot.png";
    const ProgramRun run = RunProgram("--frames 3 --seed 1 --screenshot " + shot.string() +
                                      " --data-dir " + data.Path().string());
    // Fatal, because the steps below need the screenshot that a failed run may not have written.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("[Tilestack] window 540x960"), std::string::npos) << run.output;
    auto bytes = engine::FileUtil::ReadFile(shot);
    ASSERT_TRUE(bytes.has_value()) << run.output;
    auto image = engine::PixelImage::Decode(*bytes);
    ASSERT_TRUE(image.has_value());
    EXPECT_GE(image->width, 540);  // a high-density display doubles it
    // Cross-multiplying compares the 540:960 shape without division: a doubled 1080 x 1920 image
    // gives 1080 * 960 = 1920 * 540 = 1036800.
    EXPECT_EQ(image->width * 960, image->height * 540);
    // A corner of the first scene shows the home background's sky colour (#9fd3ef).
    const auto p = image->At(4, 4);
    // There is no tolerance here, so the colour has to come through drawing, capture and PNG
    // encoding unchanged.
    EXPECT_EQ(p.r, 0x9f);
    EXPECT_EQ(p.g, 0xd3);
    EXPECT_EQ(p.b, 0xef);
}

TEST(ProgramTest, ScreenshotWithoutAWindowFails) {
    testing_support::TempFolder data;
    const ProgramRun run =
        RunProgram("--headless --frames 2 --screenshot " + (data / "shot.png").string() +
                   " --data-dir " + data.Path().string());
    // Each flag is valid by itself and only the combination fails, which gives 1 rather than the 2
    // of an unknown flag.
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("--screenshot needs a window"), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(data / "shot.png"));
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
    // The return value is the number of frames run, here the whole limit.
    EXPECT_EQ(desktop::RunHeadless(5), 5);
    EXPECT_EQ(engine::Time::FrameCount(), 5);
    // Engine time advances by a fixed 1/60 s per frame, so five frames give about 0.0833 s however
    // long they really took.
    EXPECT_NEAR(engine::Time::RealtimeSinceStartup(), 5.0 / 60.0, 1e-5);

    // Counts from the second run only, since the hook is added after the first five frames.
    int frames = 0;
    engine::Engine::AddFrameHook(engine::FramePhase::Input, [&] {
        if (++frames == 3) engine::Engine::RequestQuit();
    });
    // The frame in which quit is requested is still finished and counted, so a request in the
    // third frame returns 3.
    EXPECT_EQ(desktop::RunHeadless(-1), 3);
}

TEST(MainLoopTest, HeadlessWithoutAFrameLimitRunsInRealTime) {
    engine::Log::SetQuiet(true);
    engine::EngineInstance engine;
    int frames = 0;
    engine::Engine::AddFrameHook(engine::FramePhase::Input, [&] {
        if (++frames == 30) engine::Engine::RequestQuit();
    });
    // A steady clock is not moved by changes to the system time, which would spoil the measured
    // span.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(desktop::RunHeadless(-1), 30);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Thirty frames have 29 waits between them, about 0.483 s; the 0.02 s allowance puts the lower
    // bound near 0.463 s.
    EXPECT_GT(seconds, 29.0 / 60.0 - 0.02);  // 60 steps a second, not as fast as it can
    EXPECT_LT(seconds, 2.0);
}

TEST(MainLoopTest, HeadlessFramesDrawTheSceneThroughTheRecorder) {
    engine::Log::SetQuiet(true);
    engine::EngineInstance engine;
    engine::Node* box = engine::Node::Create("Box");
    box->sizeDelta = {200, 100};  // centred on the 1080 x 1920 canvas
    box->AddComponent<engine::Image>();
    // The hook copies its findings into these locals because the renderer is detached by the time
    // RunHeadless returns.
    bool seen = false;
    std::string path;
    engine::Rect rect;
    engine::Engine::AddFrameHook(engine::FramePhase::Input, [&] {
        // The recorder still holds the frame before this one.
        auto* r = dynamic_cast<engine::HeadlessRenderer*>(engine::UISystem::GetRenderer());
        // In the first frame nothing has been recorded yet, so the hook leaves without asking to
        // quit.
        if (!r || r->FrameCount() == 0) return;
        if (const engine::DrawRecord* d = r->Find(box)) {
            seen = true;
            path = d->NodePath();
            rect = d->rect;
        }
        // Requested even when the box was not found, so that case fails at the check of seen and
        // not through a different frame count.
        engine::Engine::RequestQuit();
    });
    // Frame one is drawn, frame two reads its record and quits, hence 2; the limit of 10 only
    // stops a run whose hook never gets that far.
    EXPECT_EQ(desktop::RunHeadless(10), 2);
    ASSERT_TRUE(seen);
    EXPECT_EQ(path, "Box");
    // Centring gives x = (1080 - 200) / 2 = 440 and y = (1920 - 100) / 2 = 910.
    EXPECT_EQ(rect, (engine::Rect{440, 910, 200, 100}));
    EXPECT_EQ(engine::UISystem::GetRenderer(), nullptr);  // detached when the run ends
}

}  // namespace
