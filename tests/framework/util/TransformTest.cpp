#include "framework/util/TransformExtensionMethods.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"

namespace kitbase {
namespace {

using T = TransformExtensionMethods;

class TransformTest : public ::testing::Test {
  protected:
    engine::EngineInstance engine;
};

TEST_F(TransformTest, AxisSettersKeepTheOtherAxes) {
    engine::Node* parent = engine::Node::Create("Parent");
    parent->SetWorldPosition({100, 100});
    parent->localRotation = 30;
    engine::Node* node = engine::Node::Create("Node", parent);
    node->SetWorldPosition({10, 20});
    T::SetPositionX(node, 50);
    EXPECT_NEAR(node->WorldPosition().x, 50, 1e-3);
    EXPECT_NEAR(node->WorldPosition().y, 20, 1e-3);
    T::SetLocalPositionY(node, 7);
    EXPECT_NEAR(node->LocalPosition().y, 7, 1e-3);
    T::SetEulerAngleZ(node, 45);
    EXPECT_NEAR(node->WorldRotation(), 45, 1e-3);
    EXPECT_NEAR(node->localRotation, 15, 1e-3);
    T::SetLocalScaleZ(node, 3);
    T::SetLocalScaleX(node, 2);
    EXPECT_EQ(node->localScale, engine::Vec3(2, 1, 3));
    T::SetUniformLocalScale(node, 4);
    EXPECT_EQ(node->localScale, engine::Vec3(4, 4, 4));
    T::ResetLocal(node);
    EXPECT_EQ(node->LocalPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(node->localRotation, 0);
    EXPECT_EQ(node->localScale, engine::Vec3(1, 1, 1));
}

TEST_F(TransformTest, FindOrCreateAndSearches) {
    engine::Node* root = engine::Node::Create("Root");
    engine::Node* a = engine::Node::Create("Panel", root);
    engine::Node* hidden = engine::Node::Create("Hidden", root);
    engine::Node* inHidden = engine::Node::Create("Button", hidden);
    engine::Node* deep = engine::Node::Create("OkButton", a);
    hidden->SetActive(false);

    EXPECT_EQ(T::FindOrCreate(root, "Panel"), a);
    engine::Node* made = T::FindOrCreate(root, "New/Name");  // a name, not a path
    EXPECT_EQ(made->Parent(), root);
    EXPECT_EQ(made->Name(), "New/Name");
    EXPECT_EQ(T::FindOrCreate(root, "New/Name"), made);

    EXPECT_EQ(T::FindInAllChild(root, "Root"), root);  // itself first
    EXPECT_EQ(T::FindInAllChild(root, "OkButton"), deep);
    EXPECT_EQ(T::FindInAllChild(root, "Button"), nullptr);  // only in an inactive subtree
    EXPECT_EQ(T::FindInAllChildFuzzy(root, "Button"), deep);
    EXPECT_EQ(T::FindInAllChild(hidden, "Button"), nullptr);
    (void)inHidden;

    T::DestroyAllChildren(root);
    engine::Engine::Step(0.016f);
    EXPECT_EQ(root->ChildCount(), 0);
}

TEST_F(TransformTest, CounteractScaleAndScreenPositions) {
    engine::Node* a = engine::Node::Create("A");
    a->localScale = {2, 4, 0};
    engine::Node* b = engine::Node::Create("B", a);
    b->localScale = {0.5f, 5, 1};
    engine::Node* c = engine::Node::Create("C", b);
    EXPECT_EQ(T::CounteractLocalScale(c), engine::Vec3(1, 0.05f, 1));
    EXPECT_NEAR(c->WorldScale().y, 1, 1e-6);

    engine::Engine::SetScreenSize({1000, 2000});
    engine::Node* n = engine::Node::Create("N");
    n->SetWorldPosition({250, 500});
    EXPECT_EQ(T::ScreenPos(n), engine::Vec2(250, 500));
    EXPECT_EQ(T::ScreenPosRate(n), engine::Vec2(0.25f, 0.25f));
}

}  // namespace
}  // namespace kitbase
