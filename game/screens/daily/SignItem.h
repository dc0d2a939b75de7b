#pragma once
// SignItem: one day of the sign-in dialog: the day, its coins while open, the tick once taken.

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Text.h"
#include "game/services/SignData.h"

namespace ui {

class SignItem : public engine::Behaviour {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<SignItem>& f);
    static constexpr float kTickRise = 100.0f;  // the tick slides up this far into place
    static constexpr float kTickTime = 0.3f;

    engine::Ref<engine::Node> coinObj;  // the coin picture and amount
    engine::Ref<engine::Node> tickObj;  // the taken tick
    engine::Ref<engine::Text> dayText;
    engine::Ref<engine::Text> coinText;

    void SetItem(const game::SignData& data, bool alreadyGet);
    void SetTick();  // the coins give way to the tick, which slides into place
    // The coins of the day (twice by video): the sound and the tip. The service pays them.
    void ShowReward(int coins);
    int CoinCount() const { return _coinCount; }

  protected:
    void OnDestroy() override;

  private:
    int _coinCount = 0;
    engine::Vec2 tickPlace_{};
    bool tickPlaceKnown_ = false;
    engine::TweenHandle tickTween_;
};

}  // namespace ui
