/*
 * Keeps the frame clock, which moves only in BeginFrame; the getters return what that call stored,
 * so they agree throughout a frame.
 */
#include "engine/core/Time.h"

namespace engine {
namespace {

struct TimeState {
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    double gameTime = 0.0;
    double unscaledTime = 0.0;
    float scale = 1.0f;
    int64_t frames = 0;
};

TimeState& State() {
    static TimeState state;
    return state;
}

}  // namespace

float Time::DeltaTime() {
    return State().delta;
}
float Time::UnscaledDeltaTime() {
    return State().unscaledDelta;
}
double Time::GameTime() {
    return State().gameTime;
}
double Time::UnscaledTime() {
    return State().unscaledTime;
}
double Time::RealtimeSinceStartup() {
    return State().unscaledTime;
}
float Time::TimeScale() {
    return State().scale;
}
void Time::SetTimeScale(float scale) {
    // NaN fails the comparison too and becomes 0.
    State().scale = scale > 0.0f ? scale : 0.0f;
}
int64_t Time::FrameCount() {
    return State().frames;
}

void Time::BeginFrame(float unscaledDt) {
    auto& s = State();
    if (!(unscaledDt > 0.0f)) unscaledDt = 0.0f;  // also catches NaN
    s.frames += 1;
    s.unscaledDelta = unscaledDt;
    // The scale is read once here, so SetTimeScale during a frame shows in DeltaTime from the next
    // one. A 0.5 s step at scale 0.5 adds 0.5 to unscaledTime and 0.25 to gameTime.
    s.delta = unscaledDt * s.scale;
    s.unscaledTime += unscaledDt;
    s.gameTime += s.delta;
}

void Time::Reset() {
    State() = TimeState{};
}

}  // namespace engine
