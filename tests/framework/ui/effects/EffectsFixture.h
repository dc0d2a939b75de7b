#pragma once
// An engine with quiet logs that keeps every line written, and helpers to step frames.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"

namespace effects_test {

struct LogLine {
    engine::LogLevel level;
    std::string text;
};

class EffectsFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        sink_ = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
            lines.push_back({level, std::string(line)});
        });
    }
    void TearDown() override {
        engine::Log::RemoveSink(sink_);
        engine::Log::SetVerbose(false);
        engine::Time::SetTimeScale(1.0f);
    }

    static void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i) engine::Engine::Step(dt);
    }
    // Lines containing `text` at `level`.
    int Count(engine::LogLevel level, const std::string& text) const {
        int n = 0;
        for (const LogLine& l : lines) n += l.level == level && l.text.find(text) != std::string::npos;
        return n;
    }
    int CountAt(engine::LogLevel level) const {
        int n = 0;
        for (const LogLine& l : lines) n += l.level == level;
        return n;
    }

    // A node whose local position is its anchored position (anchors and pivot at the parent's
    // bottom-left corner).
    static engine::Node* CornerNode(const std::string& name, engine::Node* parent = nullptr) {
        engine::Node* n = engine::Node::Create(name, parent);
        n->anchorMin = n->anchorMax = {0.0f, 0.0f};
        return n;
    }

    engine::EngineInstance engine_;
    std::vector<LogLine> lines;
    int sink_ = 0;
};

}  // namespace effects_test
