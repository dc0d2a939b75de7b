#pragma once
// HoleMaterial: what the spotlight mask cuts, as named properties the guides write and the
// mask reads when it draws: "_Center" (the hole's centre, in the mask's own space), "_SliderX"
// and "_SliderY" (a rect hole's half sizes) and "_Slider" (a circle's radius). `shape` says
// which of the two holes it cuts. Unknown names read as zero and are not stored.

#include <string_view>

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "game/screens/guide/GuideTypes.h"

namespace ui {

class HoleMaterial : public engine::Behaviour {
  public:
    static void DescribeFields(engine::FieldTable<HoleMaterial>& f);
    GuideType shape = GuideType::Rect;

    void SetVector(std::string_view name, engine::Vec2 value);
    engine::Vec2 GetVector(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;

  private:
    engine::Vec2 center_;
    float sliderX_ = 0.0f;
    float sliderY_ = 0.0f;
    float slider_ = 0.0f;
};

}  // namespace ui
