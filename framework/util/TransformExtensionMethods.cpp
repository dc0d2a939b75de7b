/*
 * Reads and changes a node's transform and searches its children. The setters and FindOrCreate use
 * the node unchecked, so it must not be null, while the two subtree searches accept null and
 * return null. Both searches share one recursive walk and differ only in how they compare names.
 */
#include "framework/util/TransformExtensionMethods.h"

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"

namespace kitbase {
namespace {

// Tests a node before its children and stops at the first match. A matching node below an inactive
// one is not found, because the walk never enters that branch.
template <class Match>
engine::Node* FindActive(engine::Node* node, const Match& match) {
    if (!node || !node->ActiveSelf()) return nullptr;
    if (match(node->Name())) return node;
    for (int i = 0; i < node->ChildCount(); ++i) {
        if (auto* found = FindActive(node->GetChild(i), match)) return found;
    }
    return nullptr;
}

}  // namespace

void TransformExtensionMethods::SetPositionX(engine::Node* node, float x) {
    node->SetWorldPosition({x, node->WorldPosition().y});
}

void TransformExtensionMethods::SetPositionY(engine::Node* node, float y) {
    node->SetWorldPosition({node->WorldPosition().x, y});
}

void TransformExtensionMethods::SetLocalPositionX(engine::Node* node, float x) {
    node->SetLocalPosition({x, node->LocalPosition().y});
}

void TransformExtensionMethods::SetLocalPositionY(engine::Node* node, float y) {
    node->SetLocalPosition({node->LocalPosition().x, y});
}

void TransformExtensionMethods::SetEulerAngleZ(engine::Node* node, float degrees) {
    // The stored rotation is relative to the parent: a world angle of 90 under a parent at 30
    // stores 60. A root node counts its parent as 0.
    const float parent = node->Parent() ? node->Parent()->WorldRotation() : 0.0f;
    node->localRotation = degrees - parent;
}

void TransformExtensionMethods::SetLocalEulerAngleZ(engine::Node* node, float degrees) {
    node->localRotation = degrees;
}

void TransformExtensionMethods::SetLocalScaleX(engine::Node* node, float x) {
    node->localScale.x = x;
}

void TransformExtensionMethods::SetLocalScaleY(engine::Node* node, float y) {
    node->localScale.y = y;
}

void TransformExtensionMethods::SetLocalScaleZ(engine::Node* node, float z) {
    node->localScale.z = z;
}

void TransformExtensionMethods::SetUniformLocalScale(engine::Node* node, float s) {
    node->localScale = {s, s, s};
}

void TransformExtensionMethods::ResetLocal(engine::Node* node) {
    node->SetLocalPosition({0.0f, 0.0f});
    node->localRotation = 0.0f;
    node->localScale = {1.0f, 1.0f, 1.0f};
}

engine::Node* TransformExtensionMethods::FindOrCreate(engine::Node* node, std::string_view name) {
    // Inactive children are matched too, unlike in the subtree searches. A child that already
    // exists keeps its transform; only a new one is reset.
    for (int i = 0; i < node->ChildCount(); ++i) {
        if (engine::Node* child = node->GetChild(i); child->Name() == name) return child;
    }
    engine::Node* made = engine::Node::Create(std::string(name), node);
    ResetLocal(made);
    return made;
}

engine::Node* TransformExtensionMethods::FindInAllChild(engine::Node* node, std::string_view name) {
    // FindActive reads each node's own flag, so the ancestors above the starting node have to be
    // checked here once.
    if (!node || !node->ActiveInHierarchy()) return nullptr;
    return FindActive(node, [name](const std::string& n) { return n == name; });
}

engine::Node* TransformExtensionMethods::FindInAllChildFuzzy(engine::Node* node,
                                                             std::string_view name) {
    // An empty name is contained in every name, so it returns the starting node itself.
    if (!node || !node->ActiveInHierarchy()) return nullptr;
    return FindActive(node,
                      [name](const std::string& n) { return n.find(name) != std::string::npos; });
}

void TransformExtensionMethods::DestroyAllChildren(engine::Node* node) {
    // Destruction waits for the end of the frame, so the count and indices hold still during the
    // loop. Until then the children are still attached and FindOrCreate can return one of them.
    for (int i = 0; i < node->ChildCount(); ++i) engine::Destroy(node->GetChild(i));
}

engine::Vec3 TransformExtensionMethods::CounteractLocalScale(engine::Node* node) {
    engine::Vec3 product{1.0f, 1.0f, 1.0f};
    // The product starts at the parent because the node's own scale is about to be replaced.
    // Ancestor scales of 2 and 0.25 multiply to 0.5, which gives the node 2. The result is not
    // kept up to date: call again after an ancestor's scale or the parent changes.
    for (const engine::Node* n = node->Parent(); n; n = n->Parent())
        product = product * n->localScale;
    auto inverse = [](float v) { return v != 0.0f ? 1.0f / v : 1.0f; };
    node->localScale = {inverse(product.x), inverse(product.y), inverse(product.z)};
    return node->localScale;
}

engine::Vec2 TransformExtensionMethods::ScreenPos(const engine::Node* node) {
    return node->WorldPosition();
}

engine::Vec2 TransformExtensionMethods::ScreenPosRate(const engine::Node* node) {
    const engine::Vec2 size = engine::Engine::ScreenSize();
    const engine::Vec2 p = ScreenPos(node);
    // The rate is not clamped, so a node off the screen gives values outside 0..1; an axis of size
    // 0 gives 0 instead of a division by zero.
    return {size.x != 0.0f ? p.x / size.x : 0.0f, size.y != 0.0f ? p.y / size.y : 0.0f};
}

}  // namespace kitbase
