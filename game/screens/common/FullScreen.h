#pragma once
// FullScreen: stretches its node over the game area of ScreenFit, or up to the safe area on
// each side that is not extended.

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace ui {

class FullScreen : public engine::Behaviour {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<FullScreen>& f);
    bool ExtendToTop = true;
    bool ExtendToBottom = true;
    bool ExtendToLeft = true;
    bool ExtendToRight = true;

    void Fit();

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    engine::Vec2 lastScreen_{0.0f, 0.0f};
};

}  // namespace ui
