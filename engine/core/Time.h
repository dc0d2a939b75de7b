#pragma once
// Frame time as the game sees it. Engine::Step(dt) is the only thing that moves it, so every
// time below is a sum of the stepped frame durations: tests that step fixed dts are exact.

#include <cstdint>

namespace engine {

class Time {
  public:
    static float DeltaTime();               // this frame's duration times the time scale
    static float UnscaledDeltaTime();       // this frame's duration
    static double GameTime();               // sum of scaled frame durations, this frame included
    static double UnscaledTime();           // sum of unscaled frame durations, this frame included
    static double RealtimeSinceStartup();   // same as UnscaledTime: stepped, never the wall clock
    static float TimeScale();               // 1 unless set; 0 pauses scaled time
    static void SetTimeScale(float scale);  // negative values are taken as 0
    static int64_t FrameCount();            // frames begun so far; 0 before the first Step

  private:
    friend class Engine;
    static void BeginFrame(float unscaledDt);
    static void Reset();
};

}  // namespace engine
