/*
 * Keeps the scene tree and works out where each node's rectangle lies. Ownership moves between
 * sibling lists, either a parent's children or the roots in the engine state, while parent_ is a
 * plain back pointer that must change together with them. Position, size, rotation and scale
 * queries go through Transform(), which refreshes a per-node cache from the public fields and the
 * parent's cache. Changes to activity, parent or components are handed to Lifecycle after the
 * links are in place, and destruction is passed to it entirely.
 */
#include "engine/core/Node.h"

#include <algorithm>

#include "engine/core/detail/EngineState.h"
#include "engine/core/detail/Lifecycle.h"
#include "engine/core/Log.h"

namespace engine {

using detail::Lifecycle;
using detail::State;

namespace {

// A zero scale cannot be inverted; returning 0 keeps infinities and NaN out of the stored
// transforms.
float SafeDiv(float a, float b) {
    return b != 0.0f ? a / b : 0.0f;
}

}  // namespace

// --- Creation ---

Node* Node::Create(std::string name, Node* parent) {
    // The constructor is private, so std::make_unique could not call it.
    auto owned = std::unique_ptr<Node>(new Node(std::move(name)));
    Node* node = owned.get();
    node->parent_ = parent;
    (parent ? parent->children_ : State().roots).push_back(std::move(owned));
    return node;
}

Node::~Node() = default;

// --- Identity and activity ---

bool Node::ActiveInHierarchy() const {
    // One inactive ancestor is enough to make the node inactive, whatever its own flag says.
    for (const Node* n = this; n; n = n->parent_) {
        if (!n->activeSelf_) return false;
    }
    return true;
}

void Node::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // The flag is set before Reconcile, so callbacks run by it already read the new state.
    activeSelf_ = active;
    Lifecycle::Reconcile(this);
}

// A node counts as destroying as soon as an ancestor is marked, even though its own flags are
// still false.
bool Node::IsDestroying() const {
    for (const Node* n = this; n; n = n->parent_) {
        if (n->destroyPending_ || n->destroying_) return true;
    }
    return false;
}

// --- Tree ---

std::vector<std::unique_ptr<Node>>& Node::Siblings() const {
    return parent_ ? parent_->children_ : State().roots;
}

std::unique_ptr<Node> Node::Detach() {
    auto& list = Siblings();
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == this) {
            // The pointer is moved out before erase; otherwise erasing the entry would delete this
            // very node.
            std::unique_ptr<Node> owned = std::move(*it);
            list.erase(it);
            return owned;
        }
    }
    return nullptr;  // not reached: every live node sits in its sibling list
}

void Node::SetParent(Node* parent, bool keepWorldPosition) {
    // Setting the current parent again is a no-op, so the node also keeps its place among its
    // siblings.
    if (parent == parent_ || parent == this) return;
    // The tree under a node being destroyed is locked: moving a node into or out of it would
    // let a half-destroyed object escape, or a live one be freed with the rest.
    auto locked = [](const Node* n) {
        for (; n; n = n->parent_) {
            if (n->destroying_) return true;
        }
        return false;
    };
    if (locked(this) || locked(parent)) {
        Log::Error("[Node] cannot move '" + name_ + "' into or out of a tree being destroyed");
        return;
    }
    // Such a move would close a loop: no root would own the branch any more, and walks up parent_
    // would never end.
    if (parent && parent->IsChildOf(this)) {
        Log::Error("[Node] cannot make '" + name_ + "' a child of its own descendant");
        return;
    }
    // Read before the move, because these values depend on the old parent chain.
    const Vec2 worldPos = WorldPosition();
    const float worldRot = WorldRotation();
    const Vec2 worldScale = WorldScale();

    std::unique_ptr<Node> owned = Detach();
    parent_ = parent;
    (parent ? parent->children_ : State().roots).push_back(std::move(owned));
    Lifecycle::TreeChanged();

    if (keepWorldPosition) {
        const float parentRot = parent ? parent->WorldRotation() : 0.0f;
        const Vec2 parentScale = parent ? parent->WorldScale() : Vec2{1.0f, 1.0f};
        // Undoes the new parent's share: world rotation 90 under a parent at 30 leaves 60, and
        // world scale 2 under a parent scale of 4 leaves 0.5. A parent scale of 0 yields a local
        // scale of 0.
        localRotation = worldRot - parentRot;
        localScale.x = SafeDiv(worldScale.x, parentScale.x);
        localScale.y = SafeDiv(worldScale.y, parentScale.y);
        SetWorldPosition(worldPos);
    }
    // Runs last, since the new ancestors may change whether the subtree is active, and callbacks
    // should see the final position.
    Lifecycle::Reconcile(this);
}

Node* Node::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children_[static_cast<size_t>(index)].get();
}

int Node::GetSiblingIndex() const {
    const auto& list = Siblings();
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return static_cast<int>(i);
    }
    return -1;
}

void Node::SetSiblingIndex(int index) {
    auto& list = Siblings();
    const int from = GetSiblingIndex();
    if (from < 0 || list.empty()) return;
    // Out-of-range requests go to the nearest end: in a list of four, -3 becomes 0 and 9 becomes
    // 3.
    const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from < to) {
        // Rotating only the span between both places keeps the others in order. In A B C D, moving
        // B from 1 to 3 gives A C D B; the branch below moves D from 3 to 1, giving A D B C.
        std::rotate(list.begin() + from, list.begin() + from + 1, list.begin() + to + 1);
    } else if (from > to) {
        std::rotate(list.begin() + to, list.begin() + from, list.begin() + from + 1);
    }
    if (from != to) Lifecycle::TreeChanged();
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(Siblings().size()) - 1);
}

// Takes one name per round, going down a level each time. Empty parts are skipped, so "/A//B"
// equals "A/B", and an empty path returns null. The first child with a matching name is followed
// without going back: if two children are called A and only the second holds B, "A/B" is not
// found.
Node* Node::FindChild(std::string_view path) const {
    const Node* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const Node* next = nullptr;
        for (const auto& child : current->children_) {
            if (child->name_ == part) {
                next = child.get();
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
    }
    return current == this ? nullptr : const_cast<Node*>(current);
}

bool Node::IsChildOf(const Node* ancestor) const {
    for (const Node* n = this; n; n = n->parent_) {
        if (n == ancestor) return true;
    }
    return false;
}

Node* Node::Root() {
    Node* n = this;
    while (n->parent_) n = n->parent_;
    return n;
}

// --- Components ---

Behaviour* Node::GetComponentAt(int index) const {
    if (index < 0 || index >= ComponentCount()) return nullptr;
    return components_[static_cast<size_t>(index)].get();
}

Behaviour* Node::AttachComponent(std::unique_ptr<Behaviour> component) {
    Behaviour* b = component.get();
    // The back pointer and ownership are set before ReconcileOne, which may run the component's
    // callbacks. A callback may destroy the component, which is why AddComponent checks it through
    // a Ref instead of using this result.
    b->node_ = this;
    components_.push_back(std::move(component));
    Lifecycle::TreeChanged();
    Lifecycle::ReconcileOne(b);
    return b;
}

// --- Rect transform ---

Node::SettledTransforms::SettledTransforms() : outermost_(!State().transformsSettled) {
    if (!outermost_) return;
    State().transformsSettled = true;
    ++State().settledScope;
}

Node::SettledTransforms::~SettledTransforms() {
    if (outermost_) State().transformsSettled = false;
}

const Node::TransformCache& Node::Transform() const {
    auto& s = State();
    TransformCache& c = cache_;
    if (s.transformsSettled && c.checkedIn == s.settledScope && c.stamp != 0) return c;
    // The parent is brought up to date first; a recomputed parent has a new stamp, which
    // invalidates its children without visiting them.
    const TransformCache* up = parent_ ? &parent_->Transform() : nullptr;
    const uint64_t parentStamp = up ? up->stamp : s.screenStamp;
    c.checkedIn = s.transformsSettled ? s.settledScope : 0;
    // The fields are public and can be written without notice, so changes are found by comparing
    // them with the copies from the last computation.
    if (c.stamp != 0 && c.parentStamp == parentStamp && c.anchorMin == anchorMin &&
        c.anchorMax == anchorMax && c.pivot == pivot && c.anchoredPosition == anchoredPosition &&
        c.sizeDelta == sizeDelta && c.scale == localScale.XY() && c.rotation == localRotation)
        return c;
    c.anchorMin = anchorMin;
    c.anchorMax = anchorMax;
    c.pivot = pivot;
    c.anchoredPosition = anchoredPosition;
    c.sizeDelta = sizeDelta;
    c.scale = localScale.XY();
    c.rotation = localRotation;
    c.parentStamp = parentStamp;
    c.stamp = ++s.transformStamp;

    // The parent's rect in its own space, where its pivot is the origin: size 200 x 100 with pivot
    // (0.5, 0.5) starts at (-100, -50).
    const Rect pr = up ? Rect{-up->pivot.x * up->size.x, -up->pivot.y * up->size.y, up->size.x,
                              up->size.y}
                       : Engine::ScreenRect();
    // With a parent 1000 wide, anchors 0 to 1 and sizeDelta -40, the width is 960; with equal
    // anchors the parent drops out and sizeDelta is the size.
    c.size = pr.Size() * (anchorMax - anchorMin) + sizeDelta;
    const Vec2 anchorPivot = anchorMin + (anchorMax - anchorMin) * pivot;
    c.localPosition = pr.Min() + pr.Size() * anchorPivot + anchoredPosition;
    c.worldRotation = (up ? up->worldRotation : 0.0f) + localRotation;
    c.worldScale = (up ? up->worldScale : Vec2{1.0f, 1.0f}) * localScale.XY();
    // The images of the local unit axes in the parent's space, scaled first and then rotated.
    // Chaining them through the parent's axes maps a point to world space without walking up the
    // tree.
    const Vec2 ax = Vec2{localScale.x, 0.0f}.Rotated(localRotation);
    const Vec2 ay = Vec2{0.0f, localScale.y}.Rotated(localRotation);
    if (up) {
        const WorldAxes& p = up->world;
        c.world.origin = p.origin + p.axisX * c.localPosition.x + p.axisY * c.localPosition.y;
        c.world.axisX = p.axisX * ax.x + p.axisY * ax.y;
        c.world.axisY = p.axisX * ay.x + p.axisY * ay.y;
    } else {
        c.world = {c.localPosition, ax, ay};
    }
    return c;
}

Rect Node::ParentRect() const {
    return parent_ ? parent_->GetRect() : Engine::ScreenRect();
}

Vec2 Node::Size() const {
    return Transform().size;
}

// Solves the size formula for sizeDelta, so the result holds for the current parent size; with
// stretched anchors, a later parent resize changes it again.
void Node::SetSize(Vec2 size) {
    const Rect pr = ParentRect();
    sizeDelta = size - pr.Size() * (anchorMax - anchorMin);
}

Rect Node::GetRect() const {
    const Vec2 size = Size();
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vec2 Node::AnchorReferencePoint() const {
    return Transform().localPosition - anchoredPosition;
}

Vec2 Node::LocalPosition() const {
    return Transform().localPosition;
}

void Node::SetLocalPosition(Vec2 position) {
    const Rect pr = ParentRect();
    const Vec2 anchorPivot = anchorMin + (anchorMax - anchorMin) * pivot;
    // Subtracts everything except anchoredPosition from the pivot formula; anchors and pivot stay
    // as they are.
    anchoredPosition = position - (pr.Min() + pr.Size() * anchorPivot);
}

Vec2 Node::WorldPosition() const {
    const Vec2 local = LocalPosition();
    return parent_ ? parent_->TransformPoint(local) : local;
}

void Node::SetWorldPosition(Vec2 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

float Node::WorldRotation() const {
    return Transform().worldRotation;
}

Vec2 Node::WorldScale() const {
    return Transform().worldScale;
}

// Scales, rotates, then moves, one level per call up to the root. With scale 2, rotation 90 and
// position (100, 50), the point (10, 0) becomes (20, 0), then (0, 20), then (100, 70).
Vec2 Node::TransformPoint(Vec2 local) const {
    const TransformCache& c = Transform();
    const Vec2 inParent = c.localPosition + (local * c.scale).Rotated(c.rotation);
    return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint in reverse, starting from the root: (100, 70) in the example there becomes
// (0, 20), (20, 0) and (10, 0). An axis with scale 0 gives 0.
Vec2 Node::InverseTransformPoint(Vec2 world) const {
    const Vec2 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    const TransformCache& c = Transform();
    const Vec2 unrotated = (inParent - c.localPosition).Rotated(-c.rotation);
    return {SafeDiv(unrotated.x, c.scale.x), SafeDiv(unrotated.y, c.scale.y)};
}

const Node::WorldAxes& Node::GetWorldAxes() const {
    return Transform().world;
}

std::array<Vec2, 4> Node::GetWorldCorners() const {
    const Rect r = GetRect();
    const WorldAxes& w = GetWorldAxes();
    auto at = [&w](float x, float y) { return w.origin + w.axisX * x + w.axisY * y; };
    return {at(r.x, r.y), at(r.x, r.y + r.height), at(r.x + r.width, r.y + r.height),
            at(r.x + r.width, r.y)};
}

// --- Destruction ---

void Destroy(Node* node) {
    // Repeated calls, and calls for a node below one already marked, do nothing, so a node is not
    // queued twice.
    if (!node || !node->IsAlive() || node->IsDestroying()) return;
    Lifecycle::MarkDestroyPending(node);
}

void Destroy(Behaviour* component) {
    if (!component || !component->IsAlive() || component->IsDestroying()) return;
    Lifecycle::MarkDestroyPending(component);
}

void DestroyImmediate(Node* node) {
    Lifecycle::DestroyNodeNow(node);
}

void DestroyImmediate(Behaviour* component) {
    Lifecycle::DestroyComponentNow(component);
}

}  // namespace engine
