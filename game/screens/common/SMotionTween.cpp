/*
 * Runs a 0-to-1 tween and maps its progress onto a vector that the subclass writes to its node.
 * The base class handles timing, looping and cleanup, while DoPosition and DoScale supply only
 * Value and SetValue. The tween is built once in Start, so fields must be set before then to have
 * an effect.
 */
#include "game/screens/common/SMotionTween.h"

#include "engine/assets/FieldTable.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace ui {

void SMotionTween::DescribeFields(engine::FieldTable<SMotionTween>& f) {
    f.Vec3("from", &SMotionTween::from);
    f.Vec3("to", &SMotionTween::to);
    f.Field("easeType", &SMotionTween::easeType);
    f.Float("duration", &SMotionTween::duration);
    f.Float("delay", &SMotionTween::delay);
    f.Bool("ignoreScale", &SMotionTween::ignoreScale);
    f.Bool("isLoop", &SMotionTween::isLoop);
    f.Enum("loopType", &SMotionTween::loopType,
           {{"Restart", engine::LoopType::Restart}, {"Yoyo", engine::LoopType::Yoyo}});
    f.Int("loopCount", &SMotionTween::loopCount);
}

void DoPosition::DescribeFields(engine::FieldTable<DoPosition>& f) {
    f.Inherit(&SMotionTween::DescribeFields);
}

void DoScale::DescribeFields(engine::FieldTable<DoScale>& f) {
    f.Inherit(&SMotionTween::DescribeFields);
}

void SMotionTween::Start() {
    // Applied at once so the node already stands at its start value while a delay runs.
    SetValue(from);
    const engine::Vec3 a = from;
    const engine::Vec3 b = to;
    // Works on copies of the end points: from 0 to 10, t = 0.25 gives 2.5.
    tween_ = engine::Tween::To([this, a, b](float t) { SetValue(a + (b - a) * t); }, 0.0f, 1.0f,
                               duration)
                 .Ease(easeType)
                 .Owner(this);
    if (ignoreScale) tween_.Unscaled();
    if (delay > 0.0f) tween_.Delay(delay);
    if (isLoop) tween_.Loops(loopCount, loopType);
    // Endless loops, with a loopCount of -1, never complete, so the component then stays enabled.
    tween_.OnComplete([this] { SetEnabled(false); });
}

void SMotionTween::OnDestroy() {
    // The tween's callbacks hold a raw this, so it must not outlive the component.
    tween_.Kill();
}

engine::Vec3 DoPosition::Value() const {
    const engine::Vec2 p = node()->LocalPosition();
    return {p.x, p.y, 0.0f};
}

void DoPosition::SetValue(engine::Vec3 value) {
    // Only x and y are used; the z of from and to has no effect on a position.
    node()->SetLocalPosition({value.x, value.y});
}

engine::Vec3 DoScale::Value() const {
    return node()->localScale;
}

void DoScale::SetValue(engine::Vec3 value) {
    node()->localScale = value;
}

}  // namespace ui
