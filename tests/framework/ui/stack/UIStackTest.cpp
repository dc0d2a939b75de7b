/*
 * Drives a UIStack through StackFixture and checks what a caller can observe: the shared event
 * log, the node tree under root, canvas sorting and the errors raised. Templates are built in code
 * or taken from the fixture's views, opened with Overlay or Cover, and closed with Back or
 * BackSpecified. Closing takes effect in the stack at once, but nodes are destroyed only when the
 * frame ends, so tests that expect them gone call Engine::Step first. The event log accumulates,
 * so a test clears it when earlier entries would disturb a comparison.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <tuple>

#include "StackFixture.h"
#include "engine/ui/GraphicRaycaster.h"
#include "framework/ui/stack/SingleUiBehaviour.h"

namespace stack_test {
namespace {

using kitbase::ui::UIArgsError;

// Logs both show callbacks, so a test can see their order and whether the typed one got as far as
// its log line.
class Stars : public kitbase::ui::UIBehaviour, public kitbase::ui::IUIShowArgs {
  public:
    void OnUIShow(const UIArgs&) override { Events().push_back("Stars:show"); }
    void OnUIShowArgs(const UIArgs& args) override {
        // Unpacking comes before the push: when the types do not match, As throws and no
        // "Stars:args" entry is written.
        auto [stars] = args.As<int>();
        Events().push_back("Stars:args" + std::to_string(stars));
    }
};

// Passing itself as the template argument is what lets Ins() return a Board*.
class Board : public kitbase::ui::SingleUiBehaviour<Board> {};

// The build function runs when the stack instantiates the template, not here, so an exception
// thrown in it comes out of Overlay.
Prefab Make(const std::string& name, std::function<void(engine::Node*)> build) {
    return std::make_shared<engine::CodeTemplate>(name, std::move(build));
}

using UIStackTest = StackFixture;

TEST_F(UIStackTest, ShowArgumentsReachTheViewTyped) {
    stack->Overlay({Make("UI/WinDialog", [](engine::Node* n) { n->AddComponent<Stars>(); })},
                   UIArgs(3));
    EXPECT_EQ(Events(), (std::vector<std::string>{"Stars:show", "Stars:args3"}));
}

TEST_F(UIStackTest, MismatchedShowArgumentsRaiseAnErrorNamingTheTemplate) {
    auto win = Make("UI/WinDialog", [](engine::Node* n) { n->AddComponent<Stars>(); });
    // No argument, a wrong type, one too many, and a double where an int is wanted: 3.0 is not
    // converted to 3.
    for (const UIArgs& args : {UIArgs(), UIArgs("three"), UIArgs(3, 4), UIArgs(3.0)}) {
        Events().clear();
        // Caught by hand rather than with EXPECT_THROW because the message has to be inspected for
        // the template's name.
        try {
            stack->Overlay({win}, args);
            ADD_FAILURE() << "no error";
        } catch (const UIArgsError& e) {
            EXPECT_NE(std::string(e.what()).find("UI/WinDialog"), std::string::npos) << e.what();
        }
        EXPECT_EQ(Events(), (std::vector<std::string>{"Stars:show"}));  // stays sent
    }
}

TEST_F(UIStackTest, ArgumentsReadByTypeAndPosition) {
    UIArgs args(1, "two", 3.5f);
    EXPECT_EQ(args.Count(), 3u);
    EXPECT_EQ(args.Get<std::string>(1), "two");
    EXPECT_FLOAT_EQ(args.Get<float>(2), 3.5f);
    // The stored type must match exactly: the float at index 2 is not widened to double.
    EXPECT_THROW(args.Get<double>(2), UIArgsError);
    // Three values occupy indexes 0 to 2, so 3 is one past the end.
    EXPECT_THROW(args.Get<int>(3), UIArgsError);
    // As must name all the values; a matching prefix of two out of three is refused.
    EXPECT_THROW((args.As<int, std::string>()), UIArgsError);
    auto [a, b, c] = args.As<int, std::string, float>();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, "two");
    EXPECT_FLOAT_EQ(c, 3.5f);
}

TEST_F(UIStackTest, ATemplateThatFailsLeavesNothingHalfBuilt) {
    auto bad = Make("UI/Bad", [](engine::Node*) { throw engine::TemplateError("UI/Bad: broken"); });
    Overlay({"A"});
    Events().clear();
    // B is built before the second template throws, so the stack has to take B down again.
    EXPECT_THROW(stack->Overlay({views["B"], bad}), engine::TemplateError);
    // B is spawned and despawned without a show event in between, as the group never opened.
    EXPECT_EQ(Events(), (std::vector<std::string>{"A:pause0", "B:spawned", "B:despawn"}));
    EXPECT_EQ(Layout(), "A");
    // Runs the deferred destruction of B's nodes; the child count is only meaningful afterwards.
    engine::Engine::Step(0.0f);
    EXPECT_EQ(root->ChildCount(), 1);  // A's group only
    EXPECT_THROW(stack->Overlay({nullptr}), kitbase::ui::UIStackError);
}

TEST_F(UIStackTest, TheViewObserverHearsEveryViewOpenedAndClosed) {
    std::vector<std::string> heard;
    // The observer is static and captures a local by reference, so it has to be removed before
    // this test returns.
    UIStack::SetViewObserver([&](bool opened, const std::string& name) {
        heard.push_back((opened ? "open " : "close ") + name);
    });
    auto bad = Make("UI/Bad", [](engine::Node*) { throw engine::TemplateError("UI/Bad: broken"); });
    Overlay({"A", "B"});
    Cover({"C"});
    // D was already built when the other template failed, so the observer hears it open and then
    // close.
    EXPECT_THROW(stack->Overlay({views["D"], bad}), engine::TemplateError);
    stack->Back(true);
    auto e = Overlay({"E"});
    stack->BackSpecified(e, true);
    stack->Back(true);
    UIStack::SetViewObserver(nullptr);
    // Opened after the observer was removed, so this D must not appear in the list.
    Overlay({"D"});
    EXPECT_EQ(heard, (std::vector<std::string>{"open A", "open B", "open C", "open D", "close D",
                                               "close C", "open E", "close E", "close A",
                                               "close B"}));
}

TEST_F(UIStackTest, EachViewGetsACanvasAndRaycasterUnderItsGroupNode) {
    auto group = Overlay({"A", "B"});
    ASSERT_TRUE(group->gameObject);
    EXPECT_EQ(group->gameObject->Name(), "Group");
    EXPECT_EQ(group->gameObject->Parent(), root);
    EXPECT_EQ(group->gameObject->anchorMax, (engine::Vec2{1.0f, 1.0f}));
    for (const auto& item : group->items) {
        EXPECT_EQ(item.instance->Parent(), group->gameObject.Get());
        EXPECT_TRUE(item.instance->GetComponent<engine::GraphicRaycaster>());
        EXPECT_TRUE(item.instanceCanvas->overrideSorting);
    }
}

TEST_F(UIStackTest, WithTheFlagsOffViewsStayUnderThePoolWithoutCanvases) {
    // Both flags are turned off before the first Overlay, so they apply to everything this test
    // opens.
    stack->CreateCanvasPerObject = false;
    stack->CreateGroupGameObject = false;
    auto group = Overlay({"A"});
    EXPECT_FALSE(group->gameObject);
    engine::Node* a = Find("A");
    EXPECT_EQ(a->Parent(), root);
    EXPECT_EQ(a->GetComponent<engine::Canvas>(), nullptr);
    stack->Back(true);
    engine::Engine::Step(0.0f);
    EXPECT_EQ(root->ChildCount(), 0);
}

TEST_F(UIStackTest, ClosedViewsAreDestroyedAtTheEndOfTheFrame) {
    Overlay({"A"});
    // A Ref turns false once its node is destroyed, so it can be tested after the step, when a raw
    // pointer could not be used.
    engine::Ref<engine::Node> a(Find("A"));
    stack->Back(true);
    ASSERT_TRUE(a);  // a click handler that closed its own dialog may still run
    EXPECT_TRUE(a->IsDestroying());
    engine::Engine::Step(0.0f);
    EXPECT_FALSE(a);
}

TEST_F(UIStackTest, BackWithoutDestroyPoolsTheViewsForTheNextOpening) {
    Overlay({"A"});
    engine::Node* a = Find("A");
    stack->Back(false);
    // A frame passes to show that the pooled node is not merely awaiting destruction.
    engine::Engine::Step(0.0f);
    EXPECT_EQ(a->Parent(), root);
    EXPECT_FALSE(a->ActiveSelf());
    Overlay({"A"});
    // The same pointer proves that the pooled instance was reused and not built anew.
    EXPECT_EQ(Find("A"), a);
    EXPECT_TRUE(a->ActiveSelf());
}

TEST_F(UIStackTest, SingleUiBehaviourInsSurvivesAnotherInstanceClosing) {
    auto board = Make("UI/MainBoard", [](engine::Node* n) { n->AddComponent<Board>(); });
    auto first = stack->Cover({board});
    Board* one = Board::Ins();
    ASSERT_NE(one, nullptr);
    auto second = stack->Overlay({board});
    Board* two = Board::Ins();
    EXPECT_NE(two, one);
    // Closes the older instance while the newer one holds Ins(); clearing it unconditionally here
    // would lose the live board.
    stack->BackSpecified(first, true);
    EXPECT_EQ(Board::Ins(), two);
    stack->Back(true);
    // No Step has run since Back, so Ins() has to be reset during the close itself, not when the
    // node is destroyed.
    EXPECT_EQ(Board::Ins(), nullptr);
}

TEST_F(UIStackTest, AStackWithoutACanvasSortsFromZeroAndSaysWhy) {
    engine::Node* bare = engine::Node::Create("Bare");
    auto* other = bare->AddComponent<UIStack>();
    EXPECT_EQ(errors.size(), 1u);
    auto group = other->Overlay({views["A"], views["B"]});
    // With no canvas to supply a base the orders start from 0, which puts the second view of this
    // group at 20.
    EXPECT_EQ(group->items[1].instanceCanvas->sortingOrder, 20);
}

}  // namespace
}  // namespace stack_test
