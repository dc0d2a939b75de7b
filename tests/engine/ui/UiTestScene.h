#pragma once
// A fresh engine with the packaged assets, the picture and font loaders, the default window
// (canvas 1080x1920) and the recording renderer installed; helpers to build UI nodes.

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/RenderLoaders.h"
#include "engine/render/headless/HeadlessRenderer.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"

namespace ui_test {

class UiScene : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        engine::Engine::Reset();
        engine::Assets::SetRoot(TILESTACK_SOURCE_DIR "/assets");
        engine::Resources::ResetLoaders();
        engine::RegisterRenderLoaders();
        engine::Screen::Reset();
        engine::Text::ResetLanguageFonts();
        engine::UISystem::Install(&renderer);
    }
    void TearDown() override {
        engine::UISystem::Install(nullptr);
        engine::Engine::Shutdown();
        engine::Resources::ResetLoaders();
        engine::Assets::SetRoot({});
    }

    // A node of the given size whose centre is at `position` from the parent's (or the
    // canvas's) bottom-left corner.
    static engine::Node* Box(const std::string& name, engine::Vec2 position, engine::Vec2 size,
                             engine::Node* parent = nullptr) {
        engine::Node* n = engine::Node::Create(name, parent);
        n->anchorMin = n->anchorMax = {0.0f, 0.0f};
        n->anchoredPosition = position;
        n->sizeDelta = size;
        return n;
    }

    void Frame() { engine::Engine::Step(1.0f / 60.0f); }

    engine::HeadlessRenderer renderer;
};

}  // namespace ui_test
