// The cost of one frame of a busy game screen: a board of 300 tiles (image, face and hit area)
// in three layers, 40 running tweens, and a text-heavy dialog sorted above it with a running
// timer text; the pointer hovers (one raycast a frame, as the event system does). Measured as one
// Engine::Step with the recording renderer, and one Engine::Step drawn in a window (Xvfb where
// there is no display; vsync off), each printed as a fraction of a 60 fps frame, in wall time
// and in CPU time of the main thread (Mesa's software rasteriser draws on threads of its own):
//   ratio frame-cost headless vs 16.7ms-budget: <fraction>
//   ratio frame-cost rendered vs 16.7ms-budget: <fraction>
//   ratio frame-cpu headless vs 16.7ms-budget: <fraction>
//   ratio frame-cpu rendered vs 16.7ms-budget: <fraction>
// The allocations per frame are counted too (allocs/frame).
// The board and the dialog are two groups of the view stack (a covering page and a dialog over
// it), as the game shows them.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/render/RenderLoaders.h"
#include "engine/render/headless/HeadlessRenderer.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRaycastSource.h"
#include "engine/ui/UISystem.h"
#include "framework/ui/stack/UIStack.h"

// Every allocation of the process is counted, so a frame's can be told.
namespace {
std::atomic<uint64_t> allocations{0};
}  // namespace

void* operator new(size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}

namespace {

using namespace engine;

constexpr double kBudgetSeconds = 1.0 / 60.0;
constexpr int kTiles = 300;
constexpr int kTweens = 40;

const char* const kBody =
    "Clear every tile from the board by matching three of a kind in the tray. The tray holds "
    "seven tiles; when it fills up without a match the round is over. Tiles lower in the stack "
    "stay locked until nothing covers them, so plan a few moves ahead and keep an eye on the "
    "layers below. Use a hint to find the next match, undo to take back the last tile, or "
    "shuffle to deal the board again. Finish quickly to earn all three stars, a chest of coins "
    "and a step forward on the season pass. New pictures, themes and daily rewards wait in the "
    "shop; come back tomorrow to keep your streak.";

Node* Box(const std::string& name, Vec2 centre, Vec2 size, Node* parent) {
    Node* n = Node::Create(name, parent);
    n->anchorMin = n->anchorMax = {0, 0};
    n->anchoredPosition = centre;
    n->sizeDelta = size;
    return n;
}

Text* Label(const std::string& name, Node* parent, Vec2 centre, Vec2 size, const std::string& s,
            int fontSize) {
    auto* t = Box(name, centre, size, parent)->AddComponent<Text>();
    t->text = s;
    t->fontSize = fontSize;
    t->color = Color::FromBytes(90, 60, 40);
    return t;
}

// The screen under test; builds into the current engine and keeps the timer text ticking.
struct Scene {
    Text* timer = nullptr;
    Vec2 pointer{540, 960};

    static void Fill(Node* n) {
        n->anchorMin = n->anchorMax = {0, 0};
        n->anchoredPosition = {540, 960};
        n->sizeDelta = {1080, 1920};
    }

    void Build() {
        Node* root = Node::Create("Menu");
        root->AddComponent<Canvas>();
        auto* stack = root->AddComponent<kitbase::ui::UIStack>();
        auto boardView = std::make_shared<CodeTemplate>("GameBoard", [this](Node* board) {
            Fill(board);
            board->AddComponent<GraphicRaycaster>();
            auto* back = Box("Back", {540, 960}, {1080, 1920}, board)->AddComponent<Image>();
            back->SetSprite("Theme/i_skin_0");
            back->raycastTarget = false;
            int made = 0;
            for (int layer = 0; layer < 3; ++layer) {
                for (int i = 0; i < kTiles / 3; ++i, ++made) {
                    const float x = 150.0f + static_cast<float>(i % 10) * 88.0f + layer * 44.0f;
                    const float y = 560.0f + static_cast<float>(i / 10) * 96.0f + layer * 48.0f;
                    Node* tile = Box("Tile" + std::to_string(made), {x, y}, {120, 130}, board);
                    auto* frame = tile->AddComponent<Image>();  // the hit area
                    frame->SetSprite("Atlas/Common#level_cell");
                    frame->type = Image::Type::Sliced;
                    char face[32];
                    std::snprintf(face, sizeof face, "Atlas/SquareSprite_0#p%02d", made % 24);
                    auto* icon = Box("Face", {60, 68}, {96, 96}, tile)->AddComponent<Image>();
                    icon->SetSprite(face);
                    icon->raycastTarget = false;
                    if (made < kTweens)
                        Tween::Scale(tile, 1.15f, 0.4f + 0.01f * made).Loops(-1, LoopType::Yoyo);
                }
            }
        });
        auto dialogView = std::make_shared<CodeTemplate>("HelpDialog", [this](Node* dialog) {
            Fill(dialog);
            dialog->AddComponent<GraphicRaycaster>();
            dialog->AddComponent<CanvasGroup>();
            Box("Dim", {540, 960}, {1080, 1920}, dialog)->AddComponent<Image>()->color =
                Color(0, 0, 0, 0.6f);
            Node* panel = Box("Panel", {540, 960}, {960, 1500}, dialog);
            auto* panelImage = panel->AddComponent<Image>();
            panelImage->SetSprite("Atlas/Common#panel");
            panelImage->type = Image::Type::Sliced;
            Label("Title", panel, {480, 1400}, {800, 120}, "How to play", 80)->bold = true;
            Text* body = Label("Body", panel, {480, 1020}, {860, 600}, kBody, 40);
            body->alignment = TextAnchor::UpperLeft;
            for (int row = 0; row < 8; ++row) {
                const float y = 640.0f - row * 52.0f;
                Label("Row" + std::to_string(row), panel, {330, y}, {560, 50},
                      "Daily reward, day " + std::to_string(row + 1), 34);
                Label("Value" + std::to_string(row), panel, {780, y}, {200, 50},
                      "<size=40>x" + std::to_string((row + 1) * 25) + "</size>", 34)
                    ->alignment = TextAnchor::MiddleRight;
            }
            const char* buttons[] = {"Hint", "Undo", "Shuffle"};
            for (int b = 0; b < 3; ++b) {
                Node* button = Box(buttons[b], {200.0f + b * 280.0f, 120}, {250, 110}, panel);
                auto* img = button->AddComponent<Image>();
                img->SetSprite(b == 0 ? "Atlas/Common#btn_green" : "Atlas/Common#btn_blue");
                img->type = Image::Type::Sliced;
                Label("Label", button, {125, 55}, {230, 90}, buttons[b], 44)->alignment =
                    TextAnchor::MiddleCenter;
            }
            timer = Label("Timer", panel, {480, 1300}, {400, 60}, "", 44);
            timer->alignment = TextAnchor::MiddleCenter;
        });
        stack->Cover(std::vector<kitbase::ui::Prefab>{boardView}, false);
        stack->Overlay(std::vector<kitbase::ui::Prefab>{dialogView});
    }

    // Per frame: the timer text changes and the pointer moves and is raycast.
    void Tick(UIRaycastSource& source, std::vector<RaycastCandidate>& hits) {
        const int tenths = Time::FrameCount() * 10 / 60;
        char buf[32];
        std::snprintf(buf, sizeof buf, "%02d:%02d.%d", tenths / 600, tenths / 10 % 60, tenths % 10);
        timer->text = buf;
        pointer.x = 140.0f + static_cast<float>(Time::FrameCount() * 7 % 800);
        hits.clear();
        source.CollectTopmostFirst(pointer, hits);
    }
};

void StartEngine() {
    Engine::Reset();
    Assets::SetRoot(TILESTACK_SOURCE_DIR "/assets");
    Resources::ResetLoaders();
    RegisterRenderLoaders();
    Screen::Reset();
    Text::ResetLanguageFonts();
}

void StopEngine() {
    UISystem::Install(nullptr);
    Engine::Shutdown();
    Resources::ResetLoaders();
}

// Steps frames of the scene with the renderer installed; a few warm-up frames first so every
// texture and text is made before timing.
void RunFrames(benchmark::State& state, Renderer& renderer) {
    Scene scene;
    scene.Build();
    UIRaycastSource source;
    std::vector<RaycastCandidate> hits;
    Engine::AddFrameHook(FramePhase::Input, [&] { scene.Tick(source, hits); });
    UISystem::Install(&renderer);
    for (int i = 0; i < 10; ++i) Engine::Step(1.0f / 60.0f);
    const uint64_t before = allocations.load();
    for (auto _ : state) {
        Engine::Step(1.0f / 60.0f);
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["allocs/frame"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
    state.counters["graphics"] = static_cast<double>(UISystem::DrawOrder().size());
}

void FrameHeadless(benchmark::State& state) {
    StartEngine();
    {
        HeadlessRenderer renderer;
        RunFrames(state, renderer);
        StopEngine();
    }
}

void FrameRendered(benchmark::State& state) {
    const char* d = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    if (!(d && *d) && !(w && *w)) {
        state.SkipWithError("no display (run under xvfb-run)");
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_Window* window = SDL_CreateWindow("bench", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                          Screen::kDefaultWidth, Screen::kDefaultHeight, 0);
    std::unique_ptr<SdlRenderer> renderer = window ? SdlRenderer::Create(window, false) : nullptr;
    if (renderer) {
        StartEngine();
        RunFrames(state, *renderer);
        state.counters["drawCalls"] = renderer->DrawCallsLastFrame();
        StopEngine();  // textures leave before the renderer
    } else {
        state.SkipWithError("no window or renderer");
    }
    renderer.reset();
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Keeps the mean real and main-thread CPU time per iteration of every run, by name.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    std::map<std::string, double> seconds;
    std::map<std::string, double> cpuSeconds;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.iterations <= 0 || r.error_occurred) continue;
            seconds[r.benchmark_name()] = r.GetAdjustedRealTime() / 1e6;  // reported in µs
            cpuSeconds[r.benchmark_name()] = r.GetAdjustedCPUTime() / 1e6;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

BENCHMARK(FrameHeadless)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(FrameRendered)->Unit(benchmark::kMicrosecond)->UseRealTime();

int main(int argc, char** argv) {
    Log::SetQuiet(true);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const struct {
        const char* name;
        const char* run;
    } lines[] = {{"headless", "FrameHeadless/real_time"}, {"rendered", "FrameRendered/real_time"}};
    const struct {
        const char* what;
        const std::map<std::string, double>& times;
    } measures[] = {{"frame-cost", reporter.seconds}, {"frame-cpu", reporter.cpuSeconds}};
    for (const auto& m : measures) {
        for (const auto& line : lines) {
            auto it = m.times.find(line.run);
            if (it == m.times.end())
                std::printf("ratio %s %s vs 16.7ms-budget: not measured\n", m.what, line.name);
            else
                std::printf("ratio %s %s vs 16.7ms-budget: %.4f\n", m.what, line.name,
                            it->second / kBudgetSeconds);
        }
    }
    benchmark::Shutdown();
    SDL_Quit();
    return 0;
}
