/*
 * Drives the hole's centre and its size as two separate timed runs over one material. Guide fixes
 * the corners and centre, then calls the subclass hooks for the size. Update advances whichever
 * run is active until its timer reaches 1.
 */
#include "game/screens/guide/GuideBase.h"

#include "engine/core/Time.h"
#include "engine/ui/Screen.h"
#include "game/screens/guide/SpotlightMask.h"

namespace ui {

void GuideBase::Guide(engine::Node* canvas, engine::Node* t, TranslateType translateType,
                      float time) {
    // Read again on each call, because the mask's material may have been swapped between a rect
    // and a circle one.
    if (auto* mask = node()->GetComponent<SpotlightMask>()) material = mask->material;
    HoleMaterial* m = material.Get();
    canvas_ = engine::Ref<engine::Node>(canvas);
    canvasSize_ = engine::Screen::CanvasSize();
    target = engine::Ref<engine::Node>(t);
    if (!t || !canvas) {
        target.Reset();
        center = {};
        isMoving = false;
        targetCorners = spot_geometry::NoTargetCorners(canvasSize_);
    } else {
        targetCorners = spot_geometry::CornersIn(*canvas, *t);
        center = spot_geometry::HoleOf(targetCorners).center;
        if (translateType == TranslateType::Slow && time > 0.0f) {
            // The move starts from the centre last written, so a move interrupted halfway goes on
            // from there without a jump.
            startCenter = m ? m->GetVector("_Center") : engine::Vec2{};
            centerTimer = 0.0f;
            centerTime = time;
            isMoving = true;
        } else {
            isMoving = false;
            if (m) m->SetVector("_Center", center);
        }
    }
    TakeSize();
}

void GuideBase::Guide(engine::Node* canvas, engine::Node* t, float scale, float time,
                      TranslateType translateType, float moveTime) {
    // Must come first: its TakeSize stores the full size that StartScale multiplies.
    Guide(canvas, t, translateType, moveTime);
    scaleTimer = 0.0f;
    scaleTime = time;
    StartScale(scale);
    isScaling = time > 0.0f;
    if (!isScaling) WriteSize(1.0f);
}

void GuideBase::Update() {
    const float dt = engine::Time::DeltaTime();
    engine::Node* canvas = canvas_.Get();
    engine::Node* t = target.Get();
    // The corners were measured for the old canvas size; measuring again in Direct mode also ends
    // a running move, and TakeSize has already written the full size, so the scale run is dropped.
    if (canvas && t && engine::Screen::CanvasSize() != canvasSize_) {
        Guide(canvas, t, TranslateType::Direct, 0.0f);
        isScaling = false;
    }
    if (isScaling) {
        scaleTimer = spot_geometry::Advance(scaleTimer, dt, scaleTime);
        if (scaleTimer >= 1.0f) {
            scaleTimer = 0.0f;
            isScaling = false;
            WriteSize(1.0f);
        } else {
            WriteSize(scaleTimer);
        }
    }
    if (isMoving) {
        centerTimer = spot_geometry::Advance(centerTimer, dt, centerTime);
        if (HoleMaterial* m = material.Get())
            m->SetVector("_Center", engine::Lerp(startCenter, center, centerTimer));
        if (centerTimer >= 1.0f) {
            centerTimer = 0.0f;
            isMoving = false;
        }
    }
}

}  // namespace ui
