// The window at rest: it waits on events, wakes at once for anything that changes what is shown,
// and presents only frames that differ. Under Xvfb when there is no display.

#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "desktop/MainLoop.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Node.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UISystem.h"
#include "framework/ui/effects/ClipImageByMoveVert.h"

namespace {

using Clock = std::chrono::steady_clock;

bool HasDisplay() {
    const char* d = std::getenv("DISPLAY");
    return d && *d;
}

double Since(Clock::time_point t0) {
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

// Notes when each frame began (seconds after the first) and how many frames had reached the
// screen by then; runs `atStart` in the first frame, once the window is up.
struct FrameLog {
    std::vector<double> at;
    std::vector<int64_t> presented;
    Clock::time_point t0;
    std::function<void()> atStart;

    void Install() {
        engine::Engine::AddFrameHook(engine::FramePhase::Input, [this] {
            if (at.empty()) {
                t0 = Clock::now();
                if (atStart) atStart();
            }
            at.push_back(Since(t0));
            auto* r = dynamic_cast<engine::SdlRenderer*>(engine::UISystem::GetRenderer());
            presented.push_back(r ? r->PresentedFrames() : -1);
        });
    }
    // Frames that began in [from, to) seconds.
    int FramesBetween(double from, double to) const {
        return static_cast<int>(std::count_if(at.begin(), at.end(),
                                              [&](double t) { return t >= from && t < to; }));
    }
    // Presents that happened between the first frames at or after `from` and `to`.
    int64_t PresentsBetween(double from, double to) const {
        int64_t first = -1, last = -1;
        for (size_t i = 0; i < at.size(); ++i) {
            if (at[i] >= from && first < 0) first = presented[i];
            if (at[i] < to) last = presented[i];
        }
        return first < 0 ? 0 : last - first;
    }
    // The first frame at or after `t`, in seconds after `t` (negative: none).
    double FirstFrameAfter(double t) const {
        for (double f : at)
            if (f >= t) return f - t;
        return -1.0;
    }
};

class Driver : public engine::Behaviour {};

engine::Routine After(float seconds, std::function<void()> fn) {
    co_await engine::WaitSeconds(seconds);
    fn();
}

class IdleWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!HasDisplay()) GTEST_SKIP() << "no display (run under xvfb-run)";
        engine::Log::SetQuiet(true);
        box_ = engine::Node::Create("Box");
        box_->sizeDelta = {400, 300};
        image_ = box_->AddComponent<engine::Image>();
        image_->color = engine::Color::FromBytes(200, 60, 40);
        driver_ = box_->AddComponent<Driver>();
        log_.Install();
    }
    // Runs `trigger`, then quits `seconds` after the first frame through a timer, so the end
    // itself needs no polling.
    std::optional<desktop::WindowedRun> Run(float seconds, std::function<void()> trigger = {}) {
        log_.atStart = [this, seconds, trigger] {
            // Other tests' windows on the same display expose and unfocus this one, and each
            // such event rightly wakes it: they are left out here.
            SDL_EventState(SDL_WINDOWEVENT, SDL_IGNORE);
            if (trigger) trigger();
            driver_->Invoke(
                [this] {
                    wall_ = Since(log_.t0);
                    engine::Engine::RequestQuit();
                },
                seconds);
        };
        return desktop::RunWindowed(-1);
    }

    engine::EngineInstance engine_;
    engine::Node* box_ = nullptr;
    engine::Image* image_ = nullptr;
    Driver* driver_ = nullptr;
    FrameLog log_;
    double wall_ = 0.0;  // from the first frame to the one that quits
};

TEST_F(IdleWindowTest, AnIdleWindowPresentsNothingForASecond) {
    const auto run = Run(1.3f);
    ASSERT_TRUE(run);
    EXPECT_LE(run->frames, 6) << "an idle window waits instead of stepping";
    EXPECT_EQ(log_.PresentsBetween(0.2, 1.2), 0);
    EXPECT_GE(run->presented, 1);
}

struct WakeCase {
    const char* name;
    // Done 0.4 s into the run; changes what is shown.
    std::function<void(IdleWindowTest&, engine::Image&, engine::Node&)> trigger;
};

class IdleWindowWakeTest : public IdleWindowTest, public ::testing::WithParamInterface<WakeCase> {};

TEST_P(IdleWindowWakeTest, TheChangeIsDrawnOnTheNextFrameThenTheWindowRestsAgain) {
    const auto run = Run(1.4f, [this] { GetParam().trigger(*this, *image_, *box_); });
    ASSERT_TRUE(run);
    std::string frames;
    for (double t : log_.at) frames += std::to_string(t) + " ";
    SCOPED_TRACE("frames at " + frames);
    // Engine time counts from just before the first frame, so a wait may end a little early.
    EXPECT_EQ(log_.FramesBetween(0.2, 0.35), 0) << "the window should rest before the trigger";
    const double late = log_.FirstFrameAfter(0.35);
    ASSERT_GE(late, 0.0) << "no frame after the trigger";
    EXPECT_LT(late, 0.05 + 0.1) << "the wake-up came late";
    EXPECT_GE(log_.PresentsBetween(0.35, 0.9), 1) << "the change was not presented";
    EXPECT_EQ(log_.PresentsBetween(1.0, 1.35), 0) << "the window did not rest again";
}

void PostAt(float seconds, std::function<void()> fn) {
    std::thread([seconds, fn = std::move(fn)] {
        std::this_thread::sleep_for(std::chrono::duration<float>(seconds));
        engine::MainThread::Post(fn);
    }).detach();
}

const WakeCase kWakeCases[] = {
    {"Input",
     [](IdleWindowTest&, engine::Image& image, engine::Node&) {
         engine::Image* target = &image;
         engine::Engine::AddFrameHook(engine::FramePhase::Input, [target] {
             if (engine::Input::GetMouseButtonDown(0)) target->color = engine::Color::White();
         });
         std::thread([] {
             std::this_thread::sleep_for(std::chrono::milliseconds(400));
             SDL_Event e{};
             e.type = SDL_MOUSEBUTTONDOWN;
             e.button.button = SDL_BUTTON_LEFT;
             e.button.state = SDL_PRESSED;
             e.button.x = 270;
             e.button.y = 480;
             SDL_PushEvent(&e);
         }).detach();
     }},
    {"TweenStarted",
     [](IdleWindowTest&, engine::Image& image, engine::Node& box) {
         engine::Node* node = &box;
         (void)image;
         PostAt(0.4f, [node] { engine::Tween::Scale(node, 1.3f, 0.2f); });
     }},
    {"RoutineWaitEnds",
     [](IdleWindowTest&, engine::Image& image, engine::Node&) {
         engine::Image* target = &image;
         target->StartRoutine(
             After(0.4f, [target] { target->color = engine::Color::FromBytes(20, 160, 60); }));
     }},
    {"TimerDue",
     [](IdleWindowTest&, engine::Image& image, engine::Node&) {
         engine::Image* target = &image;
         target->Invoke([target] { target->color.a = 0.5f; }, 0.4f);
     }},
    {"TextChangesFromAnotherThread",
     [](IdleWindowTest&, engine::Image& image, engine::Node&) {
         engine::Image* target = &image;
         PostAt(0.4f, [target] { target->color = engine::Color::FromBytes(10, 10, 200); });
     }},
    {"CornerMovedByAMeshModifier",
     [](IdleWindowTest&, engine::Image& image, engine::Node&) {
         auto* clip = image.node()->AddComponent<kitbase::ui::ClipImageByMoveVert>();
         PostAt(0.4f, [clip] { clip->RT = {-120.0f, -80.0f}; });
     }},
    {"Resize",
     [](IdleWindowTest&, engine::Image&, engine::Node&) {
         PostAt(0.4f, [] {
             SDL_EventState(SDL_WINDOWEVENT, SDL_ENABLE);
             for (Uint32 id = 1; id < 64; ++id) {
                 if (SDL_Window* w = SDL_GetWindowFromID(id)) {
                     SDL_SetWindowSize(w, 600, 900);
                     break;
                 }
             }
         });
     }},
};

INSTANTIATE_TEST_SUITE_P(Table, IdleWindowWakeTest, ::testing::ValuesIn(kWakeCases),
                         [](const auto& info) { return std::string(info.param.name); });

class Countdown : public engine::Behaviour {
  public:
    int ticks = 0;
    float counted = 0.0f;  // what an Update that counts time saw

  protected:
    void Start() override { StartRoutine(Tick()); }
    void Update() override { counted += engine::Time::DeltaTime(); }

  private:
    engine::Routine Tick() {
        for (;;) {
            co_await engine::WaitSeconds(0.25f);
            ++ticks;
            if (auto* image = node()->GetComponent<engine::Image>())
                image->color.r = static_cast<float>(ticks % 4) / 4.0f;
        }
    }
};

TEST_F(IdleWindowTest, ACountdownKeepsTickingWhileIdle) {
    auto* countdown = box_->AddComponent<Countdown>();
    const auto run = Run(1.4f);
    ASSERT_TRUE(run);
    EXPECT_EQ(countdown->ticks, 5);
    EXPECT_GE(run->presented, 5) << "each tick is drawn";
    // An Update is looked in on at the idle interval, not every refresh, and counts the time.
    EXPECT_LE(run->frames, 40);
    EXPECT_NEAR(countdown->counted, wall_, 0.1);
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// As in the program: D-Bus and Mesa's GL stack keep a few allocations for the life of the
// process once a window opens; only those libraries are exempt from leak reports.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:libGLX_mesa.so\nleak:libLLVM\nleak:swrast_dri.so\n"
           "leak:libicuuc.so\nleak:libX11.so\n";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif
