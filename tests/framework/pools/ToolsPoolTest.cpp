/*
 * Drives the static pool behind Tools through Instantiate, Destroy and ClearPool, with a template
 * whose build callback counts how many objects are really made. Tests tell reuse from creation by
 * comparing node pointers and that count. The pool is static state shared by the tests, so the
 * fixture clears it before and after each one. Where destruction matters, a test steps the engine
 * once before it looks at a Ref.
 */
#include <gtest/gtest.h>

#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "framework/util/Tools.h"

namespace {

using engine::CodeTemplate;
using engine::Node;
using kitbase::Tools;

struct Piece : engine::Behaviour {};

class ToolsPoolTest : public ::testing::Test {
  protected:
    void SetUp() override { Tools::ClearPool(); }
    void TearDown() override { Tools::ClearPool(); }

    engine::EngineInstance engine_;
    int built_ = 0;
    // The callback runs only when an object is built, so built_ stays put when a parked one is
    // reused. It captures this, so the template must not be used after the fixture is gone.
    CodeTemplate tile_{"Tile", [this](Node* root) {
                           ++built_;
                           root->AddComponent<Piece>();
                       }};
};

TEST_F(ToolsPoolTest, ParkedInstancesComeBackLastInFirstOut) {
    Node* a = Tools::Instantiate<Node>(tile_, {10, 20}, 0.0f);
    Node* b = Tools::Instantiate<Node>(tile_, {30, 40}, 0.0f);
    EXPECT_NE(a, b);
    EXPECT_EQ(built_, 2);  // nothing parked yet: both are new
    EXPECT_EQ(a->Name(), "Tile");
    EXPECT_EQ(b->Name(), "Tile");
    EXPECT_EQ(a->WorldPosition(), (engine::Vec2{10, 20}));

    Tools::Destroy(a);
    Tools::Destroy(b);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_FALSE(b->ActiveSelf());

    // Asking for a component type returns that component on the reused node, hence the check
    // through node().
    Piece* again = Tools::Instantiate<Piece>(tile_, {5, 5}, 0.0f);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->node(), b);  // the one parked last
    EXPECT_TRUE(b->ActiveSelf());
    EXPECT_EQ(b->WorldPosition(), (engine::Vec2{5, 5}));
    // b was taken first, so this call gets a, the reverse of the parking order, and nothing new is
    // built.
    EXPECT_EQ(Tools::Instantiate<Node>(tile_, {}, 0.0f), a);
    EXPECT_EQ(built_, 2);
}

TEST_F(ToolsPoolTest, FirstInstantiateAlwaysCreatesAndParkingKeepsParentAndPlace) {
    Node* board = Node::Create("Board");
    Node* a = Tools::Instantiate<Node>(tile_, {0, 0}, 0.0f);
    a->SetParent(board, false);
    a->anchoredPosition = {7, 8};
    Tools::Destroy(a);
    EXPECT_EQ(a->Parent(), board);
    EXPECT_EQ(a->anchoredPosition, (engine::Vec2{7, 8}));
    Tools::Destroy(a);  // parking twice keeps one entry
    // With one entry the first call takes a and the second has to build. A duplicate entry would
    // hand the same node to two callers.
    EXPECT_EQ(Tools::Instantiate<Node>(tile_, {}, 0.0f), a);
    EXPECT_NE(Tools::Instantiate<Node>(tile_, {}, 0.0f), a);
}

TEST_F(ToolsPoolTest, UnpooledNamesAreDestroyedAndNothingHappensWithoutAMap) {
    Node* loose = Node::Create("Loose");
    engine::Ref<Node> looseRef(loose);
    Tools::Destroy(loose);  // no map yet: left alone
    // The step lets a deferred destroy take effect, so a Ref that still holds shows that none was
    // asked for.
    engine::Engine::Step(0.016f);
    EXPECT_TRUE(looseRef);

    Tools::Instantiate<Node>(tile_, {}, 0.0f);  // makes the map
    Tools::Destroy(loose);                      // a name without a list
    engine::Engine::Step(0.016f);
    EXPECT_FALSE(looseRef);
}

TEST_F(ToolsPoolTest, ClearPoolForgetsParkedObjectsWithoutDestroyingThem) {
    Node* a = Tools::Instantiate<Node>(tile_, {}, 0.0f);
    Tools::Destroy(a);
    Tools::ClearPool();
    EXPECT_EQ(Tools::pools, nullptr);
    engine::Ref<Node> parked(a);
    Node* fresh = Tools::Instantiate<Node>(tile_, {}, 0.0f);
    EXPECT_NE(fresh, a);
    EXPECT_EQ(built_, 2);
    engine::Engine::Step(0.016f);
    EXPECT_TRUE(parked);
    EXPECT_FALSE(a->ActiveSelf());
}

TEST_F(ToolsPoolTest, AParkedObjectDestroyedWithItsBoardIsNeverReused) {
    Node* board = Node::Create("Board");
    Node* a = Tools::Instantiate<Node>(tile_, {}, 0.0f);
    a->SetParent(board, false);
    Tools::Destroy(a);
    // This takes the child a down with the board while the pool still has an entry for it. The
    // next Instantiate must pass over that dead entry and build, which brings built_ to 2.
    engine::DestroyImmediate(board);
    Node* next = Tools::Instantiate<Node>(tile_, {}, 0.0f);
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->IsAlive());
    EXPECT_EQ(built_, 2);
}

}  // namespace
