#pragma once
// ProgressBar: the level clock bar under the level label. Every 0.2 s its fill follows the
// clock and its stars light or go out by their thresholds; the lit stars are a won level's.

#include <vector>

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "game/puzzle/IProgressStars.h"
#include "game/screens/board/Star.h"

namespace game {

class ProgressBar : public engine::Behaviour, public IProgressStars {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<ProgressBar>& f);
    static constexpr float kFillTime = 0.1f;

    engine::Ref<engine::Image> sliderfg;
    std::vector<engine::Ref<Star>> Stars;
    float t = 0.2f;  // refresh interval
    float T = 0.0f;  // since the last refresh

    void RefreshView();
    int GetStars() const override;

  protected:
    void Update() override;

  private:
    engine::TweenHandle fill_;
};

}  // namespace game
