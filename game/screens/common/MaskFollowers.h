#pragma once
// Components for trying the masks by hand: each frame the hole follows the pointer as a square
// of side `radius` window pixels (QuadMaskTest can hold it over a world point instead).

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace game {

// The pointer's square in window pixels, origin bottom-left.
engine::Rect PointerSquare(float side);

class QuadMaskTest : public engine::Behaviour {
  public:
    bool followMouse = true;
    float radius = 50.0f;
    engine::Vec2 worldPos;
    engine::Vec2 worldSize{100.0f, 100.0f};

    static void DescribeFields(engine::FieldTable<QuadMaskTest>& f);

  protected:
    void Update() override;
};

class DarkHoleTest : public engine::Behaviour {
  public:
    float radius = 50.0f;

    static void DescribeFields(engine::FieldTable<DarkHoleTest>& f);

  protected:
    void Update() override;
};

}  // namespace game
