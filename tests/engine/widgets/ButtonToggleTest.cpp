/*
 * Drives buttons and toggles through EventSystem and checks which listeners run, in which order,
 * and what is shown afterwards. Clicks go either to a canvas position or straight to a node, and
 * listeners append to a list that is compared with the expected sequence. State assigned directly
 * to a field reaches the tint or the group only once a frame has run, whereas the setters act at
 * once, so the placing of Frames(1) matters. The toggle tests rebuild a group of three for each
 * situation and destroy it before the next.
 */
#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/engine/events/FakeUi.h"

namespace engine {
namespace {

using fake::Box;
using fake::FakeGraphic;

class ButtonTest : public fake::UiTest {};

TEST_F(ButtonTest, ListenersRunInAddOrderAndAThrowingOneDoesNotStopTheRest) {
    Log::SetQuiet(true);
    std::vector<std::string> errors;
    // The sink keeps a reference to `errors`, so it has to be removed before this test returns.
    const int sink = Log::AddSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    auto* button = Box("Button", canvas, {0, 0, 100, 100})->AddComponent<Button>();
    std::vector<int> order;
    button->onClick.AddListener([&] { order.push_back(1); });
    button->onClick.AddListener([] { throw std::runtime_error("boom"); });
    int third = 0;
    // This listener is added before the one that pushes 3, so the expected order is 1, 4, 3. The
    // pushed numbers are labels, not positions.
    const int removedLater = button->onClick.AddListener([&] { order.push_back(4); });
    third = button->onClick.AddListener([&] {
        order.push_back(3);
        button->onClick.RemoveListener(removedLater);  // too late for this click: it ran
    });
    EventSystem::ClickAt({50, 50});
    EXPECT_EQ(order, (std::vector<int>{1, 4, 3}));
    // The exception is caught per listener and logged as one error that carries its message.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("boom"), std::string::npos);

    order.clear();
    // Removing by id reports whether something was removed, so the second call with the same id
    // gives false.
    EXPECT_TRUE(button->onClick.RemoveListener(third));
    EXPECT_FALSE(button->onClick.RemoveListener(third));
    EventSystem::ClickAt({50, 50});
    // The listener that pushes 4 was removed during the first click and the one that pushes 3 just
    // now. The throwing one is still registered and adds nothing to the order.
    EXPECT_EQ(order, (std::vector<int>{1}));

    order.clear();
    button->interactable = false;
    EventSystem::ClickAt({50, 50});
    EXPECT_TRUE(order.empty());
    Log::RemoveSink(sink);
    Log::SetQuiet(false);
}

TEST_F(ButtonTest, AListenerRemovedDuringTheClickDoesNotRunAfterwards) {
    auto* button = Box("Button", canvas, {0, 0, 100, 100})->AddComponent<Button>();
    std::vector<int> order;
    // Declared ahead of the first listener and captured by reference, because the id is known only
    // after the second one has been added.
    int second = 0;
    button->onClick.AddListener([&] {
        order.push_back(1);
        button->onClick.RemoveListener(second);
    });
    second = button->onClick.AddListener([&] { order.push_back(2); });
    button->onClick.AddPersistentListener([&] { order.push_back(3); });
    EventSystem::Click(button->node());
    // The second listener is removed before its turn comes, so the running click has to skip it
    // and still reach the third.
    EXPECT_EQ(order, (std::vector<int>{1, 3}));
    button->onClick.RemoveAllListeners();
    EXPECT_EQ(button->onClick.ListenerCount(), 1);  // the template's binding stays
}

TEST_F(ButtonTest, TintFollowsHoverPressAndInteractable) {
    Node* n = Box("Button", canvas, {0, 0, 100, 100});
    auto* graphic = n->GetComponent<FakeGraphic>();
    // Adding the component applies the normal colour at once; no frame runs before the next check.
    auto* button = n->AddComponent<Button>();
    EXPECT_EQ(graphic->tint, button->normalColor);
    EventSystem::MoveTo({50, 50});
    EXPECT_EQ(graphic->tint, button->highlightedColor);
    EventSystem::PointerDownAt({50, 50});
    EXPECT_EQ(graphic->tint, button->pressedColor);
    EventSystem::MoveTo({500, 500});  // still pressed, but outside
    EXPECT_EQ(graphic->tint, button->normalColor);
    // The release happens back inside the button, so it returns to the hover colour, not the
    // normal one.
    EventSystem::PointerUpAt({50, 50});
    EXPECT_EQ(graphic->tint, button->highlightedColor);
    button->interactable = false;  // assigned directly: applied after the frame's updates
    Frames(1);
    EXPECT_EQ(graphic->tint, button->disabledColor);
    // The setter needs no frame. The pointer is still over the button, so the tint goes straight
    // to highlighted.
    button->SetInteractable(true);
    EXPECT_EQ(graphic->tint, button->highlightedColor);
}

// Two nested groups decide together. Each has to allow interaction, unless the inner one ignores
// its parents; then the inner one decides alone.
TEST_F(ButtonTest, AGroupThatIsNotInteractableStopsClicksSyntheticOnesToo) {
    Node* dialog = Box("Dialog", canvas, {0, 0, 400, 400}, false);
    auto* outer = dialog->AddComponent<fake::FakeGroup>();
    Node* panel = Box("Panel", dialog, {0, 0, 400, 400}, false);
    auto* inner = panel->AddComponent<fake::FakeGroup>();
    Node* n = Box("Ok", panel, {0, 0, 100, 100});
    auto* graphic = n->GetComponent<FakeGraphic>();
    auto* button = n->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    struct Case {
        const char* name;
        bool outer, inner, innerIgnoresParents;
        bool clickable;
    };
    const Case cases[] = {
        {"both allow", true, true, false, true},
        {"the outer says no", false, true, false, false},
        {"the inner says no", true, false, false, false},
        {"the inner ignores the outer", false, true, true, true},
        {"ignoring parents does not ignore itself", true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        outer->interactable = c.outer;
        inner->interactable = c.inner;
        inner->ignoreParentGroups = c.innerIgnoresParents;
        clicks = 0;
        // Click reports whether the click was taken, and this has to agree with the listener's
        // count and with IsInteractable(). All three see the changed group fields without a frame.
        EXPECT_EQ(EventSystem::Click(n), c.clickable);
        EXPECT_EQ(clicks, c.clickable ? 1 : 0);
        EXPECT_EQ(button->IsInteractable(), c.clickable);
        Frames(1);
        // Comparing two booleans checks both directions: a blocked button has the disabled colour
        // and a clickable one does not. The tint needs the frame run just before.
        EXPECT_EQ(graphic->tint == button->disabledColor, !c.clickable);
    }
}

// --- Toggles ---

class ToggleTest : public fake::UiTest {
  protected:
    // Makes toggles A, B and C side by side in one group. `on` is the index of the one that starts
    // on, and -1 leaves all off.
    void Build(bool allowSwitchOff, int on) {
        group = Box("Group", canvas, {0, 0, 600, 100}, false)->AddComponent<ToggleGroup>();
        group->allowSwitchOff = allowSwitchOff;
        for (int i = 0; i < 3; ++i) {
            const std::string name(1, static_cast<char>('A' + i));
            Node* n = Box(name, group->node(), {i * 200.0f, 0, 200, 100});
            toggles[i] = n->AddComponent<Toggle>();
            toggles[i]->graphic = Box("Check", n, {0, 0, 10, 10}, false);
            toggles[i]->SetGroup(group);
            // Set before the listener is added and without notification, so building leaves no
            // entries in the log.
            toggles[i]->SetIsOnWithoutNotify(i == on);
            // `name` is captured by value because the loop's string is gone by the time an event
            // arrives.
            toggles[i]->onValueChanged.AddListener(
                [this, name](bool isOn) { log.push_back(name + (isOn ? ":on" : ":off")); });
        }
    }
    std::array<bool, 3> State() const {
        return {toggles[0]->IsOn(), toggles[1]->IsOn(), toggles[2]->IsOn()};
    }

    // These point into the group built last and dangle once its node is destroyed, until the next
    // Build.
    ToggleGroup* group = nullptr;
    std::array<Toggle*, 3> toggles{};
    std::vector<std::string> log;
};

TEST_F(ToggleTest, AGroupReportsOffOfTheOldBeforeOnOfTheNew) {
    struct Case {
        const char* name;
        bool allowSwitchOff;
        int on;
        std::function<void(ToggleGroup*, std::array<Toggle*, 3>&)> act;
        std::vector<std::string> events;
        std::array<bool, 3> state;
    };
    const Case cases[] = {
        {"clicking another switches",
         false,
         0,
         [](ToggleGroup*, auto& t) { EventSystem::Click(t[1]->node()); },
         {"A:off", "B:on"},
         {0, 1, 0}},
        {"clicking the one on keeps it on, silently",
         false,
         0,
         [](ToggleGroup*, auto& t) { EventSystem::Click(t[0]->node()); },
         {},
         {1, 0, 0}},
        {"with allowSwitchOff it switches off",
         true,
         0,
         [](ToggleGroup*, auto& t) { EventSystem::Click(t[0]->node()); },
         {"A:off"},
         {0, 0, 0}},
        {"from code",
         false,
         0,
         [](ToggleGroup*, auto& t) { t[2]->SetIsOn(true); },
         {"A:off", "C:on"},
         {0, 0, 1}},
        {"from code without notify",
         false,
         0,
         [](ToggleGroup*, auto& t) { t[1]->SetIsOnWithoutNotify(true); },
         {},
         {0, 1, 0}},
        {"none on yet",
         true,
         -1,
         [](ToggleGroup*, auto& t) { EventSystem::Click(t[2]->node()); },
         {"C:on"},
         {0, 0, 1}},
        {"not interactable",
         false,
         0,
         [](ToggleGroup*, auto& t) {
             // Assigned directly, yet the click that follows has to respect it without a frame in
             // between.
             t[1]->interactable = false;
             EventSystem::Click(t[1]->node());
         },
         {},
         {1, 0, 0}},
        {"all off",
         true,
         1,
         [](ToggleGroup* g, auto&) { g->SetAllTogglesOff(); },
         {"B:off"},
         {0, 0, 0}},
    };
    // No frame runs in this loop, so the group's Start cannot turn a toggle on first; the "none on
    // yet" case depends on that.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.allowSwitchOff, c.on);
        // The log belongs to the fixture and still holds the events of the previous case.
        log.clear();
        c.act(group, toggles);
        EXPECT_EQ(log, c.events);
        EXPECT_EQ(State(), c.state);
        // The check mark has to follow the state on every path, including the change without
        // notification.
        for (Toggle* t : toggles) EXPECT_EQ(t->graphic->ActiveSelf(), t->IsOn());
        DestroyImmediate(group->node());
    }
}

TEST_F(ToggleTest, StartMendsTheAuthoredState) {
    Build(false, -1);
    Frames(1);  // the group's Start: none on turns the first on
    EXPECT_EQ(State(), (std::array<bool, 3>{1, 0, 0}));
    // Takes the three toggles with it, as they are children of the group's node.
    DestroyImmediate(group->node());

    Build(false, 1);
    // Writing the field bypasses the group, so B and C are both on until Start runs. The earlier
    // one, B, wins.
    toggles[2]->isOn = true;  // two on, as a template might say
    Frames(1);
    EXPECT_EQ(State(), (std::array<bool, 3>{0, 1, 0}));
}

TEST_F(ToggleTest, ADisabledToggleLeavesItsGroup) {
    Build(false, 0);
    // Leaving the group takes effect at once. B was off, so nothing is logged, and the later
    // switch involves only A and C.
    toggles[1]->node()->SetActive(false);
    EXPECT_EQ(group->ToggleCount(), 2);
    toggles[2]->SetIsOn(true);
    EXPECT_EQ(log, (std::vector<std::string>{"A:off", "C:on"}));
    // Activating the node again puts the toggle back into the same group without a call to
    // SetGroup.
    toggles[1]->node()->SetActive(true);
    EXPECT_EQ(group->ToggleCount(), 3);
}

}  // namespace
}  // namespace engine
