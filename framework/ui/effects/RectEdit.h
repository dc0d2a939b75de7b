#pragma once
// Small writes on a node's rect that keep its anchors: one coordinate of its local position, or
// its height or width.

#include "engine/core/Node.h"

namespace kitbase::ui::rect_edit {

inline void SetLocalY(engine::Node& n, float y) {
    engine::Vec2 p = n.LocalPosition();
    p.y = y;
    n.SetLocalPosition(p);
}
inline void SetLocalX(engine::Node& n, float x) {
    engine::Vec2 p = n.LocalPosition();
    p.x = x;
    n.SetLocalPosition(p);
}
inline void SetHeight(engine::Node& n, float h) {
    n.SetSize({n.Size().x, h});
}
inline void SetWidth(engine::Node& n, float w) {
    n.SetSize({w, n.Size().y});
}

}  // namespace kitbase::ui::rect_edit
