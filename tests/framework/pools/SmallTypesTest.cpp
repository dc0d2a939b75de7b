/*
 * Tests small helpers: a singleton that follows its component's life, a triplet usable as a map
 * key, a pair, a callback-driven loop and a get-or-add for components. Tests that create nodes set
 * up an EngineInstance first.
 */
#include <gtest/gtest.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "framework/util/AsyncExt.h"
#include "framework/util/GetOrAddComponent.h"
#include "framework/util/Pair.h"
#include "framework/util/Singleton.h"
#include "framework/util/Triplet.h"

namespace {

using engine::Node;
using kitbase::AsyncExt;

// Passing its own type gives Board an instance slot of its own, filled when the component is added
// to a node.
struct Board : kitbase::Singleton<Board> {};
struct Marker : engine::Behaviour {};

TEST(SingletonTest, NoLazyCreationLaterWakeReplacesAndOnlyTheRegisteredOneClears) {
    engine::EngineInstance engine;
    EXPECT_EQ(Board::Ins(), nullptr);
    Node* first = Node::Create("First");
    auto* a = first->AddComponent<Board>();
    EXPECT_EQ(Board::Ins(), a);
    Node* second = Node::Create("Second");
    auto* b = second->AddComponent<Board>();
    EXPECT_EQ(Board::Ins(), b);
    // Clearing the slot here without checking who holds it would lose `b`, which is still alive.
    engine::DestroyImmediate(first);  // the replaced one leaves its successor registered
    EXPECT_EQ(Board::Ins(), b);
    engine::DestroyImmediate(second);
    EXPECT_EQ(Board::Ins(), nullptr);
}

TEST(TripletTest, EqualTripletsFindTheSameEntry) {
    using Key = kitbase::Triplet<int, int, int>;
    // The default map needs both a std::hash and == for the triplet. The order of the values
    // counts, so (3, 2, 1) is another key.
    std::unordered_map<Key, std::string> cells;
    cells[Key(1, 2, 3)] = "tile";
    EXPECT_EQ(cells.count(Key(1, 2, 3)), 1u);
    EXPECT_EQ(cells.count(Key(3, 2, 1)), 0u);
    EXPECT_TRUE(Key(1, 2, 3) == Key(1, 2, 3));
    EXPECT_TRUE(Key(1, 2, 3) != Key(1, 2, 4));
}

TEST(PairTest, HoldsTwoMutableValues) {
    kitbase::Pair<std::string, int> p("p00", 6);
    p.right -= 1;
    EXPECT_EQ(p.left, "p00");
    EXPECT_EQ(p.right, 5);
}

TEST(AsyncExtTest, EmptySequenceCallsTheFinalCallbackAtOnce) {
    int done = 0;
    // The step fails the test if it is ever called.
    AsyncExt::ForEachAsync<int>(
        {}, [](const int&, AsyncExt::Continue) { FAIL(); }, [&] { ++done; });
    EXPECT_EQ(done, 1);
}

TEST(AsyncExtTest, StepsRunOneAfterAnotherAndWaitForTheirContinuation) {
    std::vector<int> order;
    AsyncExt::Continue pending;
    int done = 0;
    AsyncExt::ForEachAsync<int>(
        {1, 2, 3},
        [&](const int& item, AsyncExt::Continue next) {
            order.push_back(item);
            if (item == 2) {
                // The copy outlives this step, so the loop must keep its items and callbacks alive
                // until it is called.
                pending = next;  // continues later
            } else {
                next();
            }
        },
        [&] { ++done; });
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(done, 0);
    // Runs step 3 and the final callback before it returns.
    pending();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(done, 1);
    pending();  // a second call starts nothing
    EXPECT_EQ(done, 1);
}

TEST(AsyncExtTest, AStepThatNeverContinuesStopsTheLoop) {
    int steps = 0, done = 0;
    AsyncExt::ForEachAsync<int>(
        {1, 2}, [&](const int&, AsyncExt::Continue) { ++steps; }, [&] { ++done; });
    // Only the continuation starts the next step, so item 2 is never reached.
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(done, 0);
}

TEST(GetOrAddComponentTest, AddsOnlyWhenMissing) {
    engine::EngineInstance engine;
    Node* n = Node::Create("View");
    Marker* added = kitbase::GetOrAddComponent<Marker>(n);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(kitbase::GetOrAddComponent<Marker>(n), added);
    // The second call found the first marker and added no other.
    EXPECT_EQ(n->ComponentCount(), 1);
}

}  // namespace
