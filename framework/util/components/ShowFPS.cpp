#include "framework/util/components/ShowFPS.h"

#include <charconv>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "framework/util/FrameworkHooks.h"

namespace kitbase::ZMKUtility {

void ShowFPS::Start() {
    lastInterval_ = engine::Time::RealtimeSinceStartup();
    frames_ = 0;
}

void ShowFPS::Update() {
    ++frames_;
    const double now = engine::Time::RealtimeSinceStartup();
    if (now > lastInterval_ + updateInterval) {
        fps_ = static_cast<float>(frames_ / (now - lastInterval_));
        frames_ = 0;
        lastInterval_ = now;
    }
    if (!FrameworkHooks::drawLabel) return;
    const float height = engine::Engine::ScreenSize().y;
    const float s = height / 640.0f;
    FrameworkHooks::drawLabel(LabelText(), {100 * s, height - 100, 100 * s, 20 * s},
                              static_cast<int>(s * static_cast<float>(fontSize)), LabelColor());
}

std::string ShowFPS::LabelText() const {
    char buffer[32];
    auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, fps_, std::chars_format::fixed, 2);
    return "fps " + std::string(buffer, ec == std::errc() ? end : buffer);
}

engine::Color ShowFPS::LabelColor() const {
    return fps_ < 30.0f ? engine::Color(1, 0, 0, 1) : engine::Color(0, 1, 0, 1);
}

}  // namespace kitbase::ZMKUtility
