/*
 * Checks how pointer, scroll, drag, back and selection input reaches handler components on nodes.
 * Tests build boxes under the fixture's canvas and attach recorders through Listen, which all
 * append to one shared log, so comparing that log checks both which handlers ran and in what
 * order. Some tests call EventSystem directly, while those that use Frame inject into Input and
 * let Engine::Step dispatch. Boxes are placed from their parent's bottom-left corner, and a later
 * sibling lies on top unless a canvas overrides the sorting.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/EventHandlers.h"
#include "tests/engine/events/FakeUi.h"

namespace engine {
namespace {

using fake::Box;
using fake::FakeCanvas;
using fake::FakeGraphic;
using fake::FakeGroup;

// Logs every pointer event it gets as "<node>:<event>".
struct Recorder : Behaviour,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler,
                  IPointerEnterHandler,
                  IPointerExitHandler,
                  IScrollHandler {
    std::vector<std::string>* log = nullptr;
    std::function<void(const char*)> onEvent;

    // The callback runs last because it may destroy this component: no member is read after it
    // returns, and its own event is already logged by then.
    void Note(const char* what) {
        if (log) log->push_back(node()->Name() + ":" + what);
        if (onEvent) onEvent(what);
    }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnScroll(PointerEventData& d) override {
        // A zero y delta also logs as scroll-, since only a strictly positive one counts as
        // scroll+.
        Note(d.scrollDelta.y > 0 ? "scroll+" : "scroll-");
    }
};

// Implements the click interface alone, so presses and hovers on its node leave no log lines and
// the expected lists hold clicks only.
struct ClickOnly : Behaviour, IPointerClickHandler {
    std::vector<std::string>* log = nullptr;
    std::function<void()> onClick;
    void OnPointerClick(PointerEventData&) override {
        if (log) log->push_back(node()->Name() + ":click");
        if (onClick) onClick();
    }
};

struct DragRecorder : Behaviour,
                      IInitializePotentialDragHandler,
                      IBeginDragHandler,
                      IDragHandler,
                      IEndDragHandler {
    std::vector<std::string>* log = nullptr;
    // Unlike Recorder, this dereferences log without a check, so the component must be attached
    // through Listen before any event is sent.
    void Note(const char* what) { log->push_back(node()->Name() + ":" + what); }
    void OnInitializePotentialDrag(PointerEventData&) override { Note("init"); }
    void OnBeginDrag(PointerEventData&) override { Note("begin"); }
    void OnDrag(PointerEventData&) override { Note("drag"); }
    void OnEndDrag(PointerEventData&) override { Note("end"); }
};

struct BackRecorder : Behaviour, IBackHandler {
    std::vector<std::string>* log = nullptr;
    // True ends the back search at this node; false passes the request on to the next candidate.
    bool answer = true;
    bool OnBack() override {
        log->push_back(node()->Name() + ":back");
        return answer;
    }
};

class EventSystemTest : public fake::UiTest {
  protected:
    // Works for a component type with a public log member. Each call adds a further component even
    // if the node already has one of that type, which the tests with two handlers on one node rely
    // on. The returned pointer must not be used once the node is destroyed.
    template <class T = ClickOnly>
    T* Listen(Node* n) {
        T* r = n->AddComponent<T>();
        r->log = &log;
        return r;
    }
    std::vector<std::string> log;
};

// --- Raycast order through layers and groups ---

struct RaycastCase {
    const char* name;
    std::function<void(Node* back, Node* front)> setup;  // front is drawn after back
    const char* hit;                                     // node name, or "" for none
    // Kept apart from hit because a non-interactable node is still hit, yet gets no click.
    bool clickDelivered;
};

// Each case changes one thing about two overlapping boxes, then asks the same point twice: Raycast
// tells which node is hit, ClickAt whether a click is delivered there.
TEST_F(EventSystemTest, RaycastFollowsReverseDrawOrderAndTheFlags) {
    const RaycastCase cases[] = {
        {"later sibling is on top", [](Node*, Node*) {}, "Front", true},
        {"override canvas lifts the earlier node",
         [](Node* back, Node*) {
             // FakeSource sorts ascending by (layer, order) and reads the list backwards, so Back
             // at (0, 20) comes before Front at (0, 0) despite being drawn earlier in the tree.
             auto* c = back->AddComponent<FakeCanvas>();
             c->overrideSorting = true;
             c->sortingOrder = 20;
         },
         "Back", true},
        {"higher sorting layer beats a higher order",
         [](Node* back, Node* front) {
             // Keys compare layer first: (1, 0) beats (0, 99), so the order of 99 never comes into
             // play.
             auto* b = back->AddComponent<FakeCanvas>();
             b->overrideSorting = true;
             b->sortingLayer = 1;
             auto* f = front->AddComponent<FakeCanvas>();
             f->overrideSorting = true;
             f->sortingOrder = 99;
         },
         "Back", true},
        {"raycastTarget off lets the pointer through",
         [](Node*, Node* front) { front->GetComponent<FakeGraphic>()->raycastTarget = false; },
         "Back", true},
        {"blocksRaycasts off lets the pointer through",
         [](Node*, Node* front) { front->AddComponent<FakeGroup>()->blocksRaycasts = false; },
         "Back", true},
        {"a canvas without raycaster lets the pointer through",
         [](Node*, Node* front) { front->AddComponent<FakeCanvas>()->raycaster = false; }, "Back",
         true},
        {"not interactable blocks without delivering",
         [](Node*, Node* front) { front->AddComponent<FakeGroup>()->interactable = false; },
         "Front", false},
        {"alpha 0 still catches the pointer",
         [](Node*, Node* front) { front->GetComponent<FakeGraphic>()->alpha = 0.0f; }, "Front",
         true},
        {"inactive nodes are skipped", [](Node*, Node* front) { front->SetActive(false); }, "Back",
         true},
        {"a disabled graphic is skipped",
         [](Node*, Node* front) { front->GetComponent<FakeGraphic>()->SetEnabled(false); }, "Back",
         true},
        {"a group on the parent covers its children",
         [](Node* back, Node* front) {
             // As a child, Back inherits the blocking flag of the group on Front, so its own
             // graphic no longer catches the pointer. Front's graphic is off as well, which leaves
             // no node to hit.
             back->SetParent(front, true);
             front->GetComponent<FakeGraphic>()->raycastTarget = false;
             front->AddComponent<FakeGroup>()->blocksRaycasts = false;
         },
         "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // The boxes overlap from 150 to 300 on both axes, so (200, 200) lies in both and only
        // order and flags decide.
        Node* back = Box("Back", canvas, {100, 100, 200, 200});
        Node* front = Box("Front", canvas, {150, 150, 200, 200});
        // In the reparenting case destroying Front takes Back with it. The Ref then yields null,
        // where the raw pointer would dangle and be destroyed twice.
        Ref<Node> backRef(back);
        Listen(back);
        Listen(front);
        c.setup(back, front);
        Node* hit = EventSystem::Raycast({200, 200});
        EXPECT_EQ(hit ? hit->Name() : "", c.hit);
        EventSystem::ClickAt({200, 200});
        if (c.clickDelivered) {
            EXPECT_EQ(log, (std::vector<std::string>{std::string(c.hit) + ":click"}));
        } else {
            EXPECT_TRUE(log.empty());
        }
        DestroyImmediate(front);
        if (Node* b = backRef.Get()) DestroyImmediate(b);
    }
}

TEST_F(EventSystemTest, NoSourceHitsNothing) {
    // Replaces the source the fixture installed, so even a box lying under the point cannot be
    // found.
    EventSystem::SetRaycastSource(nullptr);
    Listen(Box("A", canvas, {0, 0, 500, 500}));
    EventSystem::ClickAt({10, 10});
    EXPECT_EQ(EventSystem::Raycast({10, 10}), nullptr);
    EXPECT_TRUE(log.empty());
}

// --- Bubbling ---

TEST_F(EventSystemTest, EventsGoToTheFirstNodeUpTheTreeThatHandlesThem) {
    Node* grand = Box("Grand", canvas, {0, 0, 400, 400});
    Node* parent = Box("Parent", grand, {0, 0, 300, 300});
    Node* leaf = Box("Leaf", parent, {0, 0, 100, 100});
    Listen(grand);
    Listen(parent);
    ClickOnly* disabled = Listen(leaf);
    // A disabled handler does not stop the search: the click passes Leaf and ends at Parent, so
    // Grand stays silent although it listens too.
    disabled->SetEnabled(false);
    Listen(parent)->log = &log;  // a second handler on the same node also hears it

    EventSystem::ClickAt({50, 50});
    EXPECT_EQ(log, (std::vector<std::string>{"Parent:click", "Parent:click"}));
}

// Press and click targets are looked up separately. Icon takes the press through DownOnly, but its
// one click handler is disabled, so the click climbs on to Button.
TEST_F(EventSystemTest, DownHandlerBelowDoesNotStealTheClickFromAButtonAbove) {
    Node* button = Box("Button", canvas, {0, 0, 300, 300});
    Node* icon = Box("Icon", button, {0, 0, 100, 100});
    Listen(button);
    Listen<Recorder>(icon)->log = nullptr;  // takes down/up, and would take click too
    icon->GetComponent<Recorder>()->SetEnabled(false);
    struct DownOnly : Behaviour, IPointerDownHandler {
        int downs = 0;
        void OnPointerDown(PointerEventData&) override { ++downs; }
    };
    auto* press = icon->AddComponent<DownOnly>();
    EventSystem::ClickAt({50, 50});
    EXPECT_EQ(press->downs, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"Button:click"}));
}

// --- Click versus drag ---

TEST_F(EventSystemTest, AClickNeedsDownAndUpOnTheSameHandlerWithinTheThreshold) {
    Node* a = Box("A", canvas, {0, 0, 200, 200});
    Node* b = Box("B", canvas, {300, 0, 200, 200});
    Listen(a);
    Listen(b);
    struct Case {
        const char* name;
        Vec2 down, move, up;
        bool click;
    };
    // With A spanning x 0 to 200 and B 300 to 500, a move of 8 still clicks and one of 20 does
    // not. The third case ends where it began, so passing the threshold must be remembered until
    // release rather than measured from the final position.
    const Case cases[] = {
        {"still", {50, 50}, {50, 50}, {50, 50}, true},
        {"moved below the threshold", {50, 50}, {58, 50}, {58, 50}, true},
        {"moved beyond and back", {50, 50}, {70, 50}, {50, 50}, false},
        {"released on another handler", {50, 50}, {350, 50}, {350, 50}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        EventSystem::PointerDownAt(c.down);
        EventSystem::MoveTo(c.move);
        EventSystem::PointerUpAt(c.up);
        EXPECT_EQ(!log.empty(), c.click);
        if (c.click) {
            EXPECT_EQ(log, (std::vector<std::string>{"A:click"}));
        }
    }
}

// Item takes the press and List the drag. The press announces a possible drag with init, the 5
// unit move sends nothing, and the 40 unit move begins the drag, sends Item its early up and then
// the first drag event. The release therefore brings only List:end, with no second up and no
// click.
TEST_F(EventSystemTest, ADragStartingOnAButtonGoesToTheScrollingAncestor) {
    Node* list = Box("List", canvas, {0, 0, 600, 600});
    Node* item = Box("Item", list, {0, 0, 200, 200});
    Listen<DragRecorder>(list);
    Listen<Recorder>(item);

    EventSystem::PointerDownAt({50, 50});
    EventSystem::MoveTo({50, 55});  // below the threshold: no drag yet
    EventSystem::MoveTo({50, 90});
    EXPECT_EQ(EventSystem::Dragged(), list);
    EventSystem::MoveTo({50, 120});
    EventSystem::PointerUpAt({50, 120});
    EXPECT_EQ(log, (std::vector<std::string>{"Item:enter", "Item:down", "List:init", "List:begin",
                                             "Item:up", "List:drag", "List:drag", "List:end"}));
}

// --- Synthetic clicks ---

TEST_F(EventSystemTest, SyntheticClickBubblesAndIgnoresInactiveNodes) {
    Node* button = Box("Button", canvas, {0, 0, 100, 100});
    Node* label = Box("Label", button, {0, 0, 50, 50});
    Listen(button);
    EXPECT_TRUE(EventSystem::Click(label));
    EXPECT_EQ(log, (std::vector<std::string>{"Button:click"}));
    // Label itself stays switched on; its inactive parent is enough to make the click fail.
    button->SetActive(false);
    EXPECT_FALSE(EventSystem::Click(label));
    EXPECT_FALSE(EventSystem::Click(nullptr));
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(EventSystemTest, ClickByPathPrefersTheActiveNodeOfThatPath) {
    // Two screens of the same name: the hidden one comes first in tree order.
    Node* hidden = Box("Screen", nullptr, {0, 0, 100, 100}, false);
    // This handler shares the log and the node name with the visible one, so a click sent to both
    // screens would show up as a second Ok:click.
    Listen(Box("Ok", hidden, {0, 0, 50, 50}));
    hidden->SetActive(false);
    Node* shown = Box("Screen", nullptr, {0, 0, 100, 100}, false);
    Node* ok = Box("Ok", shown, {0, 0, 50, 50});
    Listen(ok);
    Box("Label", ok, {0, 0, 10, 10});

    EXPECT_EQ(EventSystem::FindPath("Screen/Ok"), ok);
    EXPECT_EQ(EventSystem::FindPath("Screen"), shown);
    EXPECT_TRUE(EventSystem::ClickPath("Screen/Ok/Label"));  // bubbles up to Ok
    EXPECT_EQ(log, (std::vector<std::string>{"Ok:click"}));
    for (const char* missing : {"", "Screen/No", "Nope/Ok", "Screen/Ok/Label/Deeper"}) {
        SCOPED_TRACE(missing);
        EXPECT_FALSE(EventSystem::ClickPath(missing));
    }
    shown->SetActive(false);
    EXPECT_FALSE(EventSystem::ClickPath("Screen/Ok"));  // found, but nothing live to click
    EXPECT_EQ(log.size(), 1u);
}

// --- Hover ---

TEST_F(EventSystemTest, EnterAndExitFollowThePointerThroughTheTree) {
    Node* a = Box("A", canvas, {0, 0, 300, 300});
    Node* inner = Box("Inner", a, {0, 0, 100, 100});
    Node* b = Box("B", canvas, {400, 0, 100, 100});
    Listen<Recorder>(a);
    Listen<Recorder>(inner);
    Listen<Recorder>(b);
    EventSystem::MoveTo({200, 200});
    EventSystem::MoveTo({50, 50});
    EventSystem::MoveTo({450, 50});
    EventSystem::MoveTo({900, 900});
    EXPECT_EQ(log, (std::vector<std::string>{"A:enter", "Inner:enter", "Inner:exit", "A:exit",
                                             "B:enter", "B:exit"}));
}

// --- Handlers that change the tree mid-dispatch ---

// Driven through frames: inside Engine::Step a destroyed handler's memory outlives the dispatch.
TEST_F(EventSystemTest, HandlersMayDestroyOrDeactivateNodesMidDispatch) {
    struct Case {
        const char* name;
        std::function<void(Node* target, Node* other)> onFirst;
        std::vector<std::string> expected;
    };
    // Both recorders sit on the same node, so each event that is fully dispatched appears twice.
    const std::vector<std::string> entered{"T:enter", "T:enter"};
    auto with = [&](std::vector<std::string> rest) {
        std::vector<std::string> all = entered;
        all.insert(all.end(), rest.begin(), rest.end());
        return all;
    };
    const Case cases[] = {
        {"destroys its own node: the second handler there is skipped",
         [](Node* t, Node*) { DestroyImmediate(t); }, with({"T:down"})},
        {"deactivates its node: no up, no click", [](Node* t, Node*) { t->SetActive(false); },
         with({"T:down"})},
        {"deferred destroy: nothing more reaches it", [](Node* t, Node*) { Destroy(t); },
         with({"T:down"})},
        {"destroys another node", [](Node*, Node* o) { DestroyImmediate(o); },
         with({"T:down", "T:down", "T:up", "T:up", "T:click", "T:click", "T:exit", "T:exit"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        Node* t = Box("T", canvas, {0, 0, 100, 100});
        Node* other = Box("Other", canvas, {500, 500, 100, 100});
        // Added first and expected to hear the press first. A single T:down in an expected list
        // thus means that the second recorder was skipped.
        auto* first = Listen<Recorder>(t);
        Listen<Recorder>(t);
        bool fired = false;
        Ref<Node> tref(t);
        Ref<Node> oref(other);
        // Reacts to the first press only. The Refs are captured by value, while fired and c are
        // captured by reference and must outlive the nodes' handlers within this iteration.
        first->onEvent = [&fired, &c, tref, oref](const char* what) {
            if (fired || std::string(what) != "down") return;
            fired = true;
            c.onFirst(tref.Get(), oref.Get());
        };
        Frame([] { Input::InjectPointer({50.0f, 50.0f}, true); });
        Frame([] { Input::InjectPointer({50.0f, 50.0f}, false); });
        // Moving off T brings the exits where T is still live, and leaves the pointer outside so
        // that the next case starts with a fresh enter.
        Frame([] { Input::InjectPointer({900.0f, 900.0f}, false); });
        EXPECT_EQ(log, c.expected);
        if (Node* n = tref.Get()) Destroy(n);
        if (Node* n = oref.Get()) Destroy(n);
        // Destroy is deferred, so one more frame lets the nodes go before new ones take their
        // place.
        Frames(1);
    }
}

TEST_F(EventSystemTest, ClickHandlerDestroyingTheWholeScreenIsSafe) {
    Node* screen = Box("Screen", canvas, {0, 0, 500, 500});
    Node* button = Box("Button", screen, {0, 0, 100, 100});
    Ref<Node> ref(screen);
    // Destroys the clicked button's parent, and with it the component whose callback is still
    // running.
    Listen(button)->onClick = [ref] { DestroyImmediate(ref.Get()); };
    Frame([] { Input::InjectPointer({50.0f, 50.0f}, true); });
    Frame([] { Input::InjectPointer({50.0f, 50.0f}, false); });
    EXPECT_FALSE(ref);
    EXPECT_EQ(EventSystem::Hovered(), nullptr);
    Frame([] { Input::InjectPointer({60.0f, 60.0f}, false); });  // the old hover chain is gone
    EXPECT_EQ(EventSystem::Hovered(), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"Button:click"}));
}

// --- Frames from engine::Input ---

TEST_F(EventSystemTest, TheInputPhaseDispatchesThePointerThroughTheConverter) {
    Node* a = Box("A", canvas, {0, 0, 100, 100});
    Listen(a);
    // Window pixels (y down, 1080 x 1920 at scale 0.5) to canvas units.
    EventSystem::SetWindowToCanvas([](Vec2 w) { return Vec2{w.x * 2.0f, 1920.0f - w.y * 2.0f}; });
    // The converter gives x = 25 * 2 = 50 and y = 1920 - 935 * 2 = 50, inside A. Without it, y =
    // 935 would miss the box.
    Frame([] { Input::InjectPointer({25.0f, 935.0f}, true); });
    EXPECT_TRUE(EventSystem::IsPointerDown());
    EXPECT_EQ(EventSystem::Pressed(), a);
    Frame([] { Input::InjectPointer({25.0f, 935.0f}, false); });
    EXPECT_FALSE(EventSystem::IsPointerDown());
    EXPECT_EQ(log, (std::vector<std::string>{"A:click"}));
    // Down and up within one frame still click.
    Frame([] {
        Input::InjectPointer({25.0f, 935.0f}, true);
        Input::InjectPointer({25.0f, 935.0f}, false);
    });
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(EventSystemTest, TheWheelScrollsWhatIsUnderThePointer) {
    Listen<Recorder>(Box("List", canvas, {0, 0, 300, 300}));
    // A recorder also logs enter, so the single expected line shows that scrolling at a point does
    // not count as hovering there.
    EventSystem::ScrollAt({10, 10}, {0, 1});
    EventSystem::ScrollAt({900, 900}, {0, 1});  // nothing there
    EXPECT_EQ(log, (std::vector<std::string>{"List:scroll+"}));
}

// --- Back key ---

TEST_F(EventSystemTest, BackAsksTheSelectedNodeThenTheHandlerThenTheLastScreen) {
    Node* home = Box("Home", canvas, {0, 0, 10, 10});
    Node* dialog = Box("Dialog", canvas, {0, 0, 10, 10});
    auto* homeBack = Listen<BackRecorder>(home);
    auto* dialogBack = Listen<BackRecorder>(dialog);

    // No node is selected and no handler is set yet, so the search goes straight to the screens.
    // Dialog, the later sibling, answers first and keeps Home from being asked.
    Frame([] { Input::InjectKey(KeyCode::Escape, true); });
    EXPECT_EQ(log, (std::vector<std::string>{"Dialog:back"}));

    log.clear();
    dialogBack->answer = false;
    EXPECT_TRUE(EventSystem::Back());
    EXPECT_EQ(log, (std::vector<std::string>{"Dialog:back", "Home:back"}));

    log.clear();
    int calls = 0;
    // Home is asked once as the selected node and declines, then this handler accepts. Dialog
    // would log too, so its absence shows that the screens are not reached.
    EventSystem::SetBackHandler([&] { return ++calls > 0; });
    EventSystem::SetSelected(home);
    homeBack->answer = false;
    EXPECT_TRUE(EventSystem::Back());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"Home:back"}));
}

TEST_F(EventSystemTest, PressingElsewhereDeselects) {
    struct Selectee : Behaviour, ISelectHandler, IDeselectHandler {
        int selects = 0, deselects = 0;
        void OnSelect() override { ++selects; }
        void OnDeselect() override { ++deselects; }
    };
    Node* field = Box("Field", canvas, {0, 0, 100, 100});
    // Has a graphic but no handlers: pressing it is still enough to clear the selection.
    Box("Elsewhere", canvas, {200, 0, 100, 100});
    auto* s = field->AddComponent<Selectee>();
    EventSystem::SetSelected(field);
    EventSystem::ClickAt({50, 50});  // on the selected node: kept
    EXPECT_EQ(EventSystem::Selected(), field);
    EventSystem::ClickAt({250, 50});
    EXPECT_EQ(EventSystem::Selected(), nullptr);
    // Still one, because clicking the node that is already selected does not select it again.
    EXPECT_EQ(s->selects, 1);
    EXPECT_EQ(s->deselects, 1);
}

}  // namespace
}  // namespace engine
