/*
 * Checks that the orders the stack assigns decide what is drawn, and in which sequence, by placing
 * another canvas between two of its views.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StackFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/UISystem.h"

namespace stack_test {
namespace {

Prefab Panel(const std::string& name) {
    return std::make_shared<engine::CodeTemplate>(name, [](engine::Node* root) {
        root->AddComponent<Recorder>();
        // The list of drawn items is filtered to graphics, so a view without an image would not
        // appear in it.
        root->AddComponent<engine::Image>();
    });
}

std::vector<std::string> Drawn() {
    // Rebuilds first, so the list reflects changes made since the last frame.
    engine::UISystem::RebuildNow();
    std::vector<std::string> out;
    for (const auto& d : engine::UISystem::DrawOrder()) {
        if (d.graphic) out.push_back(d.graphic->node()->Name());
    }
    return out;
}

using UIStackDrawOrderTest = StackFixture;

// Later groups draw above, interleaving with other canvases by order, and a covered page is
// not drawn at all.
TEST_F(UIStackDrawOrderTest, ViewsDrawByTheStacksOrdersNotByTreeOrder) {
    engine::Node* hud = engine::Node::Create("Hud");
    auto* hudCanvas = hud->AddComponent<engine::Canvas>();
    hudCanvas->sortingLayer = 2;
    // On the same layer, 110 falls between Bg at 100 and Dialog at 120. Board, alone on its page,
    // gets 100 and stays below Hud.
    hudCanvas->sortingOrder = 110;
    hud->AddComponent<engine::Image>();

    stack->Overlay({Panel("Bg"), Panel("Dialog")});
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"Bg", "Hud", "Dialog"}));
    stack->Cover({Panel("Board")});
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"Board", "Hud"}));
    stack->Back(true);
    engine::Engine::Step(0.0f);
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"Bg", "Hud", "Dialog"}));
}

}  // namespace
}  // namespace stack_test
