#pragma once
// NoAdBtn: the remove-ads button. It opens the remove-ads dialog when no period runs and shows
// the time left of a running period.

#include <cstdint>

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace ui {

class NoAdBtn : public engine::Behaviour {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<NoAdBtn>& f);
    engine::Ref<engine::Text> timeText;

    void OnClick();
    void TimeChange(int64_t secondsLeft);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    int handle_ = 0;
};

}  // namespace ui
