// Peak resident memory of the game in a window (Xvfb where there is no display): on the home
// screen, in level 150, and after the game has played 30 levels by itself from the home screen
// (at four times the speed, so the run takes minutes rather than many), against a bare SDL
// window whose renderer presents frames. Each run is a fresh process with a fresh data folder,
// read from outside through /proc. Also the growth of resident memory from level 10 to level
// 30, per level:
//   memory home: ... MB   level: ... MB   after-30: ... MB   bare-sdl: ... MB
//   ratio memory <home|level|after-30> vs bare-sdl: <ours / bare>

#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "desktop/HomeShortcut.h"
#include "desktop/MainLoop.h"
#include "desktop/Options.h"
#include "desktop/host/AdOverlay.h"
#include "desktop/host/DesktopHost.h"
#include "engine/Platform.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/screens/common/GameComponents.h"
#include "game/screens/menu/MenuScene.h"

extern char** environ;

namespace {

constexpr double kSettleSeconds = 6.0;
constexpr int kLevels = 30;
constexpr int kGrowthFrom = 10;  // growth per level is read from here to kLevels
constexpr float kAutoplaySpeed = 4.0f;

// A "VmHWM" (peak) or "VmRSS" (now) figure of a process, in MB; negative when it is gone.
double StatusMb(pid_t pid, const std::string& key) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1)) / 1024.0;
    return -1;
}

struct Child {
    pid_t pid = 0;
    int out = -1;  // its stdout
    std::filesystem::path dir;
};

Child Spawn(std::vector<std::string> args, bool withDataDir) {
    Child c;
    c.dir = std::filesystem::temp_directory_path() /
            ("memory-bench-" + std::to_string(getpid()) + "-" + std::to_string(rand()));
    if (withDataDir) {
        args.push_back("--data-dir");
        args.push_back(c.dir.string());
    }
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return c;
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    if (posix_spawn(&c.pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) c.pid = 0;
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    c.out = pipeFds[0];
    return c;
}

void End(Child& c) {
    if (c.pid > 0) {
        kill(c.pid, SIGTERM);
        int status = 0;
        waitpid(c.pid, &status, 0);
    }
    if (c.out >= 0) close(c.out);
    std::error_code ignored;
    std::filesystem::remove_all(c.dir, ignored);
}

// Peak resident MB after the run has settled.
double SettledPeak(const std::vector<std::string>& args, bool withDataDir) {
    Child c = Spawn(args, withDataDir);
    if (c.pid <= 0) return -1;
    // Drains its output meanwhile so it never blocks on a full pipe.
    std::thread drain([fd = c.out] {
        char buf[4096];
        while (read(fd, buf, sizeof buf) > 0) {
        }
    });
    std::this_thread::sleep_for(std::chrono::duration<double>(kSettleSeconds));
    const double peak = StatusMb(c.pid, "VmHWM");
    kill(c.pid, SIGTERM);
    int status = 0;
    waitpid(c.pid, &status, 0);
    c.pid = 0;
    drain.join();
    End(c);
    return peak;
}

struct AutoplayFigures {
    double peak = -1;
    double growthPerLevel = 0;
};

// Reads the result lines of the self-playing child until kLevels levels are done.
AutoplayFigures Autoplay(const std::vector<std::string>& args) {
    AutoplayFigures f;
    Child c = Spawn(args, false);
    if (c.pid <= 0) return f;
    std::string seen;
    int levels = 0;
    double rssFrom = -1;
    char buf[4096];
    for (ssize_t n; levels < kLevels && (n = read(c.out, buf, sizeof buf)) > 0;) {
        seen.append(buf, static_cast<size_t>(n));
        for (size_t at; (at = seen.find('\n')) != std::string::npos; seen.erase(0, at + 1)) {
            if (seen.compare(0, 10, "autoplay: ") != 0) continue;
            ++levels;
            if (levels == kGrowthFrom) rssFrom = StatusMb(c.pid, "VmRSS");
            if (levels == kLevels) {
                f.peak = StatusMb(c.pid, "VmHWM");
                f.growthPerLevel = (StatusMb(c.pid, "VmRSS") - rssFrom) / (kLevels - kGrowthFrom);
                break;
            }
        }
    }
    End(c);
    return f;
}

// The game from its home screen, playing itself, at kAutoplaySpeed times the usual speed.
int RunAutoplay(const std::string& dataDir) {
    engine::Log::SetQuiet(true);
    engine::Engine::Reset();
    engine::Random::Seed(1);
    engine::PlatformOptions platform;
    platform.dataDir = dataDir;
    platform.logFile = false;
    engine::Platform::Start(platform);
    game::RegisterGameComponents();
    const auto host = desktop::InstallNativeHost(true);
    desktop::InstallQuitSignalHandlers();
    ui::MenuScene::Register();
    engine::SceneManager::LoadScene(ui::MenuScene::kName);
    desktop::Options options;
    options.autoplay = true;
    desktop::HomeShortcut::Start(options);
    // The game pauses by a time scale of 0; any other scale becomes the fast one.
    engine::Engine::AddFrameHook(engine::FramePhase::Input, [] {
        if (engine::Time::TimeScale() > 0.0f) engine::Time::SetTimeScale(kAutoplaySpeed);
    });
    const bool ran = desktop::RunWindowed(-1, {}, [host](SDL_Renderer* renderer) {
                         desktop::AdOverlay::Frame(*host, renderer);
                     }).has_value();
    engine::Engine::Quit();
    engine::Engine::Shutdown();
    engine::Platform::Stop();
    return ran ? 0 : 1;
}

volatile std::sig_atomic_t stopBare = 0;
extern "C" void OnStop(int) {
    stopBare = 1;
}

int RunBarePresenting() {
    std::signal(SIGTERM, OnStop);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                          540, 960, SDL_WINDOW_SHOWN);
    if (!window) return 1;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) return 1;
    for (int frame = 0; !stopBare; ++frame) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        SDL_SetRenderDrawColor(renderer, 18, static_cast<Uint8>(frame % 64), 24, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        SDL_Delay(16);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--child-bare") return RunBarePresenting();
    if (argc == 3 && std::string(argv[1]) == "--child-autoplay") return RunAutoplay(argv[2]);
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        std::cout << "no display: run under xvfb-run\n";
        return 1;
    }
    const auto binDir = std::filesystem::canonical("/proc/self/exe").parent_path();
    const std::string self = (binDir / "bench_memory").string();
    const std::string game = (binDir / "tilestack").string();

    const double bare = SettledPeak({self, "--child-bare"}, false);
    const double home = SettledPeak({game, "--seed", "1"}, true);
    const double level = SettledPeak({game, "--seed", "1", "--level", "150"}, true);
    const auto dir = std::filesystem::temp_directory_path() /
                     ("memory-bench-autoplay-" + std::to_string(getpid()));
    const AutoplayFigures after = Autoplay({self, "--child-autoplay", dir.string()});
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);

    std::printf("memory home: %.1f MB, level 150: %.1f MB, after %d levels: %.1f MB (grew %.2f MB "
                "a level from level %d); bare SDL window presenting: %.1f MB (peak resident)\n",
                home, level, kLevels, after.peak, after.growthPerLevel, kGrowthFrom, bare);
    if (bare <= 0) {
        std::cout << "the bare program did not run\n";
        return 1;
    }
    const struct {
        const char* name;
        double mb;
    } lines[] = {{"home", home}, {"level", level}, {"after-30", after.peak}};
    for (const auto& l : lines) {
        if (l.mb < 0)
            std::printf("ratio memory %s vs bare-sdl: not measured\n", l.name);
        else
            std::printf("ratio memory %s vs bare-sdl: %.2f\n", l.name, l.mb / bare);
    }
    return 0;
}

#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:libGLX_mesa.so\nleak:libLLVM\nleak:swrast_dri.so\n"
           "leak:libicuuc.so\nleak:libX11.so\n";
}
#endif
