/*
 * Swaps a grey and a lit node when the value crosses timePrecent, with a short pop in size at each
 * change. IsShow holds the last state, and Awake brings both nodes in line with it.
 */
#include "game/screens/board/Star.h"

#include "engine/assets/FieldTable.h"
#include "engine/tween/Tween.h"

namespace game {

void Star::Awake() {
    // Taken before the first pop, which is relative to it: a star of scale 0.5 jumps to 0.6 and
    // returns to 0.5.
    ownScale_ = node()->localScale;
    if (engine::Node* g = starGray.Get()) g->SetActive(!IsShow);
    if (engine::Node* l = starLight.Get()) l->SetActive(IsShow);
}

void Star::CheckShowStar(float v) {
    const bool lit = v >= timePrecent;
    // ProgressBar calls this at every refresh; without the check the pop would start over each
    // time.
    if (lit == IsShow) return;
    IsShow = lit;
    // A pop still under way would fight the new one over the scale.
    engine::Tween::KillAll(node(), false);
    node()->localScale = {ownScale_.x * kPopScale, ownScale_.y * kPopScale, ownScale_.z};
    engine::Tween::Scale(node(), ownScale_, kPopTime);
    if (engine::Node* g = starGray.Get()) g->SetActive(!lit);
    if (engine::Node* l = starLight.Get()) l->SetActive(lit);
}

void Star::DescribeFields(engine::FieldTable<Star>& f) {
    f.Ref("starGray", &Star::starGray);
    f.Ref("starLight", &Star::starLight);
    f.Float("timePrecent", &Star::timePrecent);
}

}  // namespace game
