#pragma once
// AdButton: the rewarded-video coin button. While it exists the level is held; a click opens
// the get-coin dialog or plays a video whose completion gives MiscConfig::AdToCoin coins, one
// video at a time.

#include <string>

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"
#include "game/screens/common/VideoRequest.h"

namespace ui {

class AdButton : public engine::Behaviour, public engine::IPointerClickHandler {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<AdButton>& f);
    bool openDialog = true;
    bool close = false;
    std::string local;  // the parameter key of the statistics event

    void OnPointerClick(engine::PointerEventData& data) override;
    void Reward();  // after a completed video

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    bool heldBefore_ = false;  // the level was already held for a dialog when this woke
    game::VideoRequest video_;
};

}  // namespace ui
