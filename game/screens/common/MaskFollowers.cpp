/*
 * Places two masks each frame, both fed by one helper that turns the mouse position into a square.
 * One component drives a QuadMask on its own node, the other the shared DarkHole instance, and a
 * frame in which the target is absent does nothing.
 */
#include "game/screens/common/MaskFollowers.h"

#include "engine/assets/FieldTable.h"
#include "engine/core/Node.h"
#include "engine/input/Input.h"
#include "engine/ui/Screen.h"
#include "framework/ui/masks/QuadMask.h"
#include "game/screens/common/DarkHole.h"

namespace game {

engine::Rect PointerSquare(float side) {
    const SDL_FPoint p = engine::Input::MousePosition();  // top-left origin
    // The mouse counts y from the top while the rect counts it from the bottom: at height 1920, a
    // mouse y of 100 becomes 1820, and side 50 then gives a rect starting at y 1795.
    const float y = static_cast<float>(engine::Screen::Height()) - p.y;
    return {p.x - side / 2, y - side / 2, side, side};
}

void QuadMaskTest::DescribeFields(engine::FieldTable<QuadMaskTest>& f) {
    f.Bool("followMouse", &QuadMaskTest::followMouse);
    f.Float("radius", &QuadMaskTest::radius);
    f.Vec2("worldPos", &QuadMaskTest::worldPos);
    f.Vec2("worldSize", &QuadMaskTest::worldSize);
}

void QuadMaskTest::Update() {
    auto* mask = node()->GetComponent<kitbase::ui::QuadMask>();
    if (!mask) return;
    if (followMouse)
        mask->Set(PointerSquare(radius));
    else
        mask->SetByWorld(worldPos, worldSize);
}

void DarkHoleTest::DescribeFields(engine::FieldTable<DarkHoleTest>& f) {
    f.Float("radius", &DarkHoleTest::radius);
}

void DarkHoleTest::Update() {
    if (DarkHole* hole = DarkHole::Ins()) hole->Set(PointerSquare(radius));
}

}  // namespace game
