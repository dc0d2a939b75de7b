#pragma once
// Node: an object of the scene tree. It has a name, an active flag, a parent, ordered children,
// a rect transform and an ordered list of components (Behaviours). The tree owns nodes and
// components: hold Ref<Node> / Ref<T> across frames, raw pointers only within a call.
//
// Rect transform: each node is a rectangle placed in its parent's rectangle, so a layout made for
// the reference canvas stretches or stays put as the window changes size. World units are
// reference pixels, origin at the bottom-left of the root canvas, y up. A root's parent rect is
// Engine::ScreenRect().
//   anchor rect = parent rect lerped by anchorMin / anchorMax
//   size        = anchor rect size + sizeDelta
//   pivot point = lerp(anchor rect min, max, pivot) + anchoredPosition   (in the parent's space)
// A node's own space has its origin at its pivot; the parent space is reached by scaling with
// localScale, rotating by localRotation (degrees, counter-clockwise) and moving to the pivot point.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

namespace detail {
class Lifecycle;
}  // namespace detail
class SceneManager;

class Node final : public Object {
  public:
    // --- Creation ---
    // A new active node, last child of parent (a root of the active scene when null). The tree
    // owns it: destroy it with Destroy / DestroyImmediate, never delete it.
    static Node* Create(std::string name, Node* parent = nullptr);
    ~Node() override;

    // --- Identity and activity ---
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;  // itself and every ancestor active
    void SetActive(bool active);     // OnEnable / OnDisable run in the subtree at once
    bool IsDestroying() const;       // Destroy was asked for it or an ancestor

    // --- Tree ---
    Node* Parent() const { return parent_; }
    // Moves the node under parent (null: to the roots), as its last child. keepWorldPosition
    // keeps its world position, rotation and scale by adjusting the local fields.
    void SetParent(Node* parent, bool keepWorldPosition = true);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Node* GetChild(int index) const;  // null when out of range
    int GetSiblingIndex() const;      // position among the parent's children (or roots)
    void SetSiblingIndex(int index);  // clamped to the valid range
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    Node* FindChild(std::string_view path) const;  // "A/B": by names, inactive ones included
    bool IsChildOf(const Node* ancestor) const;    // true for itself too
    Node* Root();                                  // topmost ancestor (itself for a root)

    // --- Components ---
    // Awake (and OnEnable) run inside AddComponent when the node is active in the hierarchy.
    // Returns null if the component destroyed itself at once.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;  // first of type T (or implementing T), or null
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInParent() const;  // itself first, then the ancestors
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;  // itself first, depth-first
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    int ComponentCount() const { return static_cast<int>(components_.size()); }
    Behaviour* GetComponentAt(int index) const;

    // --- Rect transform fields (see the top of this file) ---
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0.0f, 0.0f};
    Vec2 sizeDelta{100.0f, 100.0f};
    Vec3 localScale{1.0f, 1.0f, 1.0f};
    float localRotation = 0.0f;  // degrees about z

    // --- Derived rect transform ---
    Rect ParentRect() const;               // the parent's Rect(), or the screen rect for a root
    Vec2 Size() const;                     // anchor rect size + sizeDelta
    void SetSize(Vec2 size);               // sets sizeDelta so that Size() is size, anchors kept
    Rect GetRect() const;                  // own rect in own space: min = -pivot * size
    Vec2 LocalPosition() const;            // the pivot point in the parent's space
    void SetLocalPosition(Vec2 position);  // adjusts anchoredPosition
    Vec2 WorldPosition() const;            // the pivot point in world space
    void SetWorldPosition(Vec2 position);
    float WorldRotation() const;                   // sum of rotations up the tree
    Vec2 WorldScale() const;                       // product of x/y scales up the tree
    Vec2 TransformPoint(Vec2 local) const;         // own space -> world
    Vec2 InverseTransformPoint(Vec2 world) const;  // world -> own space
    // Corners of GetRect() in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vec2, 4> GetWorldCorners() const;

  private:
    friend class detail::Lifecycle;
    friend class SceneManager;

    explicit Node(std::string name) : name_(std::move(name)) {}
    Behaviour* AttachComponent(std::unique_ptr<Behaviour> component);
    std::vector<std::unique_ptr<Node>>& Siblings() const;  // parent's children or the roots
    std::unique_ptr<Node> Detach();                        // out of its sibling list
    Vec2 AnchorReferencePoint() const;                     // pivot point minus anchoredPosition
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;

    std::string name_;
    bool activeSelf_ = true;
    bool destroyPending_ = false;  // deferred Destroy asked for
    bool destroying_ = false;      // destruction in progress (subtree locked)
    bool dontDestroyOnLoad_ = false;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Behaviour>> components_;
};

// --- Destruction ---
// Deferred to the end of the frame (OnDisable, then OnDestroy, then Refs read null); calling it
// outside a frame destroys at the end of the next Engine::Step.
void Destroy(Node* node);
void Destroy(Behaviour* component);
// At once. Safe inside callbacks and tree walks: the memory is released after the walk.
void DestroyImmediate(Node* node);
void DestroyImmediate(Behaviour* component);

// --- Template definitions ---

template <class T, class... Args>
T* Node::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Behaviour, T>, "components derive from engine::Behaviour");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    Ref<T> ref(owned.get());
    AttachComponent(std::move(owned));
    return ref.Get();
}

template <class T>
T* Node::GetComponent() const {
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Node::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

template <class T>
T* Node::GetComponentInParent() const {
    for (const Node* n = this; n; n = n->parent_) {
        if (auto* t = n->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
void Node::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !activeSelf_) return;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (const auto& child : children_) {
        child->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* Node::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> Node::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !ActiveInHierarchy()) return out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

}  // namespace engine
