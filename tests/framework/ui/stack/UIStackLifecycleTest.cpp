/*
 * Runs one test body over a table of stack scenarios. Each row has a setup, one action, and the
 * exact events, layout, canvas orders and error count expected from that action. Setup and action
 * share a map of groups, so an action can refer to a group opened earlier. Events and errors are
 * cleared between the two, and a final engine step checks that closed views are really gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "StackFixture.h"

namespace stack_test {
namespace {

using Groups = std::map<std::string, UIGroupPtr>;
using Step = std::function<void(StackFixture&, Groups&)>;

struct Case {
    std::string name;
    Step setup;  // its events are not checked
    Step act;
    std::vector<std::string> events;
    std::string layout;                 // see StackFixture::Layout
    // Only the views listed here are checked, so a row may leave out those on a covered page.
    std::map<std::string, int> orders;  // canvas orders of live views after act
    // A row that ends early keeps the defaults: no errors and no hidden views.
    int errors = 0;
    std::vector<std::string> hidden = {};  // views of the current page left inactive
};

// GoogleTest uses this to print the parameter by name in its messages.
std::ostream& operator<<(std::ostream& os, const Case& c) {
    return os << c.name;
}

class LifecycleTable : public StackFixture, public ::testing::WithParamInterface<Case> {};

const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"OverlayOnEmptyStackSortsFromBase",
         [](StackFixture&, Groups&) {},
         [](StackFixture& f, Groups&) {
             // Both views are spawned before either is shown. Orders go up by 20 per view from the
             // canvas's 100, giving 100 and 120.
             f.Overlay({"A", "B"});
         },
         {"A:spawned", "B:spawned", "A:show", "B:show"},
         "A,B",
         {{"A", 100}, {"B", 120}}},
        {"OverlayPausesTheTopGroupOnly",
         [](StackFixture& f, Groups&) {
             f.Overlay({"A"});
             f.Overlay({"B"});
         },
         [](StackFixture& f, Groups&) {
             // B is told pause0, as it stays visible. A hears nothing, since it was paused when B
             // opened. Orders count views and not groups, so C and D get 140 and 160.
             f.Overlay({"C", "D"});
         },
         {"B:pause0", "C:spawned", "D:spawned", "C:show", "D:show"},
         "A B C,D",
         {{"A", 100}, {"B", 120}, {"C", 140}, {"D", 160}}},
        {"CoverPausesAndHidesTheWholePage",
         [](StackFixture& f, Groups&) {
             f.Overlay({"A"});
             f.Overlay({"B"});
         },
         [](StackFixture& f, Groups&) { f.Cover({"C"}); },
         {"A:pause1", "B:pause1", "C:spawned", "C:show"},
         "A B|C",
         {{"C", 100}}},
        {"BackAfterCoverRestoresThePage",
         [](StackFixture& f, Groups&) {
             f.Overlay({"A"});
             f.Overlay({"B"});
             // Going back from here closes C, then tells A and B resume1 from the bottom up, the
             // counterpart of the pause1 each one got.
             f.Cover({"C"});
         },
         [](StackFixture& f, Groups&) { f.stack->Back(true); },
         {"C:close", "C:despawn", "A:resume1", "B:resume1"},
         "A B",
         {{"A", 100}, {"B", 120}}},
        {"BackResumesTheNewTopOfThePage",
         [](StackFixture& f, Groups&) {
             f.Overlay({"A"});
             // A group closes as a unit: both views are told close before either is despawned, and
             // only then does A resume.
             f.Overlay({"B", "C"});
         },
         [](StackFixture& f, Groups&) { f.stack->Back(true); },
         {"B:close", "C:close", "B:despawn", "C:despawn", "A:resume0"},
         "A",
         {{"A", 100}}},
        {"BackOfTheLastGroupLeavesAnEmptyStack",
         [](StackFixture& f, Groups&) { f.Overlay({"A"}); },
         [](StackFixture& f, Groups&) { f.stack->Back(true); },
         {"A:close", "A:despawn"},
         "",
         {}},
        {"BackOnAnEmptyStackLogsAndChangesNothing",
         [](StackFixture&, Groups&) {},
         [](StackFixture& f, Groups&) { f.stack->Back(true); },
         {},
         "",
         {},
         1},
        {"BackToTheTopOnlyReordersCanvases",
         [](StackFixture& f, Groups& g) {
             g["A"] = f.Overlay({"A"});
             // The order is changed by hand so that the effect can be seen: BackTo a group already
             // on top closes nothing, yet sets the order back to 100.
             f.Find("A")->GetComponent<engine::Canvas>()->sortingOrder = 7;
         },
         [](StackFixture& f, Groups& g) { f.stack->BackTo(g["A"], true); },
         {},
         "A",
         {{"A", 100}}},
        {"BackToAcrossACoverResumesThePageThenTheTarget",
         [](StackFixture& f, Groups& g) {
             g["A"] = f.Overlay({"A"});
             f.Overlay({"B"});
             f.Cover({"C"});
             // The pages are now "A B|C D". Closing D and C uncovers the first page, and B is then
             // closed without being resumed. A is told twice: resume1 because its page came back,
             // and resume0 because it is the top group again.
             f.Overlay({"D"});
         },
         [](StackFixture& f, Groups& g) { f.stack->BackTo(g["A"], true); },
         {"D:close", "D:despawn", "C:close", "C:despawn", "B:close", "B:despawn", "A:resume1",
          "A:resume0"},
         "A",
         {{"A", 100}}},
        {"BackToTheBottomOfACoveringPageResumesNothingElse",
         [](StackFixture& f, Groups& g) {
             f.Overlay({"A"});
             g["B"] = f.Cover({"B"});
             // The target is the lowest group of the covering page, so that page survives and A
             // stays covered without an event.
             f.Overlay({"C"});
         },
         [](StackFixture& f, Groups& g) { f.stack->BackTo(g["B"], true); },
         {"C:close", "C:despawn", "B:resume0"},
         "A|B",
         {{"B", 100}}},
        {"BackToAClosedGroupLogsAndChangesNothing",
         [](StackFixture& f, Groups& g) {
             f.Overlay({"A"});
             g["B"] = f.Overlay({"B"});
             // The map still holds the closed group, so the pointer is valid but on no page.
             // BackTo must log one error and leave C open instead of closing everything in search
             // of it.
             f.stack->Back(true);
             f.Overlay({"C"});
         },
         [](StackFixture& f, Groups& g) { f.stack->BackTo(g["B"], true); },
         {},
         "A C",
         {{"A", 100}, {"C", 120}},
         1},
        {"BackToNoGroupLogsAndChangesNothing",
         [](StackFixture& f, Groups&) { f.Overlay({"A"}); },
         [](StackFixture& f, Groups&) { f.stack->BackTo(nullptr, true); },
         {},
         "A",
         {{"A", 100}},
         1},
        {"BackSpecifiedOfTheTopIsBack",
         [](StackFixture& f, Groups& g) {
             f.Overlay({"A"});
             // B is the top group, so closing it by reference resumes A just as Back would.
             g["B"] = f.Overlay({"B"});
         },
         [](StackFixture& f, Groups& g) { f.stack->BackSpecified(g["B"], true); },
         {"B:close", "B:despawn", "A:resume0"},
         "A",
         {{"A", 100}}},
        {"BackSpecifiedOfAMiddleGroupNotifiesNoOneElse",
         [](StackFixture& f, Groups& g) {
             f.Overlay({"A"});
             g["B"] = f.Overlay({"B"});
             // C stays on top, so A remains paused and hears nothing. The gap closes, though: C
             // moves from 140 down to 120.
             f.Overlay({"C"});
         },
         [](StackFixture& f, Groups& g) { f.stack->BackSpecified(g["B"], true); },
         {"B:close", "B:despawn"},
         "A C",
         {{"A", 100}, {"C", 120}}},
        {"BackSpecifiedEmptyingACoveredPageKeepsTheOtherPages",
         [](StackFixture& f, Groups& g) {
             f.Overlay({"A"});
             g["B"] = f.Cover({"B"});
             // Removing the only group of the middle page removes that page, giving "A|C". The
             // current page does not change, so no one is resumed.
             f.Cover({"C"});
         },
         [](StackFixture& f, Groups& g) { f.stack->BackSpecified(g["B"], true); },
         {"B:close", "B:despawn"},
         "A|C",
         {{"C", 100}}},
        {"BackSpecifiedOfAClosedGroupLogsAndChangesNothing",
         [](StackFixture& f, Groups& g) {
             f.Overlay({"A"});
             g["B"] = f.Overlay({"B"});
             // Closes the group through its own handle. The action repeats the call, which must
             // log one error and not touch C.
             g["B"]->BackThis();
             f.Overlay({"C"});
         },
         [](StackFixture&, Groups& g) { g["B"]->BackThis(); },
         {},
         "A C",
         {{"A", 100}, {"C", 120}},
         1},
        {"BackSpecifiedOnAnEmptyStackLogsAndChangesNothing",
         [](StackFixture& f, Groups& g) {
             g["A"] = f.Overlay({"A"});
             // The stack is empty by now, so the group kept in the map can no longer be found.
             f.stack->Back(true);
         },
         [](StackFixture& f, Groups& g) { f.stack->BackSpecified(g["A"], true); },
         {},
         "",
         {},
         1},
        {"AnInactiveViewTakesNoSortSlot",
         [](StackFixture& f, Groups&) {
             f.Overlay({"A", "B"});
             f.Overlay({"C"});
             // The view stays in its group and in the layout but is passed over when orders are
             // given out, so C gets 120 instead of 140.
             f.Find("B")->SetActive(false);
         },
         [](StackFixture& f, Groups&) { f.stack->UpdateCanvasOrder(); },
         {},
         "A,B C",
         {{"A", 100}, {"C", 120}},
         0,
         {"B"}},
        {"AHandlerOverlayingFromResumeIsShownAboveTheResumedGroup",
         [](StackFixture& f, Groups&) {
             f.Overlay({"A"});
             f.Overlay({"B"});
             // A opens D while it is being resumed, so it is paused straight after its resume and
             // D takes the next order, 120.
             Hooks()["A:resume0"] = [&f] { f.Overlay({"D"}); };
         },
         [](StackFixture& f, Groups&) { f.stack->Back(true); },
         {"B:close", "B:despawn", "A:resume0", "A:pause0", "D:spawned", "D:show"},
         "A D",
         {{"A", 100}, {"D", 120}}},
        {"AHandlerClosingTheGroupBelowWhileClosing",
         [](StackFixture& f, Groups& g) {
             g["A"] = f.Overlay({"A"});
             f.Overlay({"B"});
             // A is closed and despawned while B is still in its close handler. B's own despawn
             // follows, and with no group left there is nothing to resume.
             Hooks()["B:close"] = [&g] { g["A"]->BackThis(); };
         },
         [](StackFixture& f, Groups&) { f.stack->Back(true); },
         {"B:close", "A:close", "A:despawn", "B:despawn"},
         "",
         {}},
        {"AHandlerClosingTheTargetDuringBackTo",
         [](StackFixture& f, Groups& g) {
             g["A"] = f.Overlay({"A"});
             f.Overlay({"B"});
             f.Overlay({"C"});
             // The target disappears while BackTo is still closing C. BackTo finishes C and stops
             // there, leaving B open instead of emptying the stack.
             Hooks()["C:close"] = [&g] { g["A"]->BackThis(); };
         },
         [](StackFixture& f, Groups& g) { f.stack->BackTo(g["A"], true); },
         {"C:close", "A:close", "A:despawn", "C:despawn"},
         "B",
         {{"B", 100}}},
        {"AHandlerClosingItsOwnGroupWhilePausedByACover",
         [](StackFixture& f, Groups& g) {
             f.Overlay({"A"});
             g["B"] = f.Overlay({"B"});
             // B removes itself while the cover is still pausing the page. A becomes the top group
             // and is told resume0 before C appears, and its page then stays below C's.
             Hooks()["B:pause1"] = [&g] { g["B"]->BackThis(); };
         },
         [](StackFixture& f, Groups&) { f.Cover({"C"}); },
         {"A:pause1", "B:pause1", "B:close", "B:despawn", "A:resume0", "C:spawned", "C:show"},
         "A|C",
         {{"C", 100}}},
    };
    return cases;
}

TEST_P(LifecycleTable, EventsLayoutOrdersAndCleanUp) {
    const Case& c = GetParam();
    Groups groups;
    c.setup(*this, groups);
    Events().clear();
    errors.clear();
    c.act(*this, groups);
    EXPECT_EQ(Events(), c.events);
    EXPECT_EQ(Layout(), c.layout);
    EXPECT_EQ(static_cast<int>(errors.size()), c.errors);
    for (const auto& [name, order] : c.orders) {
        EXPECT_EQ(Order(name), order) << name;
        // The layer is taken from the stack's own canvas, which the fixture sets to 2.
        EXPECT_EQ(Find(name)->GetComponent<engine::Canvas>()->sortingLayer, 2) << name;
    }

    // After the frame: closed views and their "Group" nodes are gone, open ones stay.
    Hooks().clear();
    // With the hooks gone, no handler can re-enter the stack while this step carries out the
    // pending destruction.
    engine::Engine::Step(0.0f);
    int groupsOnStack = 0;
    for (const auto& page : stack->Pages()) {
        bool current = page == stack->CurrentPage();
        for (const auto& g : page->groups) {
            ++groupsOnStack;
            EXPECT_TRUE(g->gameObject);
            for (const auto& item : g->items) {
                ASSERT_TRUE(item.instance);
                const std::string& name = item.instance->Name();
                bool hidden = std::find(c.hidden.begin(), c.hidden.end(), name) != c.hidden.end();
                // Views are active only on the current page, apart from those the row lists as
                // hidden; on the pages below each one must be inactive.
                EXPECT_EQ(item.instance->ActiveSelf(), current && !hidden) << name;
            }
        }
    }
    // Each open group has one node under the stack's root. A kept idle instance would be a child
    // as well, so an equal count shows that nothing closed was left behind.
    EXPECT_EQ(root->ChildCount(), groupsOnStack);
}

// The row's name becomes part of the test name, so it has to be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(UIStack, LifecycleTable, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace stack_test
