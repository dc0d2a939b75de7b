#pragma once
// Graphic: the base of every drawn UI component (Image, RawImage, Text, Geometry). The UI
// system draws graphics of active nodes whose component is enabled, in tree order within
// canvas layers (UISystem.h). Tween::Fade acts on `color.a` through IAlphaTarget.

#include <string_view>

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenTargets.h"
#include "engine/ui/WidgetTargets.h"
#include "engine/ui/detail/DrawContext.h"

namespace engine {

class Graphic : public Behaviour, public IAlphaTarget, public ITintTarget {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<Graphic>& f);
    Color color = Color::White();
    // Whether pointer events may hit it; the event system checks this before Raycast.
    bool raycastTarget = true;
    // Draw with the grey (luminance) variant of its texture, standing in for a grey material.
    bool grey = false;

    float GetAlpha() const override { return color.a; }
    void SetAlpha(float alpha) override { color.a = alpha; }

    // A Selectable's colour transition multiplies the drawn colour without touching `color`.
    void SetTint(Color tint) override { tint_ = tint; }
    Color GetTint() const override { return tint_; }
    Color DrawColor() const { return color * tint_; }

    virtual DrawKind Kind() const { return DrawKind::Image; }
    // What the headless recorder reports: a sprite name, the text shown, "" for geometry.
    virtual std::string_view Label() const { return {}; }

    // Emits the graphic's quads and triangles (the system already called BeginItem).
    virtual void Populate(DrawContext& context) = 0;

    // For batching (DrawBatcher.h): true when everything it draws lies inside its node's rect
    // and uses one texture, then set in `texture` (null for plain colour). Others keep their
    // place in the draw order.
    virtual bool BatchTexture(const Texture*& texture) const {
        (void)texture;
        return false;
    }

    // Whether a canvas point falls on it: inside its node's rect in the node's own space, so
    // rotation and scale count. Subclasses narrow it (a geometry hole answers false).
    virtual bool Raycast(Vec2 canvasPoint) const;

  private:
    Color tint_ = Color::White();
};

}  // namespace engine
