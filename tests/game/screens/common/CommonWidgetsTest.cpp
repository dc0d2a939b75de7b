// The common widgets on the engine's frame loop: toast restarts, busy-indicator timing, the
// black cover's callbacks, dialog slides that close their group, motion components and tabs.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/ui/stack/UIStack.h"
#include "game/screens/common/Black.h"
#include "game/screens/common/CommonTip.h"
#include "game/screens/common/DialogTween.h"
#include "game/screens/common/ModTip.h"
#include "game/screens/common/SMotionTween.h"
#include "game/screens/common/TabBtn.h"
#include "game/screens/common/WaitTip.h"

namespace {

using engine::Node;

// Builds small node trees in code and steps an engine by hand, so the waits are simulated frames
// and not wall-clock time. Most tests wire a widget's references themselves, start its effect, run
// up to or past a deadline and then read alpha, position or active state. Show and Hide on the
// tips are static and find the current instance, so the component has to be added before they are
// called. The fixture owns the engine, so a new one is made for each test.
class WidgetsTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Log::SetQuiet(true); }
    void TearDown() override { engine::Log::SetQuiet(false); }
    // Steps whole frames until the time is covered: 0.5 s at 1/60 is 30 steps. The 1e-4 slack
    // absorbs the rounding that builds up in t, which could otherwise add a 31st. A dt that does
    // not divide the time overshoots by less than one frame, and zero seconds steps nothing.
    void Run(float seconds, float dt = 1.0f / 60.0f) {
        for (float t = 0; t < seconds - 1e-4f; t += dt) engine::Engine::Step(dt);
    }
    engine::EngineInstance engine_;
};

// Wires by hand the two references the tip is given here, its group and its text. The node is
// returned because Show takes only a string, and the tests need the node to see what Show did.
Node* MakeTipNode(Node* parent) {
    Node* n = Node::Create("CommonTip", parent);
    auto* group = n->AddComponent<engine::CanvasGroup>();
    auto* text = Node::Create("Text", n)->AddComponent<engine::Text>();
    auto* tip = n->AddComponent<ui::CommonTip>();
    tip->canvasGroup = engine::Ref<engine::CanvasGroup>(group);
    tip->content = engine::Ref<engine::Text>(text);
    return n;
}

TEST_F(WidgetsTest, TipFadesInHoldsAndHidesOnUnscaledTime) {
    Node* tip = MakeTipNode(nullptr);
    engine::Time::SetTimeScale(0.0f);  // a paused game still shows its tips
    ui::CommonTip::Show("Saved");
    auto* group = tip->GetComponent<engine::CanvasGroup>();
    EXPECT_EQ(tip->GetComponentInChildren<engine::Text>()->text, "Saved");
    // No frame has run since Show, so the tip has to start transparent at once, without a flash at
    // full alpha.
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    EXPECT_TRUE(tip->ActiveSelf());
    // Brings the total to 2.1 s after Show, by which time the fade, the hold and the hiding are
    // over.
    Run(1.6f);
    EXPECT_FALSE(tip->ActiveSelf());
    // Undoes the static call above, so a zero scale is not left for later tests. The checks before
    // it are EXPECTs, which do not return early, so it is reached even when one of them fails.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(WidgetsTest, ASecondTipRestartsTheSequence) {
    Node* tip = MakeTipNode(nullptr);
    ui::CommonTip::Show("first");
    Run(1.5f);
    ui::CommonTip::Show("second");
    Run(1.5f);  // 3 s after the first: the first would have hidden it by now
    EXPECT_TRUE(tip->ActiveSelf());
    EXPECT_EQ(tip->GetComponentInChildren<engine::Text>()->text, "second");
    // 2.1 s after the second Show, the same span that hides a single tip in the test above.
    Run(0.6f);
    EXPECT_FALSE(tip->ActiveSelf());
}

TEST_F(WidgetsTest, TipIsSpawnedIntoTheTipStackOnce) {
    Node* stackNode = Node::Create("Tip");
    stackNode->AddComponent<engine::Canvas>();
    stackNode->AddComponent<ui::ModTip>();
    int built = 0;
    // The builder counts its own runs through a reference to built, so the template must not be
    // instanced after this test returns. It leaves the tip's content unassigned.
    auto tpl = std::make_shared<engine::CodeTemplate>("CommonTip", [&](Node* root) {
        ++built;
        auto* group = root->AddComponent<engine::CanvasGroup>();
        auto* tip = root->AddComponent<ui::CommonTip>();
        tip->canvasGroup = engine::Ref<engine::CanvasGroup>(group);
    });
    // No frame has run yet: adding the component is enough to make the stack the current one.
    ASSERT_NE(ui::ModTip::Ins(), nullptr);
    // No template at "UI/CommonTip" in this test: a clear log, no crash, no tip.
    ui::CommonTip::Show("x");
    EXPECT_EQ(ui::CommonTip::Ins(), nullptr);
    // With an instance present, no second one is made.
    tpl->Instantiate(stackNode);
    ui::CommonTip::Show("y");
    ui::CommonTip::Show("z");
    EXPECT_EQ(built, 1);
}

TEST_F(WidgetsTest, WaitTipAppearsOnlyAfterASecondOfRealTime) {
    Node* n = Node::Create("WaitTip");
    auto* group = n->AddComponent<engine::CanvasGroup>();
    auto* wait = n->AddComponent<ui::WaitTip>();
    // Waking happens inside AddComponent, before this reference is set, so hiding on waking cannot
    // depend on the group.
    wait->CanvasGroup = engine::Ref<engine::CanvasGroup>(group);
    EXPECT_FALSE(n->ActiveSelf());  // hides itself on waking
    ui::WaitTip::Show();
    EXPECT_TRUE(n->ActiveSelf());
    Run(0.9f);
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    // 1.2 s after Show: the one-second delay has passed and the fade after it has finished as
    // well.
    Run(0.3f);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    // Hiding needs no frame: the node is off and alpha is back at 0 at once, so the next Show
    // starts invisible.
    ui::WaitTip::Hide();
    EXPECT_FALSE(n->ActiveSelf());
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);

    // A quick answer: hidden before the second is up, it never shows.
    ui::WaitTip::Show();
    Run(0.5f);
    ui::WaitTip::Hide();
    // 1.5 s after Show, so a delayed fade that outlived Hide would have raised alpha by now.
    Run(1.0f);
    EXPECT_FALSE(n->ActiveSelf());
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
}

TEST_F(WidgetsTest, BlackFadeOutInCallsBothInOrder) {
    Node* n = Node::Create("Black");
    auto* group = n->AddComponent<engine::CanvasGroup>();
    auto* black = n->AddComponent<ui::Black>();
    black->canvasGroup = engine::Ref<engine::CanvasGroup>(group);
    std::vector<std::string> calls;
    // The duration covers both phases together: at 0.55 s only "out" has been called, and by 1.10
    // s "in" has followed and the node has switched itself off.
    black->FadeOutIn(
        1.0f, [&] { calls.push_back("out"); }, [&] { calls.push_back("in"); });
    Run(0.55f);
    EXPECT_EQ(calls, std::vector<std::string>{"out"});
    EXPECT_TRUE(n->ActiveSelf());
    Run(0.55f);
    EXPECT_EQ(calls, (std::vector<std::string>{"out", "in"}));
    EXPECT_FALSE(n->ActiveSelf());

    // A new fade stops the running one: its callbacks never come.
    calls.clear();
    black->FadeOutIn(
        1.0f, [&] { calls.push_back("old-out"); }, [&] { calls.push_back("old-in"); });
    Run(0.2f);
    // The old fade is 0.2 s in, before its "old-out" is due. FadeIn starts from full cover,
    // whatever alpha the stopped fade had reached.
    black->FadeIn(0.2f, [&] { calls.push_back("in"); });
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    // Reaches 1.4 s after the old fade began, past the time of both its callbacks, so their
    // absence shows they were dropped and not merely late.
    Run(1.2f);
    EXPECT_EQ(calls, std::vector<std::string>{"in"});
}

TEST_F(WidgetsTest, DialogSlidesInAndBackClosesItsGroup) {
    Node* root = Node::Create("Menu");
    root->AddComponent<engine::Canvas>();
    auto* stack = root->AddComponent<kitbase::ui::UIStack>();
    auto dialog = std::make_shared<engine::CodeTemplate>("Dialog", [](Node* r) {
        r->anchoredPosition = {0, 0};
        auto* t = r->AddComponent<ui::DialogTween>();
        t->tweenType = ui::DialogTweenType::FromBottom;
    });
    auto group = stack->Overlay(std::vector<kitbase::ui::Prefab>{dialog});
    ASSERT_TRUE(group);
    Node* view = group->items.at(0).instance.Get();
    engine::Engine::Step(0.0f);  // Start runs
    // The slide takes the position set in the builder, y = 0, as its end and moves the view 1100
    // below it before time has advanced.
    EXPECT_FLOAT_EQ(view->anchoredPosition.y, -1100.0f);
    Run(0.4f);
    EXPECT_NEAR(view->anchoredPosition.y, 0.0f, 1e-3);
    view->GetComponent<ui::DialogTween>()->Back();
    Run(0.4f);
    // The test still holds the group, so its pointer can be asked about after the stack has let it
    // go.
    EXPECT_FALSE(stack->Contains(group.get()));
}

TEST_F(WidgetsTest, MotionPlaysFromToAndDisablesItself) {
    Node* n = Node::Create("Pulse");
    auto* scale = n->AddComponent<ui::DoScale>();
    scale->from = {0.5f, 0.5f, 1.0f};
    scale->to = {1.0f, 1.0f, 1.0f};
    scale->duration = 0.5f;
    // The fields are set after AddComponent but before the first frame. This zero-length step
    // starts the motion, which applies from without using up any of the duration.
    engine::Engine::Step(0.0f);
    EXPECT_FLOAT_EQ(n->localScale.x, 0.5f);
    Run(0.6f);
    EXPECT_FLOAT_EQ(n->localScale.x, 1.0f);
    // Only the component switches off; the node keeps the final scale.
    EXPECT_FALSE(scale->IsEnabled());
}

TEST_F(WidgetsTest, TabsShowOneContentAndReportActiveChanges) {
    Node* bar = Node::Create("Tabs");
    auto* group = bar->AddComponent<engine::ToggleGroup>();
    std::vector<std::string> events;
    std::vector<ui::TabBtn*> tabs;
    std::vector<Node*> contents;
    for (const char* name : {"skin", "theme"}) {
        Node* t = Node::Create(name, bar);
        auto* toggle = t->AddComponent<engine::Toggle>();
        // The shared group is what makes the tabs exclusive: switching one on switches the other
        // off.
        toggle->SetGroup(group);
        auto* tab = t->AddComponent<ui::TabBtn>();
        tab->_toggle = engine::Ref<engine::Toggle>(toggle);
        Node* content = Node::Create(std::string(name) + "Page");
        // Pages start hidden, so a page seen active below was opened by its tab.
        content->SetActive(false);
        tab->contents = engine::Ref<Node>(content);
        tab->customArg = name;
        tab->onActiveChange.AddListener(
            [&events](bool on, std::string arg) { events.push_back(arg + (on ? ":on" : ":off")); });
        tabs.push_back(tab);
        contents.push_back(content);
    }
    tabs[0]->SetActive(true);
    EXPECT_TRUE(contents[0]->ActiveSelf());
    tabs[1]->SetActive(true);
    EXPECT_FALSE(contents[0]->ActiveSelf());
    EXPECT_TRUE(contents[1]->ActiveSelf());
    // The order counts: the tab being left reports off before the new one reports on. "theme"
    // sends no off at the start, since it was never on.
    EXPECT_EQ(events, (std::vector<std::string>{"skin:on", "skin:off", "theme:on"}));
}

}  // namespace
