#pragma once
// Axis setters, resets and searches on a node's transform. Positions and rotations are the
// 2D engine's (x, y and the angle about z); scales have three axes. Screen positions are world
// positions, since world units are the screen's reference pixels.

#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class Node;
}

namespace kitbase {

class TransformExtensionMethods {
  public:
    static void SetPositionX(engine::Node* node, float x);  // world position, other axis kept
    static void SetPositionY(engine::Node* node, float y);
    static void SetLocalPositionX(engine::Node* node, float x);
    static void SetLocalPositionY(engine::Node* node, float y);
    static void SetEulerAngleZ(engine::Node* node, float degrees);  // world rotation
    static void SetLocalEulerAngleZ(engine::Node* node, float degrees);
    static void SetLocalScaleX(engine::Node* node, float x);
    static void SetLocalScaleY(engine::Node* node, float y);
    static void SetLocalScaleZ(engine::Node* node, float z);
    static void SetUniformLocalScale(engine::Node* node, float s);

    // Local position zero (at the parent's pivot), no rotation, scale one.
    static void ResetLocal(engine::Node* node);
    // The direct child of that name, or a new one made under the node with ResetLocal.
    static engine::Node* FindOrCreate(engine::Node* node, std::string_view name);
    // The first node of the active subtree (the node itself first, depth first) whose name is
    // `name` / contains `name`; nullptr when none.
    static engine::Node* FindInAllChild(engine::Node* node, std::string_view name);
    static engine::Node* FindInAllChildFuzzy(engine::Node* node, std::string_view name);
    // Destroys every direct child (at the end of the frame).
    static void DestroyAllChildren(engine::Node* node);
    // Sets the local scale so that the world scale is one (per axis, 1 over the product of the
    // ancestors' scales; an axis an ancestor flattens to 0 is left at 1) and returns it.
    static engine::Vec3 CounteractLocalScale(engine::Node* node);

    static engine::Vec2 ScreenPos(const engine::Node* node);      // in reference pixels
    static engine::Vec2 ScreenPosRate(const engine::Node* node);  // 0..1 of the screen size
};

}  // namespace kitbase
