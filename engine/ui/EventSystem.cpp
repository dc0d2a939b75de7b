/*
 * Turns pointer positions, button edges, wheel steps and back presses into handler calls on nodes.
 * ProcessFrame and the synthetic pointer calls share the same move, press, release and scroll
 * steps, which work on one EventState. A press records its targets in the pointer data, moves may
 * turn it into a drag, and the release reads the targets back to choose between up, click and
 * end-drag. Targets are kept as weak Ref handles and looked up again after handler calls, since a
 * handler may destroy them.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/WidgetTargets.h"

namespace engine {
namespace {

// Stop replaces all of this except the generation, while Start resets the pointer, hover,
// selection and back handler and leaves the source, converter and threshold as set.
struct EventState {
    std::shared_ptr<IRaycastSource> source;
    std::function<Vec2(Vec2)> windowToCanvas;
    std::function<bool()> backHandler;
    float dragThreshold = EventSystem::kDefaultDragThreshold;

    PointerEventData pointer;
    std::vector<Ref<Node>> hoverChain;  // the target first, then its ancestors, as entered
    Ref<Node> selected;
    bool pressFromInput = false;  // the current press came from engine::Input, not a test call
    // Empty until the first frame after Start, so that frame counts as a move and sets the hover
    // even when the mouse is still.
    std::optional<Vec2> lastWindowPos;

    bool running = false;
    int generation = 0;  // hooks of an earlier Start see a newer number and do nothing
};

EventState& S() {
    static EventState state;
    return state;
}

// An exception ends only the handler that threw it: it is logged with the event's name and the
// dispatch goes on.
template <class F>
void SafeCall(const char* what, F&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Log::Error(std::string("[UI] ") + what + " threw: " + e.what());
    } catch (...) {
        Log::Error(std::string("[UI] ") + what + " threw a non-standard exception");
    }
}

bool Live(const Node* n) {
    return n && n->ActiveInHierarchy() && !n->IsDestroying();
}

// The enabled handlers of kind I on one node, as weak handles taken before any is called.
template <class I>
std::vector<Ref<I>> HandlersOn(const Node* n) {
    std::vector<Ref<I>> out;
    if (!Live(n)) return out;
    for (int i = 0; i < n->ComponentCount(); ++i) {
        Behaviour* b = n->GetComponentAt(i);
        if (!b || !b->IsActiveAndEnabled() || b->IsDestroying()) continue;
        // The handler interfaces do not derive from Behaviour, so this casts across and only the
        // run-time type decides.
        if (auto* h = dynamic_cast<I*>(b)) out.emplace_back(h);
    }
    return out;
}

template <class I>
bool HasHandler(const Node* n) {
    return !HandlersOn<I>(n).empty();
}

// Calls every handler of kind I on n, re-checking each just before its call, since an earlier
// one may have destroyed or disabled it. True when n had any.
template <class I, class F>
bool ExecuteOn(Node* n, const char* what, F&& call) {
    auto handlers = HandlersOn<I>(n);
    for (auto& ref : handlers) {
        I* h = ref.Get();
        if (!h) continue;
        // The enabled state lives on the Behaviour side, so the interface pointer is cast back to
        // it.
        auto* b = dynamic_cast<Behaviour*>(h);
        if (!b || !b->IsActiveAndEnabled() || b->IsDestroying()) continue;
        SafeCall(what, [&] { call(*h); });
    }
    // Judged by the handlers found at the start, so it is true even when each was disabled before
    // its turn.
    return !handlers.empty();
}

// A node whose handlers of this kind are all disabled counts as having none, and the search climbs
// past it.
template <class I>
Node* FindHandlerNode(Node* start) {
    for (Node* n = start; n; n = n->Parent()) {
        if (HasHandler<I>(n)) return n;
    }
    return nullptr;
}

template <class I, class F>
Ref<Node> ExecuteHierarchy(Node* start, const char* what, F&& call) {
    Node* n = FindHandlerNode<I>(start);
    if (!n) return {};
    // Taken before the handlers run, because n may dangle afterwards; the caller then gets a
    // handle that reads as null.
    Ref<Node> ref(n);
    ExecuteOn<I>(n, what, std::forward<F>(call));
    return ref;
}

// The hit and whether events may be delivered to it (its CanvasGroups are interactable).
struct Hit {
    Node* node = nullptr;
    bool interactable = true;
};

// Walks the candidates in the source's order and skips those that cannot be hit, so the pointer
// falls through to the graphic beneath them.
Hit RaycastHit(Vec2 p) {
    auto& s = S();
    if (!s.source) return {};
    std::vector<RaycastCandidate> candidates;
    s.source->CollectTopmostFirst(p, candidates);
    for (const auto& c : candidates) {
        Behaviour* g = c.graphic.Get();
        if (!g || !g->IsActiveAndEnabled()) continue;
        Node* n = g->node();
        if (!Live(n)) continue;
        if (!c.raycastTarget || !c.blocksRaycasts || !c.hasRaycaster) continue;
        // A graphic that is not interactable still ends the search, because it covers what lies
        // below.
        return {n, c.interactable};
    }
    return {};
}

// Gives null for a hit that is not interactable instead of trying the graphic beneath, so a
// disabled panel swallows the pointer.
Node* EventTarget(Vec2 p) {
    Hit hit = RaycastHit(p);
    return hit.interactable ? hit.node : nullptr;
}

bool Contains(const std::vector<Ref<Node>>& chain, const Node* n) {
    return std::any_of(chain.begin(), chain.end(),
                       [n](const Ref<Node>& r) { return r.Get() == n; });
}

// Compares the old and new chains from target to root, and sends exit to nodes only in the old
// one, then enter to nodes only in the new one. Moving from one button to its sibling in the same
// panel exits the first and enters the second, while the panel hears nothing.
void UpdateHover(Node* target) {
    auto& s = S();
    std::vector<Ref<Node>> chain;
    for (Node* n = target; n; n = n->Parent()) chain.emplace_back(n);
    std::vector<Ref<Node>> old = std::move(s.hoverChain);
    // Stored before any handler runs, so a handler that moves the pointer again compares against
    // the new chain.
    s.hoverChain = chain;
    s.pointer.pointerEnter = target;
    PointerEventData ev = s.pointer;
    for (auto& r : old) {
        Node* n = r.Get();
        if (!n || Contains(chain, n)) continue;
        ExecuteOn<IPointerExitHandler>(n, "OnPointerExit",
                                       [&](IPointerExitHandler& h) { h.OnPointerExit(ev); });
    }
    for (auto& r : chain) {
        Node* n = r.Get();
        if (!n || Contains(old, n)) continue;
        ExecuteOn<IPointerEnterHandler>(n, "OnPointerEnter",
                                        [&](IPointerEnterHandler& h) { h.OnPointerEnter(ev); });
    }
}

// Distance is measured from the press point, not summed over moves. With the default threshold of
// 10, moves to 4 and then 9 units away start nothing; one to 12 cancels the click and sends
// begin-drag and the first drag in the same call.
void ProcessDrag(Vec2 p) {
    auto& s = S();
    PointerEventData& d = s.pointer;
    const float dist = Vec2::Distance(d.pressPosition, p);
    // Applies without a drag target too, and returning to the press point does not make the press
    // clickable again.
    if (dist >= s.dragThreshold) d.eligibleForClick = false;
    if (!d.pointerDrag) return;
    if (!d.dragging) {
        // An initialize-potential-drag handler that clears useDragThreshold makes the drag begin
        // with the first movement.
        if (d.useDragThreshold && dist < s.dragThreshold) return;
        d.dragging = true;
        ExecuteOn<IBeginDragHandler>(d.pointerDrag.Get(), "OnBeginDrag",
                                     [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        // A press that another handler took ends here: it gets its up and no click.
        Node* press = d.pointerPress.Get();
        if (press && press != d.pointerDrag.Get()) {
            // Cleared before the up is sent, so ReleaseInternal finds no press node and does not
            // send a second up.
            d.pointerPress.Reset();
            d.eligibleForClick = false;
            ExecuteOn<IPointerUpHandler>(press, "OnPointerUp",
                                         [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
        }
    }
    // Looked up again, since the handlers above may have destroyed the node or ended the press.
    if (Node* drag = d.pointerDrag.Get(); drag && d.dragging) {
        ExecuteOn<IDragHandler>(drag, "OnDrag", [&](IDragHandler& h) { h.OnDrag(d); });
    }
}

void MoveInternal(Vec2 p) {
    auto& s = S();
    const bool moved = p != s.pointer.position;
    s.pointer.delta = p - s.pointer.position;
    s.pointer.position = p;
    // Hover is refreshed even at an unchanged point, as the graphics under it may have changed; a
    // drag needs real movement.
    UpdateHover(EventTarget(p));
    if (s.pointer.pressed && moved) ProcessDrag(p);
}

// The press data is filled in first, then the old selection ends, then the down handlers run. They
// can therefore read the click and drag targets, and a node they select stays selected.
void PressInternal(Vec2 p) {
    auto& s = S();
    PointerEventData& d = s.pointer;
    d.pressed = true;
    d.position = p;
    d.pressPosition = p;
    d.delta = {};
    d.dragging = false;
    d.eligibleForClick = true;
    d.useDragThreshold = true;
    d.synthetic = false;

    // Held weakly because the deselect and down handlers run before its last use.
    Ref<Node> hit(EventTarget(p));
    d.rawPointerPress = hit;
    d.pointerClick = FindHandlerNode<IPointerClickHandler>(hit.Get());
    d.pointerDrag = FindHandlerNode<IDragHandler>(hit.Get());

    // Pressing anywhere but the selected node (or its select handler) ends the selection.
    if (FindHandlerNode<ISelectHandler>(hit.Get()) != s.selected.Get()) {
        EventSystem::SetSelected(nullptr);
    }
    Ref<Node> press = ExecuteHierarchy<IPointerDownHandler>(
        hit.Get(), "OnPointerDown", [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // With no down handler the click node stands in, so Pressed reports it and the release sends
    // it the up.
    d.pointerPress = press ? press : d.pointerClick;
    if (Node* drag = d.pointerDrag.Get()) {
        ExecuteOn<IInitializePotentialDragHandler>(
            drag, "OnInitializePotentialDrag",
            [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(d); });
    }
}

void ReleaseInternal(Vec2 p) {
    auto& s = S();
    // A second release, or one whose press Start has forgotten, ends here.
    if (!s.pointer.pressed) return;
    // Handlers get the press as it was; the state is cleared first so they may start another.
    PointerEventData ev = s.pointer;
    ev.position = p;
    PointerEventData& d = s.pointer;
    d.pressed = false;
    d.dragging = false;
    d.eligibleForClick = false;
    d.pointerPress.Reset();
    d.pointerClick.Reset();
    d.pointerDrag.Reset();
    d.rawPointerPress.Reset();
    s.pressFromInput = false;

    // Found before the up handlers run, so something they open on top does not get in the way of
    // the click.
    Ref<Node> hit(EventTarget(p));
    if (Node* press = ev.pointerPress.Get()) {
        ExecuteOn<IPointerUpHandler>(press, "OnPointerUp",
                                     [&](IPointerUpHandler& h) { h.OnPointerUp(ev); });
    }
    Node* click = ev.pointerClick.Get();
    // The nearest click handler under the release point must be the one that was pressed: pressing
    // one button and letting go over another clicks neither.
    if (ev.eligibleForClick && click && FindHandlerNode<IPointerClickHandler>(hit.Get()) == click) {
        ExecuteOn<IPointerClickHandler>(click, "OnPointerClick",
                                        [&](IPointerClickHandler& h) { h.OnPointerClick(ev); });
    }
    // Pairs with begin-drag: a press that never became a drag gets no end event.
    if (Node* drag = ev.pointerDrag.Get(); drag && ev.dragging) {
        ExecuteOn<IEndDragHandler>(drag, "OnEndDrag", [&](IEndDragHandler& h) { h.OnEndDrag(ev); });
    }
}

// Works on a copy of the pointer data, so the wheel step does not stay behind for later events.
void ScrollInternal(Vec2 p, Vec2 delta) {
    PointerEventData ev = S().pointer;
    ev.position = p;
    ev.scrollDelta = delta;
    ExecuteHierarchy<IScrollHandler>(EventTarget(p), "OnScroll",
                                     [&](IScrollHandler& h) { h.OnScroll(ev); });
}

// Asks in component order and stops calling after the first true. A handler that throws counts as
// not having handled the press, since the assignment is never reached.
bool AskBackHandlers(Node* n) {
    bool handled = false;
    for (auto& ref : HandlersOn<IBackHandler>(n)) {
        IBackHandler* h = ref.Get();
        if (!h || handled) continue;
        SafeCall("OnBack", [&] { handled = h->OnBack(); });
    }
    return handled;
}

}  // namespace

// --- Set-up ---

void EventSystem::Start() {
    auto& s = S();
    s.pointer = {};
    s.hoverChain.clear();
    s.selected.Reset();
    s.backHandler = nullptr;
    s.pressFromInput = false;
    s.lastWindowPos.reset();
    s.running = true;
    // Each hook captures its own number. After a second Start the first hook holds 1 while the
    // state holds 2, so it returns and no frame is processed twice.
    const int generation = ++s.generation;
    Engine::AddFrameHook(FramePhase::Input, [generation] {
        if (S().generation == generation) ProcessFrame();
    });
}

void EventSystem::Stop() {
    auto& s = S();
    // The number goes up across the reset. If it began at 0 again, the next Start would reach an
    // old hook's number and wake that hook too.
    const int generation = s.generation + 1;
    s = EventState{};
    s.generation = generation;
}

void EventSystem::SetRaycastSource(std::shared_ptr<IRaycastSource> source) {
    S().source = std::move(source);
}

IRaycastSource* EventSystem::RaycastSource() {
    return S().source.get();
}

void EventSystem::SetWindowToCanvas(std::function<Vec2(Vec2)> convert) {
    S().windowToCanvas = std::move(convert);
}

void EventSystem::SetDragThreshold(float canvasUnits) {
    // A negative value becomes 0, and at 0 each movement of a held pointer cancels the click.
    S().dragThreshold = std::max(0.0f, canvasUnits);
}

float EventSystem::DragThreshold() {
    return S().dragThreshold;
}

// --- Queries ---

Node* EventSystem::Raycast(Vec2 canvasPoint) {
    // Unlike Hovered, this also returns a target that is not interactable.
    return RaycastHit(canvasPoint).node;
}

Node* EventSystem::Hovered() {
    return S().pointer.pointerEnter.Get();
}

Node* EventSystem::Pressed() {
    return S().pointer.pointerPress.Get();
}

Node* EventSystem::Dragged() {
    const auto& d = S().pointer;
    return d.dragging ? d.pointerDrag.Get() : nullptr;
}

bool EventSystem::IsPointerDown() {
    return S().pointer.pressed;
}

// --- Selection ---

void EventSystem::SetSelected(Node* node) {
    auto& s = S();
    if (s.selected.Get() == node) return;
    Ref<Node> old = s.selected;
    // Stored before the deselect call, so a handler asking for Selected already sees the new node.
    s.selected = node;
    if (Node* o = old.Get()) {
        ExecuteOn<IDeselectHandler>(o, "OnDeselect", [](IDeselectHandler& h) { h.OnDeselect(); });
    }
    // The deselect handler may have selected another node or destroyed this one; the handle then
    // no longer matches and no select is sent.
    if (node && s.selected.Get() == node) {
        ExecuteOn<ISelectHandler>(node, "OnSelect", [](ISelectHandler& h) { h.OnSelect(); });
    }
}

Node* EventSystem::Selected() {
    return S().selected.Get();
}

// --- Synthetic events ---

bool EventSystem::Click(Node* node) {
    Node* target = FindHandlerNode<IPointerClickHandler>(node);
    // No raycast is made, so a covered node can be clicked too. The groups are asked from the
    // given node, not from the ancestor that handles the click.
    if (!target || !GroupsAllowInteraction(node)) return false;
    // A separate event, so the real pointer's press, hover and drag stay as they are.
    PointerEventData ev;
    ev.synthetic = true;
    ev.position = node->WorldPosition();
    ev.pressPosition = ev.position;
    ev.rawPointerPress = node;
    ev.pointerPress = target;
    ev.pointerClick = target;
    ev.eligibleForClick = true;
    ExecuteOn<IPointerClickHandler>(target, "OnPointerClick",
                                    [&](IPointerClickHandler& h) { h.OnPointerClick(ev); });
    return true;
}

Node* EventSystem::FindPath(std::string_view path) {
    const size_t slash = path.find('/');
    // "Menu/Panel/Ok" splits into "Menu" and "Panel/Ok". Without a slash the length is npos, which
    // takes the whole path as the root's name.
    const std::string_view rootName = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    Node* fallback = nullptr;
    for (Node* root : SceneManager::GetRootNodes()) {
        if (root->Name() != rootName) continue;
        Node* n = rest.empty() ? root : root->FindChild(rest);
        if (!n) continue;
        if (Live(n)) return n;
        // The first inactive match is kept in case no later root has a live one.
        if (!fallback) fallback = n;
    }
    return fallback;
}

bool EventSystem::ClickPath(std::string_view path) {
    Node* n = FindPath(path);
    return n && Click(n);
}

void EventSystem::ClickAt(Vec2 canvasPoint) {
    PointerDownAt(canvasPoint);
    PointerUpAt(canvasPoint);
}

void EventSystem::PointerDownAt(Vec2 canvasPoint) {
    MoveInternal(canvasPoint);
    // A press still held gets its release first, so downs and ups stay paired.
    if (S().pointer.pressed) ReleaseInternal(canvasPoint);
    PressInternal(canvasPoint);
    // Keeps ProcessFrame from releasing this press just because the real button is up; it lasts
    // until PointerUpAt or another press.
    S().pressFromInput = false;
}

void EventSystem::MoveTo(Vec2 canvasPoint) {
    MoveInternal(canvasPoint);
}

void EventSystem::PointerUpAt(Vec2 canvasPoint) {
    MoveInternal(canvasPoint);
    ReleaseInternal(canvasPoint);
}

void EventSystem::ScrollAt(Vec2 canvasPoint, Vec2 delta) {
    ScrollInternal(canvasPoint, delta);
}

// --- Back key ---

void EventSystem::SetBackHandler(std::function<bool()> handler) {
    S().backHandler = std::move(handler);
}

bool EventSystem::Back() {
    Ref<Node> selected = S().selected;
    if (Node* n = selected.Get(); n && AskBackHandlers(n)) return true;
    if (auto handler = S().backHandler) {  // a copy: the handler may replace itself
        bool handled = false;
        SafeCall("back handler", [&] { handled = handler(); });
        if (handled) return true;
    }
    // The last in tree order is the screen opened last.
    std::vector<Ref<Node>> nodes;
    for (Node* root : SceneManager::GetRootNodes()) {
        for (IBackHandler* h : root->GetComponentsInChildren<IBackHandler>(false)) {
            auto* b = dynamic_cast<Behaviour*>(h);
            if (!b || !b->IsActiveAndEnabled()) continue;
            Node* n = b->node();
            if (n == selected.Get()) continue;  // already asked
            // Several handlers in a row on one node add it once, since AskBackHandlers goes
            // through all of them.
            if (nodes.empty() || nodes.back().Get() != n) nodes.emplace_back(n);
        }
    }
    // Asked only after the walk is over, because a handler may close screens and change the tree.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        if (Node* n = it->Get(); n && AskBackHandlers(n)) return true;
    }
    return false;
}

// --- Frame ---

void EventSystem::ProcessFrame() {
    auto& s = S();
    if (!s.running) return;
    const SDL_FPoint m = Input::MousePosition();
    const Vec2 window{m.x, m.y};
    const bool moved = !s.lastWindowPos || *s.lastWindowPos != window;
    const bool down = Input::GetMouseButtonDown(0);
    const bool up = Input::GetMouseButtonUp(0);
    const Vec2 p = s.windowToCanvas ? s.windowToCanvas(window) : window;
    s.lastWindowPos = window;

    // Move, press and release run in this order, so a button that goes down and up within one
    // frame still gives hover, down, up and click.
    if (moved) MoveInternal(p);
    if (down) {
        if (S().pointer.pressed) ReleaseInternal(p);
        PressInternal(p);
        // Set after the press, because a release just before it clears the flag.
        S().pressFromInput = true;
    }
    if (up && S().pressFromInput) {
        ReleaseInternal(p);
    } else if (!down && S().pressFromInput && S().pointer.pressed && !Input::GetMouseButton(0)) {
        ReleaseInternal(p);  // the release was lost (the window lost focus meanwhile)
    }

    const SDL_FPoint wheel = Input::MouseScrollDelta();
    if (wheel.x != 0.0f || wheel.y != 0.0f) ScrollInternal(p, {wheel.x, wheel.y});

    if (Input::BackPressedThisFrame()) Back();
}

}  // namespace engine
