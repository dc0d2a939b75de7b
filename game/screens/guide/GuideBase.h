#pragma once
// GuideBase: puts the spotlight's hole over a target. It reads the target's world corners in
// the space of `canvas` (the mask's node), writes the hole's centre to the mask's material at
// once (Direct) or over `time` seconds (Slow), and leaves the size to RectGuide or CircleGuide.
// Without a target the hole opens the whole screen and keeps its centre. A time of 0 is
// immediate. When the canvas changes size (the window did) the hole is put over its target
// again at once, so it stays on it at every window size.

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "game/screens/guide/GuideTypes.h"
#include "game/screens/guide/HoleMaterial.h"
#include "game/screens/guide/SpotGeometry.h"

namespace ui {

class GuideBase : public engine::Behaviour {
  public:
    engine::Ref<HoleMaterial> material;
    engine::Vec2 center;
    engine::Ref<engine::Node> target;
    spot_geometry::Corners targetCorners{};
    float scaleTimer = 0.0f;
    float scaleTime = 0.0f;
    bool isScaling = false;
    engine::Vec2 startCenter;
    float centerTimer = 0.0f;
    float centerTime = 0.0f;
    bool isMoving = false;

    // The hole over target, growing or shrinking from `scale` times its size to its size over
    // `time` seconds while its centre arrives over `moveTime`.
    virtual void Guide(engine::Node* canvas, engine::Node* target, float scale, float time,
                       TranslateType translateType, float moveTime);
    // The hole over target (null: the whole screen), its centre arriving over `time` seconds.
    virtual void Guide(engine::Node* canvas, engine::Node* target, TranslateType translateType,
                       float time);

  protected:
    void Update() override;

    // The size from targetCorners, stored and written to the material.
    virtual void TakeSize() = 0;
    // The scaled start size of a scaled entry, stored and written.
    virtual void StartScale(float scale) = 0;
    // lerp(scaled size, size, t) written to the material.
    virtual void WriteSize(float t) = 0;

  private:
    engine::Ref<engine::Node> canvas_;
    engine::Vec2 canvasSize_;
};

}  // namespace ui
