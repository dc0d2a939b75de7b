// Start-up time: from starting the process to the first frame of the home screen. Headless it is
// compared with a headless floor (a bare SDL program on SDL's dummy video driver drawing one
// frame with the software renderer); in a window with a bare SDL program that opens a window
// and presents one frame. Each run is a fresh process (this program again, in a child mode) with
// a fresh data folder; the time is measured by the parent from the spawn until the child
// reports its frame. Medians of several runs:
//   startup headless: ...   bare-sdl-dummy: ...   startup window: ...   bare-sdl: ...
//   ratio startup headless vs bare-sdl-dummy: <headless / dummy>
//   ratio startup window vs bare-sdl: <window / bare>     (under Xvfb)
// Without a display the windowed runs go through xvfb-run.

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "desktop/MainLoop.h"
#include "desktop/host/AdOverlay.h"
#include "desktop/host/DesktopHost.h"
#include "engine/Platform.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "game/screens/common/GameComponents.h"
#include "game/screens/home/MainBoard.h"
#include "game/screens/menu/MenuScene.h"

extern char** environ;

namespace {

constexpr int kRuns = 5;

// Ends the run on the frame after the one that first drew the home screen.
class QuitAtHome : public engine::Behaviour {
  protected:
    void Update() override {
        if (!drawn_) return;
        std::fputs("home\n", stdout);
        std::fflush(stdout);
        engine::Engine::RequestQuit();
        drawn_ = false;
    }
    void LateUpdate() override {
        if (ui::MainBoard::Ins()) drawn_ = true;  // this frame's render draws it
    }

  private:
    bool drawn_ = false;
};

int RunGame(bool headless, const std::string& dataDir) {
    engine::Log::SetQuiet(true);
    engine::Engine::Reset();
    engine::PlatformOptions platform;
    platform.dataDir = dataDir;
    platform.headless = headless;
    platform.logFile = false;
    engine::Platform::Start(platform);
    game::RegisterGameComponents();
    const auto host = desktop::InstallNativeHost(!headless);
    ui::MenuScene::Register();
    engine::SceneManager::LoadScene(ui::MenuScene::kName);
    engine::Node* watch = engine::Node::Create("QuitAtHome");
    engine::SceneManager::DontDestroyOnLoad(watch);
    watch->AddComponent<QuitAtHome>();
    int code = 0;
    if (headless) {
        desktop::RunHeadless(60 * 30);
    } else if (!desktop::RunWindowed(60 * 30, {}, [host](SDL_Renderer* renderer) {
                   desktop::AdOverlay::Frame(*host, renderer);
               })) {
        code = 1;
    }
    engine::Engine::Quit();
    engine::Engine::Shutdown();
    engine::Platform::Stop();
    return code;
}

int RunBare(bool dummy) {
    if (dummy) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                          540, 960, SDL_WINDOW_SHOWN);
    if (!window) return 1;
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, dummy ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED);
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 18, 18, 24, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    std::fputs("home\n", stdout);
    std::fflush(stdout);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

// Seconds from spawning `args` until it prints its line; negative when it never does.
double TimeChild(const std::vector<std::string>& args) {
    int out[2];
    if (pipe(out) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return -1;
    }
    double seconds = -1;
    std::string seen;
    char buffer[256];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) {
        seen.append(buffer, static_cast<size_t>(n));
        if (seconds < 0 && seen.find("home\n") != std::string::npos) {
            seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
    }
    close(out[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return seconds;
}

double Median(const std::vector<std::string>& args, const std::string& modeArg) {
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) {
        const auto dir = std::filesystem::temp_directory_path() /
                         ("startup-bench-" + std::to_string(getpid()) + "-" + std::to_string(i));
        std::vector<std::string> run = args;
        run.push_back(modeArg);
        run.push_back(dir.string());
        const double t = TimeChild(run);
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
        if (t < 0) return -1;
        times.push_back(t);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

bool HasDisplay() {
    const char* d = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (d && *d) || (w && *w);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string self = std::filesystem::canonical("/proc/self/exe").string();
    if (argc == 3) {
        const std::string mode = argv[1];
        if (mode == "--child-headless") return RunGame(true, argv[2]);
        if (mode == "--child-window") return RunGame(false, argv[2]);
        if (mode == "--child-bare") return RunBare(false);
        if (mode == "--child-bare-dummy") return RunBare(true);
    }
    if (argc == 2 && std::string(argv[1]) == "--windowed-part") {
        const double window = Median({self}, "--child-window");
        const double bare = Median({self}, "--child-bare");
        std::cout << window << " " << bare << "\n";
        return window < 0 || bare < 0 ? 1 : 0;
    }

    const double headless = Median({self}, "--child-headless");
    const double dummy = Median({self}, "--child-bare-dummy");
    double window = -1;
    double bare = -1;
    if (HasDisplay()) {
        window = Median({self}, "--child-window");
        bare = Median({self}, "--child-bare");
    } else {
        // The windowed runs under a virtual display: their two medians come back on one line.
        const std::string command =
            "xvfb-run -a -s \"-screen 0 1280x1024x24\" " + self + " --windowed-part";
        if (FILE* p = popen(command.c_str(), "r")) {
            if (std::fscanf(p, "%lf %lf", &window, &bare) != 2) window = bare = -1;
            pclose(p);
        }
    }
    std::cout << "startup headless: " << headless * 1000 << " ms; bare SDL on the dummy driver and "
              << "one frame: " << dummy * 1000 << " ms; in a window: " << window * 1000
              << " ms; bare SDL window and one frame: " << bare * 1000 << " ms (medians of "
              << kRuns << ")\n";
    if (headless < 0 || dummy <= 0 || window < 0 || bare <= 0) {
        std::cout << "a run did not reach its first frame\n";
        return 1;
    }
    std::cout << "ratio startup headless vs bare-sdl-dummy: " << headless / dummy << "\n";
    std::cout << "ratio startup window vs bare-sdl: " << window / bare << " (Xvfb)\n";
    return 0;
}

#if defined(__SANITIZE_ADDRESS__)
// As in the program: the display's system libraries keep a few allocations for the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:libGLX_mesa.so\nleak:libLLVM\nleak:swrast_dri.so\n"
           "leak:libicuuc.so\nleak:libX11.so\n";
}
#endif
