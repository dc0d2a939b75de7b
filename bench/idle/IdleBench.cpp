// CPU time used by the game left alone for 10 s, on the home screen and on a level-1 board, in a
// window (Xvfb where there is no display) and headless, against a bare SDL program that opens a
// window, presents one frame and waits on events. Each run is a fresh process with a fresh data
// folder, measured from outside through /proc after it has settled, its threads' scheduled time
// summed (a thread that ends within the measuring time takes its share with it):
//   idle-cpu home window: ... s   ...   bare-sdl-waiting: ... s
//   ratio idle-cpu <home|board> vs bare-sdl-waiting: <ours / bare> (<window|headless>)

#include <SDL.h>
#include <signal.h>
#include <spawn.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

constexpr double kSettleSeconds = 4.0;   // start-up and the first screen's animations
constexpr double kMeasureSeconds = 10.0;
// Below this the bare program's figure is taken as this, so a ratio stays finite.
constexpr double kFloorSeconds = 0.001;

// CPU seconds its threads have run, to the nanosecond (the scheduler's own count); negative
// when the process is gone.
double CpuSeconds(pid_t pid) {
    const std::filesystem::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code ec;
    double total = 0;
    bool any = false;
    for (const auto& task : std::filesystem::directory_iterator(tasks, ec)) {
        std::ifstream in(task.path() / "schedstat");
        unsigned long long ns = 0;
        if (in >> ns) {
            total += static_cast<double>(ns) / 1e9;
            any = true;
        }
    }
    return any ? total : -1;
}

// Starts `args`, lets it settle, and returns the CPU seconds it uses over the measuring time.
double MeasureIdle(std::vector<std::string> args) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("idle-bench-" + std::to_string(getpid()) + "-" + std::to_string(rand()));
    if (args[0].find("tilestack") != std::string::npos) {
        args.push_back("--data-dir");
        args.push_back(dir.string());
    }
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    std::this_thread::sleep_for(std::chrono::duration<double>(kSettleSeconds));
    const double before = CpuSeconds(pid);
    std::this_thread::sleep_for(std::chrono::duration<double>(kMeasureSeconds));
    const double after = CpuSeconds(pid);
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
    return before < 0 || after < 0 ? -1 : after - before;
}

int RunBareWaiting() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                          540, 960, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE);
    if (!window) return 1;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) return 1;
    auto draw = [renderer] {
        SDL_SetRenderDrawColor(renderer, 18, 18, 24, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    };
    draw();
    SDL_Event e;
    while (SDL_WaitEvent(&e)) {  // SDL turns SIGTERM into SDL_QUIT
        if (e.type == SDL_QUIT) break;
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_EXPOSED) draw();
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--child-bare-waiting") return RunBareWaiting();
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        std::cout << "no display: run under xvfb-run\n";
        return 1;
    }
    const auto binDir = std::filesystem::canonical("/proc/self/exe").parent_path();
    const std::string self = (binDir / "bench_idle").string();
    const std::string game = (binDir / "tilestack").string();
    const double bare = MeasureIdle({self, "--child-bare-waiting"});
    struct Case {
        const char* screen;
        const char* mode;
        std::vector<std::string> flags;
    };
    const Case cases[] = {
        {"home", "window", {"--seed", "1"}},
        {"board", "window", {"--seed", "1", "--level", "1"}},
        {"home", "headless", {"--headless", "--seed", "1"}},
        {"board", "headless", {"--headless", "--seed", "1", "--level", "1"}},
    };
    std::vector<double> ours;
    for (const Case& c : cases) {
        std::vector<std::string> args{game};
        args.insert(args.end(), c.flags.begin(), c.flags.end());
        ours.push_back(MeasureIdle(args));
        std::printf("idle-cpu %s %s: %.4f s of CPU in %.0f s\n", c.screen, c.mode, ours.back(),
                    kMeasureSeconds);
    }
    std::printf("bare-sdl-waiting: %.4f s of CPU in %.0f s\n", bare, kMeasureSeconds);
    if (bare < 0) {
        std::cout << "the bare program did not run\n";
        return 1;
    }
    for (size_t i = 0; i < ours.size(); ++i) {
        if (ours[i] < 0) {
            std::cout << "ratio idle-cpu " << cases[i].screen << " vs bare-sdl-waiting: not measured ("
                      << cases[i].mode << ")\n";
            continue;
        }
        std::printf("ratio idle-cpu %s vs bare-sdl-waiting: %.2f (%s)\n", cases[i].screen,
                    ours[i] / std::max(bare, kFloorSeconds), cases[i].mode);
    }
    return 0;
}
