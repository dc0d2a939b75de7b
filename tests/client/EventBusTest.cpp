// The event bus: ids, handles, snapshots during a trigger, failing listeners, no client.

#include "client/EventManager.h"
#include "client/EventModule.h"
#include "tests/client/ClientFixture.h"

namespace gameclient::testing {
namespace {

using Args = ClientEvent::Args;

using EventBusTest = ClientFixture;

// The ids come from construction, so the first declared event gets 1 and the tenth gets 10. Moving
// an event in the declaration changes its number and fails here. An event built afterwards is only
// required to exceed 10, which leaves room for others built in the same process.
TEST_F(EventBusTest, GameEventsAreNumberedInDeclarationOrder) {
    const ClientEvent* events[] = {&EventManager::SkinChange,
                                   &EventManager::SceneChange,
                                   &EventManager::AddCell,
                                   &EventManager::AddPigMoney,
                                   &EventManager::ResetPigMoney,
                                   &EventManager::Revive,
                                   &EventManager::CanSpin,
                                   &EventManager::SquareClick,
                                   &EventManager::RefreshSkinOrTheme,
                                   &EventManager::MainBoardShow};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(events[i]->ID, i + 1);
    const ClientEvent later;
    EXPECT_GT(later.ID, 10);
}

TEST_F(EventBusTest, ListenersRunInOrderWithTheArguments) {
    StartClient();
    std::vector<std::string> seen;
    // Turns one call into text such as "9:skin4". any_cast needs the exact stored type, so the
    // trigger must pass a bool first and an int second; another type would throw inside the
    // listener.
    auto listener = [&](const ClientEvent& e, const Args& args) {
        seen.push_back(std::to_string(e.ID) + ":" +
                       (std::any_cast<bool>(args.at(0)) ? "skin" : "theme") +
                       std::to_string(std::any_cast<int>(args.at(1))));
    };
    const int a = EventManager::RefreshSkinOrTheme.Register(listener);
    EventManager::RefreshSkinOrTheme.Register(listener);  // twice: two handles, two calls
    EventManager::RefreshSkinOrTheme.Trigger({true, 4});
    EXPECT_EQ(seen, (std::vector<std::string>{"9:skin4", "9:skin4"}));
    seen.clear();
    // Remove goes by the handle Register returned and not by the function, so the second,
    // identical registration still runs.
    EventManager::RefreshSkinOrTheme.Remove(a);  // one Remove takes one of the two
    EventManager::RefreshSkinOrTheme.Trigger({false, 2});
    EXPECT_EQ(seen, (std::vector<std::string>{"9:theme2"}));
}

TEST_F(EventBusTest, NoClientMeansNothingHappens) {
    int calls = 0;
    // Without a client there is no bus to hold the listener, and Register answers 0 in place of a
    // handle.
    EXPECT_EQ(EventManager::Revive.Register([&](const ClientEvent&, const Args&) { ++calls; }), 0);
    EventManager::Revive.Trigger();
    EventManager::Revive.RemoveAll();
    Client* client = StartClient();
    // This registration does reach a live bus, so the final count of 0 shows that the listener
    // went away with its client.
    EventManager::Revive.Register([&](const ClientEvent&, const Args&) { ++calls; });
    client->Destroy();
    Step();
    EventManager::Revive.Trigger();  // after the client is gone
    EXPECT_EQ(calls, 0);
}

TEST_F(EventBusTest, RemovingTheLastListenerLeavesAnEmptyEntry) {
    Client* client = StartClient();
    int calls = 0;
    const int h = EventManager::CanSpin.Register([&](const ClientEvent&, const Args&) { ++calls; });
    EventManager::CanSpin.Remove(h);
    // Remove empties the listener list but keeps the map entry under the event's ID; RemoveAll
    // below erases the entry itself.
    EXPECT_EQ(client->Event->evtMap.count(EventManager::CanSpin.ID), 1u);
    EventManager::CanSpin.Trigger();
    EXPECT_EQ(calls, 0);
    EventManager::CanSpin.RemoveAll();
    EXPECT_EQ(client->Event->evtMap.count(EventManager::CanSpin.ID), 0u);
}

TEST_F(EventBusTest, ATriggerWalksASnapshot) {
    StartClient();
    const ClientEvent& evt = EventManager::AddCell;
    std::vector<std::string> seen;
    // The handles exist only after Register returns, so the listeners capture these variables by
    // reference and read them when the trigger runs.
    int second = 0;
    int third = 0;
    evt.Register([&](const ClientEvent&, const Args&) {
        seen.push_back("first");
        evt.Remove(second);  // a dialog closing unsubscribes another listener
        evt.Register([&](const ClientEvent&, const Args&) { seen.push_back("added"); });
    });
    second = evt.Register([&](const ClientEvent&, const Args&) { seen.push_back("second"); });
    third = evt.Register([&](const ClientEvent&, const Args&) {
        seen.push_back("third");
        evt.Remove(third);  // removing itself
    });
    evt.Trigger();
    // "second" was in the snapshot but had been removed by its turn, so it is skipped. "added" was
    // registered too late for this pass, and "third" still finishes the call in which it removes
    // itself.
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "third"}));
    seen.clear();
    evt.Trigger();
    // This pass registers one more "added", which again has to wait, so just the one from the
    // first pass is seen.
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "added"}));
}

TEST_F(EventBusTest, AThrowingListenerIsLoggedAndTheOthersRun) {
    StartClient();
    std::vector<std::string> seen;
    EventManager::SceneChange.Register(
        [&](const ClientEvent&, const Args&) { seen.push_back("a"); });
    EventManager::SceneChange.Register(
        [&](const ClientEvent&, const Args&) { throw std::runtime_error("listener broke"); });
    EventManager::SceneChange.Register(
        [&](const ClientEvent&, const Args&) { seen.push_back("c"); });
    // The exception stays inside the bus: the caller sees nothing, "c" still runs after the fault,
    // and the message is logged at warning level or above, which is what Logged searches.
    EXPECT_NO_THROW(EventManager::SceneChange.Trigger());
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "c"}));
    EXPECT_TRUE(Logged("listener broke"));
}

TEST_F(EventBusTest, RemoveAllDuringATriggerStopsTheRest) {
    StartClient();
    int later = 0;
    // The bus is emptied from inside its own pass, so the second listener is dropped before its
    // turn.
    EventManager::SquareClick.Register([](const ClientEvent& e, const Args&) { e.RemoveAll(); });
    EventManager::SquareClick.Register([&](const ClientEvent&, const Args&) { ++later; });
    EventManager::SquareClick.Trigger();
    EXPECT_EQ(later, 0);
}

}  // namespace
}  // namespace gameclient::testing
