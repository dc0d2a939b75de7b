/*
 * Update counts a frame, closes the sampling window when it is long enough, and then lays the
 * label out afresh, so a new screen or font size shows on the next frame. The label is made on
 * demand by PlaceLabel. Being a root node, it does not go with this component's node, so OnDestroy
 * removes it.
 */
#include "framework/util/components/ShowFPS.h"

#include <charconv>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"

namespace kitbase::ZMKUtility {

void ShowFPS::Start() {
    lastInterval_ = engine::Time::RealtimeSinceStartup();
    frames_ = 0;
}

void ShowFPS::Update() {
    ++frames_;
    const double now = engine::Time::RealtimeSinceStartup();
    // With an interval of 0.1 and frames of 16 ms, the window closes at the 7th frame: 7 / 0.112 =
    // 62.5. The strict comparison keeps the divisor above zero even for an interval of 0.
    if (now > lastInterval_ + updateInterval) {
        fps_ = static_cast<float>(frames_ / (now - lastInterval_));
        frames_ = 0;
        lastInterval_ = now;
    }
    PlaceLabel();
}

void ShowFPS::OnDestroy() {
    if (engine::Text* label = label_.Get()) engine::Destroy(label->node());
}

// The label's rect, in screen units from the top-left with y down: at (100 s, height - 100),
// 100 s x 20 s, where s is the screen height over 640.
void ShowFPS::PlaceLabel() {
    if (!label_) {
        // A scene load may have destroyed it: made again.
        engine::Node* n = engine::Node::Create("ShowFPS Label");
        auto* canvas = n->AddComponent<engine::Canvas>();
        canvas->overrideSorting = true;
        canvas->sortingOrder = kLabelOrder;
        label_ = engine::Ref(n->AddComponent<engine::Text>());
        label_->raycastTarget = false;
    }
    engine::Text* label = label_.Get();
    const float height = engine::Engine::ScreenSize().y;
    const float s = height / 640.0f;
    const engine::Rect rect{100 * s, height - 100, 100 * s, 20 * s};
    engine::Node* n = label->node();
    n->anchorMin = n->anchorMax = {0.0f, 0.0f};
    n->pivot = {0.5f, 0.5f};
    n->sizeDelta = {rect.width, rect.height};
    // Turns the top-left, y-down rect into a centre measured up from the bottom-left anchor. At
    // height 1280, s is 2, the rect is (200, 1180, 200, 40) and the centre lands at (300, 80).
    n->anchoredPosition = {rect.x + rect.width / 2, height - rect.y - rect.height / 2};
    label->fontSize = static_cast<int>(s * static_cast<float>(fontSize));
    label->color = LabelColor();
    label->SetText(LabelText());
}

std::string ShowFPS::LabelText() const {
    char buffer[32];
    auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, fps_, std::chars_format::fixed, 2);
    // to_chars writes no terminator, so the end pointer bounds the text; if it fails, only "fps "
    // remains.
    return "fps " + std::string(buffer, ec == std::errc() ? end : buffer);
}

engine::Color ShowFPS::LabelColor() const {
    return fps_ < 30.0f ? engine::Color(1, 0, 0, 1) : engine::Color(0, 1, 0, 1);
}

}  // namespace kitbase::ZMKUtility
