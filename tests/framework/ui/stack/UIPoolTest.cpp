/*
 * Drives the stack's pool directly through Spawn, Despawn and Clean, without opening a page. The
 * flag given to Despawn decides whether an instance is kept idle for its template or destroyed,
 * and comparing node pointers tells reuse from a new build.
 */
#include <gtest/gtest.h>

#include "StackFixture.h"

namespace stack_test {
namespace {

using PoolTest = StackFixture;

TEST_F(PoolTest, DespawnKeptInstanceIsReusedActiveAndTold) {
    engine::Node* first = stack->Spawn(views["A"]);
    stack->Despawn(first, false);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(first->Parent(), root);
    engine::Node* again = stack->Spawn(views["A"]);
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->ActiveSelf());
    // OnUISpawned runs on reuse as well, so a view can be told "spawned" many times in its life.
    EXPECT_EQ(Events(), (std::vector<std::string>{"A:spawned", "A:despawn", "A:spawned"}));
}

TEST_F(PoolTest, IdleInstancesAreReusedOldestFirst) {
    engine::Node* a = stack->Spawn(views["A"]);
    engine::Node* b = stack->Spawn(views["A"]);
    // The second instance is returned first and so is handed out first: the order of Despawn
    // counts, not that of Spawn.
    stack->Despawn(b, false);
    stack->Despawn(a, false);
    EXPECT_EQ(stack->Spawn(views["A"]), b);
    EXPECT_EQ(stack->Spawn(views["A"]), a);
}

TEST_F(PoolTest, DestroyedOnDespawnIsNotReused) {
    engine::Node* first = stack->Spawn(views["A"]);
    engine::Ref<engine::Node> ref(first);
    stack->Despawn(first, true);
    // Destruction is only marked here and takes effect in the next step, so the node can still be
    // read.
    EXPECT_TRUE(first->IsDestroying());
    EXPECT_EQ(stack->IdleCount(views["A"]), 0);
    engine::Engine::Step(0.0f);
    EXPECT_FALSE(ref);
    EXPECT_NE(stack->Spawn(views["A"]), nullptr);
    EXPECT_EQ(stack->IdleCount(views["A"]), 0);
}

TEST_F(PoolTest, AnIdleInstanceDestroyedElsewhereIsSkippedWithAnError) {
    engine::Node* a = stack->Spawn(views["A"]);
    engine::Node* b = stack->Spawn(views["A"]);
    stack->Despawn(a, false);
    stack->Despawn(b, false);
    // This is the instance the pool would hand out next. It is dropped with one error and the
    // following one is used.
    engine::DestroyImmediate(a);
    EXPECT_EQ(stack->Spawn(views["A"]), b);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("A"), std::string::npos);
}

TEST_F(PoolTest, DespawningTwiceOrAfterCleanIsIgnored) {
    engine::Node* a = stack->Spawn(views["A"]);
    engine::Node* b = stack->Spawn(views["B"]);
    stack->Despawn(a, false);
    stack->Despawn(a, false);
    // Counting the node twice would let two callers receive the same instance.
    EXPECT_EQ(stack->IdleCount(views["A"]), 1);
    // Clean(false) makes the stack forget its instances without destroying them, so the later
    // Despawn of b has no effect.
    stack->Clean(false);
    Events().clear();
    stack->Despawn(b, true);
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(b->ActiveSelf());
    EXPECT_FALSE(b->IsDestroying());
    stack->Despawn(nullptr, true);
}

TEST_F(PoolTest, CleanWithDestroyRemovesEveryInstanceSilently) {
    engine::Ref<engine::Node> a(stack->Spawn(views["A"]));
    engine::Ref<engine::Node> b(stack->Spawn(views["A"]));
    stack->Despawn(b.Get(), false);
    Events().clear();
    // One instance is in use and one idle; both are destroyed, and neither is told.
    stack->Clean(true);
    engine::Engine::Step(0.0f);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_TRUE(Events().empty());
}

}  // namespace
}  // namespace stack_test
