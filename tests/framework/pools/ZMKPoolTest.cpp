/*
 * Exercises a component-based pool that parents its instances to its own node, reuses parked ones
 * and can tell them when they are spawned or despawned. The fixture puts a Pool on a fresh node
 * and records the engine's error lines, so that tests can check both what happened to an object
 * and what was reported. Misuse shows in two ways: std::invalid_argument for a null instance or an
 * unknown template, and a logged error for an instance the pool does not know or finds dead.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "framework/pools/IPoolObject.h"
#include "framework/pools/ZMKPool.h"

namespace {

using engine::CodeTemplate;
using engine::Node;
using kitbase::ZMKUtility::IPoolObject;
using kitbase::ZMKUtility::Pool;
using kitbase::ZMKUtility::PoolOf;

// Counts the pool's messages separately for each instance, since the star template adds one to
// every root it builds.
struct Told : engine::Behaviour, IPoolObject {
    int spawned = 0, despawned = 0;
    void OnPoolSpawn() override { ++spawned; }
    void OnPoolDespawn() override { ++despawned; }
};

struct StarPool : PoolOf<StarPool> {};

class ZMKPoolTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The lambda captures this, so TearDown has to remove the sink before the fixture goes
        // away. Each line is copied into a string, because a string_view does not own its text.
        sink_ = engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors_.emplace_back(line);
        });
        engine::Log::SetQuiet(true);
        pool_ = Node::Create("Pool")->AddComponent<Pool>();
    }
    void TearDown() override {
        engine::Log::RemoveSink(sink_);
        engine::Log::SetQuiet(false);
    }

    engine::EngineInstance engine_;
    CodeTemplate star_{"Star", [](Node* root) { root->AddComponent<Told>(); }};
    Pool* pool_ = nullptr;
    int sink_ = 0;
    std::vector<std::string> errors_;
};

TEST_F(ZMKPoolTest, SpawnReusesParkedInstancesUnderThePool) {
    Node* a = pool_->Spawn(star_, {3, 4});
    EXPECT_EQ(a->Parent(), pool_->node());
    EXPECT_EQ(a->WorldPosition(), (engine::Vec2{3, 4}));
    pool_->Despawn(a);
    EXPECT_FALSE(a->ActiveSelf());
    // The reused instance must take on the new position and rotation and not keep those of its
    // earlier life.
    EXPECT_EQ(pool_->Spawn(star_, {1, 1}, 90.0f), a);
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_FLOAT_EQ(a->WorldRotation(), 90.0f);
    EXPECT_EQ(a->GetComponent<Told>()->spawned, 0);  // messages are off by default
}

TEST_F(ZMKPoolTest, MessagesAndDespawnAll) {
    // Switched on before the first Spawn, so each instance should count exactly one spawn and one
    // despawn.
    pool_->_sendPoolMsg = true;
    Node* a = pool_->Spawn(star_);
    Node* b = pool_->Spawn(star_);
    pool_->DespawnAll(star_);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_FALSE(b->ActiveSelf());
    EXPECT_EQ(a->GetComponent<Told>()->spawned, 1);
    EXPECT_EQ(a->GetComponent<Told>()->despawned, 1);
    CodeTemplate other{"Other", [](Node*) {}};
    // This pool has never spawned the other template, and that is refused, not treated as an empty
    // list.
    EXPECT_THROW(pool_->DespawnAll(other), std::invalid_argument);
}

TEST_F(ZMKPoolTest, ForeignInstancesAreDestroyedWithAnErrorAndNullIsRefused) {
    Node* stranger = Node::Create("Stranger");
    engine::Ref<Node> ref(stranger);
    pool_->Despawn(stranger);
    // The foreign node's destruction is checked after a step, through a Ref that turns false once
    // the node is gone.
    engine::Engine::Step(0.016f);
    EXPECT_FALSE(ref);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("没有找到回收实例对应的列表,将会直接销毁该物体"), std::string::npos);
    EXPECT_THROW(pool_->Despawn(nullptr), std::invalid_argument);
}

TEST_F(ZMKPoolTest, AParkedInstanceDestroyedElsewhereIsSkippedWithAnError) {
    Node* a = pool_->Spawn(star_);
    pool_->Despawn(a);
    engine::DestroyImmediate(a);
    // The pool still has an entry for the dead a. One call must log it, skip it and still return a
    // live instance.
    Node* b = pool_->Spawn(star_);
    EXPECT_TRUE(b->IsAlive());
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_NE(errors_[0].find("生成物体:Star时出错"), std::string::npos);
}

TEST_F(ZMKPoolTest, CleanForgetsOrDestroys) {
    Node* a = pool_->Spawn(star_);
    engine::Ref<Node> ref(a);
    pool_->Clean(false);
    EXPECT_NE(pool_->Spawn(star_), a);  // forgotten, not reused
    // Clean(true) destroys what the pool knows at this moment. The first clean dropped a from it,
    // so a outlives the step below.
    pool_->Clean(true);
    engine::Engine::Step(0.016f);
    EXPECT_TRUE(ref);  // forgotten earlier, so not destroyed by the second clean
}

TEST_F(ZMKPoolTest, TypedPoolRegistersWhenItWakesAndClearsWhenDestroyed) {
    EXPECT_EQ(StarPool::Ins(), nullptr);
    Node* n = Node::Create("Stars");
    // Adding the component wakes it at once, so Ins() is already set on the next line.
    auto* p = n->AddComponent<StarPool>();
    EXPECT_EQ(StarPool::Ins(), p);
    Node* s = p->Spawn(star_);  // the base wake made its maps
    EXPECT_EQ(s->Parent(), n);
    // Immediate destruction clears Ins() without a step, so no stale pointer is left behind.
    engine::DestroyImmediate(n);
    EXPECT_EQ(StarPool::Ins(), nullptr);
}

}  // namespace
