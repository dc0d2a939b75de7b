// A new player's first Play from the home screen: level 1 opens with the tutorial over it, the
// finger on its first target and clicks elsewhere taken by the mask.

#include <gtest/gtest.h>

#include "engine/ui/EventSystem.h"
#include "game/puzzle/DataController.h"
#include "game/screens/board/GameBoard.h"
#include "game/screens/guide/GuideBoard.h"
#include "game/screens/guide/SpotGeometry.h"
#include "tests/game/screens/MenuFixture.h"

namespace menu_test {
namespace {

class GuideFromHomeTest : public MenuFixture {};

TEST_F(GuideFromHomeTest, TheFirstPlayOpensLevelOneUnderTheTutorial) {
    ASSERT_NE(Boot(), nullptr);
    ASSERT_TRUE(Click(Find("Center/GameBtn")));
    Run(3.0f);
    ASSERT_NE(game::GameBoard::Ins(), nullptr);
    EXPECT_EQ(game::DataController::Instance()->PlayedLevel(), 1);
    ui::GuideBoard* guide = ui::GuideBoard::Ins();
    ASSERT_NE(guide, nullptr);
    auto top = ui::ModMenu::Ins()->TopGroup();
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->items.front().instance.Get(), guide->node());  // over the board
    const auto tip = guide->PointedAt();
    ASSERT_TRUE(tip.has_value());
    const engine::Rect target = ui::spot_geometry::WorldRectOf(*guide->_targets[0].Get());
    EXPECT_TRUE(target.Contains(*tip));
    engine::Node* mask = guide->_GuideController->node();
    EXPECT_NE(engine::EventSystem::Raycast(target.Center()), mask);
    EXPECT_EQ(engine::EventSystem::Raycast({target.x - 200, target.y}), mask);
}

}  // namespace
}  // namespace menu_test
