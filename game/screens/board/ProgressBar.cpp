/*
 * Samples the level clock at an interval and hands the same GetTimePer value to the fill and to
 * the stars, so the two agree. GetStars counts what the last refresh left lit and does not read
 * the clock itself.
 */
#include "game/screens/board/ProgressBar.h"

#include "engine/assets/FieldTable.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "game/puzzle/DataController.h"

namespace game {

void ProgressBar::Update() {
    T += engine::Time::DeltaTime();
    if (T > t) {
        // Restarting from zero gives one refresh after a long frame, not several to catch up.
        T = 0.0f;
        RefreshView();
    }
}

void ProgressBar::RefreshView() {
    const float v = DataController::Instance()->GetTimePer();
    if (engine::Image* fg = sliderfg.Get()) {
        // The previous fill is stopped first, as two tweens would write the same image.
        fill_.Kill(false);
        fill_ = engine::Tween::Fill(fg->node(), v, kFillTime);
    }
    for (const auto& s : Stars) {
        if (Star* star = s.Get()) star->CheckShowStar(v);
    }
}

int ProgressBar::GetStars() const {
    int n = 0;
    for (const auto& s : Stars) {
        if (const Star* star = s.Get(); star && star->IsShow) ++n;
    }
    return n;
}

void ProgressBar::DescribeFields(engine::FieldTable<ProgressBar>& f) {
    f.Ref("sliderfg", &ProgressBar::sliderfg);
    f.List("Stars", &ProgressBar::Stars);
    f.Float("t", &ProgressBar::t);
}

}  // namespace game
