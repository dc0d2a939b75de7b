// Callbacks that add, remove or move nodes while the engine walks the tree.
// Run under ASan: a use-after-free here is the failure these tests exist to catch.

#include <gtest/gtest.h>

#include <algorithm>

#include "Recorder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"

using engine::Node;
using engine::Ref;
using enginetest::Log;
using enginetest::Recorder;

namespace {

// Each test hangs Recorders on a small tree, gives one of them an action that changes the tree
// from inside a hook, sets that hook off with Step, SetActive or DestroyImmediate, and then reads
// the shared log. Counting exact "tag.Hook" entries shows hooks that were skipped or repeated, and
// filtering the log down to updates shows their order. A Ref turns false once its object is
// destroyed, so it can report a death where a raw pointer would dangle.
int Count(const Log& log, const std::string& entry) {
    return static_cast<int>(std::count(log.begin(), log.end(), entry));
}

class TreeSafetyTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Log::SetQuiet(true); }
    Log log_;  // outlives the engine, whose shutdown still logs OnDestroy
    engine::EngineInstance engine_;
};

TEST_F(TreeSafetyTest, OnDisableDestroysASiblingBeingWalked) {
    Node* parent = Node::Create("P");
    auto* first = Node::Create("A", parent)->AddComponent<Recorder>("a", log_);
    Node* second = Node::Create("B", parent);
    second->AddComponent<Recorder>("b", log_);
    Ref<Node> secondRef(second);
    // Deactivating P reaches A first, whose OnDisable destroys B before B's turn. B's single
    // OnDisable must therefore come from its destruction, and the walk must not give it a second.
    first->onDisable = [secondRef](Recorder&) { engine::DestroyImmediate(secondRef.Get()); };

    parent->SetActive(false);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(Count(log_, "b.OnDisable"), 1);
    EXPECT_EQ(Count(log_, "b.OnDestroy"), 1);
    EXPECT_EQ(parent->ChildCount(), 1);
}

TEST_F(TreeSafetyTest, UpdateDestroysItsOwnNodeAndKeepsRunning) {
    auto* r = Node::Create("A")->AddComponent<Recorder>("a", log_);
    r->onUpdate = [](Recorder& self) {
        engine::DestroyImmediate(self.node());
        self.extra = "still valid memory until the walk ends";  // ASan would flag a free
    };
    engine::Engine::Step(0.1f);
    // The node is destroyed while its own Update is on the stack, so the hook still runs once and
    // the root list ends up empty.
    EXPECT_EQ(Count(log_, "a.OnDestroy"), 1);
    EXPECT_TRUE(engine::SceneManager::GetRootNodes().empty());
}

TEST_F(TreeSafetyTest, UpdateReparentsNodesWithoutSkipsOrRepeats) {
    Node* a = Node::Create("A");
    Node* b = Node::Create("B");
    Node* c = Node::Create("C");
    auto* ra = a->AddComponent<Recorder>("a", log_);
    b->AddComponent<Recorder>("b", log_);
    c->AddComponent<Recorder>("c", log_);
    engine::Engine::Step(0.1f);
    log_.clear();
    // Moves C in front of A's subtree walk and B under C, during the Update walk.
    ra->onUpdate = [b, c, a](Recorder& self) {
        // Makes the action run once. Recorder calls a copy of it, so clearing the member here does
        // not destroy the running lambda.
        self.onUpdate = nullptr;
        // The roots A, B, C become the chain A, C, B while A is being updated. A walk that
        // followed the live links could meet B and C twice or miss them, yet each must be updated
        // exactly once.
        c->SetParent(a);
        b->SetParent(c);
    };
    engine::Engine::Step(0.1f);
    EXPECT_EQ(Count(log_, "a.Update"), 1);
    EXPECT_EQ(Count(log_, "b.Update"), 1);
    EXPECT_EQ(Count(log_, "c.Update"), 1);
    EXPECT_EQ(b->Parent(), c);
}

TEST_F(TreeSafetyTest, OnDestroyDestroyingTheParentRunsEachHookOnce) {
    Node* parent = Node::Create("P");
    parent->AddComponent<Recorder>("p", log_);
    auto* child = Node::Create("C", parent)->AddComponent<Recorder>("c", log_);
    Ref<Node> parentRef(parent);
    // The parent's destruction covers the child that is already being destroyed, so the child's
    // hooks must not start again.
    child->onDestroy = [parentRef](Recorder&) { engine::DestroyImmediate(parentRef.Get()); };

    engine::DestroyImmediate(child->node());
    EXPECT_FALSE(parentRef);
    EXPECT_EQ(Count(log_, "c.OnDestroy"), 1);
    EXPECT_EQ(Count(log_, "p.OnDisable"), 1);
    EXPECT_EQ(Count(log_, "p.OnDestroy"), 1);
}

TEST_F(TreeSafetyTest, NodesMadeDuringAWalkJoinTheNextFrame) {
    auto* r = Node::Create("A")->AddComponent<Recorder>("a", log_);
    r->onUpdate = [this](Recorder& self) {
        self.onUpdate = nullptr;
        Node::Create("New")->AddComponent<Recorder>("n", log_);
    };
    engine::Engine::Step(0.1f);
    // Awake comes in the frame that made the node; Start and Update wait for the next Step.
    EXPECT_EQ(Count(log_, "n.Awake"), 1);
    EXPECT_EQ(Count(log_, "n.Update"), 0);
    engine::Engine::Step(0.1f);
    EXPECT_EQ(Count(log_, "n.Start"), 1);
    EXPECT_EQ(Count(log_, "n.Update"), 1);
}

TEST_F(TreeSafetyTest, MovingANodeOutOfADestroyedTreeIsRefused) {
    Node* doomed = Node::Create("Doomed");
    Node* child = Node::Create("Child", doomed);
    Node* outside = Node::Create("Outside");
    Ref<Node> childRef(child);
    auto* r = doomed->AddComponent<Recorder>("d", log_);
    // Runs while the whole tree is going down. Were the move accepted, the child would leave its
    // dying parent and end up under Outside.
    r->onDestroy = [child, outside](Recorder&) { child->SetParent(outside); };

    engine::DestroyImmediate(doomed);
    EXPECT_FALSE(childRef);  // it went with its parent
    EXPECT_EQ(outside->ChildCount(), 0);
}

TEST_F(TreeSafetyTest, DestroyAllRootsFromOneUpdate) {
    std::vector<Ref<Node>> roots;
    for (int i = 0; i < 5; ++i) {
        Node* n = Node::Create("R" + std::to_string(i));
        n->AddComponent<Recorder>("r" + std::to_string(i), log_);
        roots.emplace_back(n);
    }
    // R2 acts after R0 and R1 have had their Update and before R3 and R4 have. It also destroys
    // itself halfway through the loop, which must still go on to the last two.
    roots[2]->GetComponent<Recorder>()->onUpdate = [&roots](Recorder&) {
        for (auto& r : roots) engine::DestroyImmediate(r.Get());
    };
    engine::Engine::Step(0.1f);
    EXPECT_EQ(Count(log_, "r0.Update"), 1);
    EXPECT_EQ(Count(log_, "r3.Update"), 0);  // destroyed before its turn
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Count(log_, "r" + std::to_string(i) + ".OnDestroy"), 1);
}

}  // namespace

namespace {

// Only a LateUpdate: it must still get that hook though it has no Update.
class LateOnly : public engine::Behaviour {
  public:
    explicit LateOnly(Log& log) : log_(log) {}

  protected:
    void LateUpdate() override { log_.push_back("late.LateUpdate"); }

  private:
    Log& log_;
};

// The dot in ".Update" matters: "a.LateUpdate" also ends in "Update" but must not be kept.
Log UpdatesOf(const Log& log) {
    Log out;
    for (const auto& e : log)
        if (e.ends_with(".Update")) out.push_back(e);
    return out;
}

TEST_F(TreeSafetyTest, KeptUpdateListsFollowComponentsThatComeGoAndMove) {
    Node* a = Node::Create("A");
    Node* b = Node::Create("B");
    Node* c = Node::Create("C");
    auto* ra = a->AddComponent<Recorder>("a", log_);
    b->AddComponent<Recorder>("b", log_);
    auto* rc = c->AddComponent<Recorder>("c", log_);
    c->AddComponent<LateOnly>(log_);
    for (int i = 0; i < 3; ++i) engine::Engine::Step(0.1f);
    log_.clear();
    engine::Engine::Step(0.1f);
    EXPECT_EQ(UpdatesOf(log_), (Log{"a.Update", "b.Update", "c.Update"}));
    EXPECT_EQ(Count(log_, "late.LateUpdate"), 1);

    // Mid-walk: A removes C's recorder at once and gives B a second one.
    Ref<Recorder> cRef(rc);
    ra->onUpdate = [this, b, cRef](Recorder& self) {
        self.onUpdate = nullptr;
        engine::DestroyImmediate(cRef.Get());
        b->AddComponent<Recorder>("b2", log_);
    };
    log_.clear();
    engine::Engine::Step(0.1f);
    // C's recorder is gone before its turn, and b2 waits for the next frame although B's turn
    // comes after A's.
    EXPECT_EQ(UpdatesOf(log_), (Log{"a.Update", "b.Update"}));
    log_.clear();
    engine::Engine::Step(0.1f);
    EXPECT_EQ(UpdatesOf(log_), (Log{"a.Update", "b.Update", "b2.Update"}));

    // A new order of siblings is the new order of updates.
    c->SetSiblingIndex(0);
    // The first move turns A, B, C into C, A, B, and this one makes it B, C, A. C has no Recorder
    // left, so the updates read b, b2, a.
    b->SetSiblingIndex(0);
    log_.clear();
    engine::Engine::Step(0.1f);
    EXPECT_EQ(UpdatesOf(log_), (Log{"b.Update", "b2.Update", "a.Update"}));
    EXPECT_EQ(Count(log_, "late.LateUpdate"), 1);

    // Disabled and deactivated behaviours stay in the list but are skipped.
    b->SetActive(false);
    log_.clear();
    engine::Engine::Step(0.1f);
    EXPECT_EQ(UpdatesOf(log_), (Log{"a.Update"}));
    // Switching B on again restores its old place ahead of A, not one at the end.
    b->SetActive(true);
    log_.clear();
    engine::Engine::Step(0.1f);
    EXPECT_EQ(UpdatesOf(log_), (Log{"b.Update", "b2.Update", "a.Update"}));
}

TEST_F(TreeSafetyTest, ALateUpdateThatDestroysTheNextNodeAndAddsOneIsSafe) {
    Node* a = Node::Create("A");
    Node* b = Node::Create("B");
    auto* ra = a->AddComponent<Recorder>("a", log_);
    b->AddComponent<Recorder>("b", log_);
    engine::Engine::Step(0.1f);
    Ref<Node> bRef(b);
    // The same removal and addition as in the Update walk, now during LateUpdate: B must lose its
    // turn, and N must not get one until the next frame.
    ra->onLateUpdate = [this, bRef](Recorder& self) {
        self.onLateUpdate = nullptr;
        engine::DestroyImmediate(bRef.Get());
        Node::Create("N")->AddComponent<Recorder>("n", log_);
    };
    log_.clear();
    engine::Engine::Step(0.1f);
    EXPECT_EQ(Count(log_, "b.LateUpdate"), 0);
    EXPECT_EQ(Count(log_, "n.LateUpdate"), 0);
    log_.clear();
    engine::Engine::Step(0.1f);
    // N now takes part in Update as well, and nothing of B is left.
    EXPECT_EQ(UpdatesOf(log_), (Log{"a.Update", "n.Update"}));
}

}  // namespace
