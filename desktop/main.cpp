// Tilestack: parses the flags, starts the engine, runs frames headless or in a window, and
// leaves through the quit path (OnApplicationQuit, quit hooks) whatever ends the run.

#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "desktop/HomeShortcut.h"
#include "desktop/InstallCheck.h"
#include "desktop/MainLoop.h"
#include "desktop/Options.h"
#include "desktop/StartClock.h"
#include "desktop/host/AdOverlay.h"
#include "desktop/host/DesktopHost.h"
#include "engine/Platform.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FolderLock.h"
#include "framework/ui/stack/UIStack.h"
#include "game/screens/common/GameComponents.h"
#include "game/screens/menu/MenuScene.h"

namespace {

constexpr const char* kFirstScene = "Menu";

// The game's scenes register here: the first scene starts the game.
void RegisterScenes() {
    ui::MenuScene::Register();
}

uint64_t ChooseSeed(const desktop::Options& options) {
    if (options.seed) {
        engine::Log::Info("[Tilestack] seed " + std::to_string(*options.seed));
        return *options.seed;
    }
    std::random_device device;
    const uint64_t seed = (static_cast<uint64_t>(device()) << 32) | device();
    engine::Log::Verbose("[Tilestack] random seed " + std::to_string(seed));
    return seed;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const desktop::ParseResult parsed = desktop::ParseOptions(args);
    if (!parsed.error.empty()) {
        std::cerr << "tilestack: " << parsed.error << "\n\n" << desktop::Usage("tilestack");
        return 2;
    }
    const desktop::Options& options = parsed.options;
    if (options.help) {
        std::cout << desktop::Usage("tilestack");
        return 0;
    }

    engine::Log::SetVerbose(options.verbose);
    bool headless = options.headless;
    if (!headless && !desktop::HasDisplay()) {
        engine::Log::Info("[Tilestack] no display (DISPLAY and WAYLAND_DISPLAY unset): headless");
        headless = true;
    }
    engine::Log::Info(std::string("[Tilestack] starting ") + (headless ? "headless" : "windowed"));

    engine::Engine::Reset();
    if (!options.clock.empty()) {
        desktop::StartClock::Install(options.clock);
        engine::Log::Info("[Tilestack] clock starts at " + options.clock);
    }
    engine::Random::Seed(ChooseSeed(options));
    engine::PlatformOptions platform;
    if (!options.dataDir.empty()) platform.dataDir = options.dataDir;
    if (!options.assetsDir.empty()) platform.assetsDir = options.assetsDir;
    platform.headless = headless;
    engine::Platform::Start(platform);
    if (auto problem = desktop::InstallCheck::FindProblem()) {
        desktop::InstallCheck::Report(*problem, !headless);
        engine::Platform::Stop();
        engine::Engine::Shutdown();
        return 1;
    }
    // One game per data folder: a second copy would overwrite the first one's progress.
    const engine::FolderLock folderLock(engine::DataFolder::Path());
    if (folderLock.HeldByOther()) {
        const auto holder = folderLock.Holder();
        engine::Log::Error("[Tilestack] another copy of the game" +
                           (holder ? " (process " + std::to_string(*holder) + ")" : std::string()) +
                           " is running on the data folder " + engine::DataFolder::Path().string() +
                           "; only one can run on a folder at a time");
        engine::Platform::Stop();
        engine::Engine::Shutdown();
        return 1;
    }
    if (!folderLock.Held())
        engine::Log::Warning("[Tilestack] the data folder cannot be locked (" +
                             folderLock.Problem() + ")");
    game::RegisterGameComponents();
    const std::shared_ptr<desktop::DesktopHost> host = desktop::InstallNativeHost(!headless);
    desktop::InstallQuitSignalHandlers();
    RegisterScenes();
    if (options.traceUi) {
        kitbase::ui::UIStack::SetViewObserver([](bool opened, const std::string& name) {
            std::cout << "ui: " << (opened ? "open " : "close ") << name << std::endl;
        });
    }
    engine::SceneManager::LoadScene(kFirstScene);
    desktop::HomeShortcut::Start(options);

    int64_t frames = 0;
    int exitCode = 0;
    if (headless) {
        if (!options.screenshot.empty()) {
            engine::Log::Error("[Tilestack] --screenshot needs a window; none written");
            exitCode = 1;
        }
        frames = desktop::RunHeadless(options.frames);
    } else if (auto ran = desktop::RunWindowed(options.frames, options.screenshot,
                                               [host](SDL_Renderer* renderer) {
                                                   desktop::AdOverlay::Frame(*host, renderer);
                                               })) {
        frames = ran->frames;
        if (ran->screenshotFailed) exitCode = 1;
    } else {
        engine::Platform::Stop();
        engine::Engine::Shutdown();
        return 1;
    }

    exitCode = desktop::HomeShortcut::ExitCode(options, exitCode);
    engine::Engine::Quit();
    engine::Log::Info("[Tilestack] quit after " + std::to_string(frames) + " frames");
    engine::Engine::Shutdown();
    engine::Platform::Stop();
    return exitCode;
}

#if defined(__SANITIZE_ADDRESS__)
// Sanitizer builds: D-Bus and Mesa's GL stack (llvmpipe under Xvfb) keep a few allocations for
// the life of the process once SDL opens a window; only those libraries are exempt from leak
// reports (SdlRenderer keeps them loaded so the report can name them). Full unwinding on malloc
// is not an option: llvmpipe's shader JIT then deadlocks inside the unwinder.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:libGLX_mesa.so\nleak:libLLVM\nleak:swrast_dri.so\n"
           "leak:libicuuc.so\n";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif
