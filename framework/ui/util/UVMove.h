#pragma once
// UVMove: scrolls a raw image's texture by Speed (uv units per second). The offset wraps at 1,
// which looks the same on a repeating texture and keeps float precision over long sessions.

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/RawImage.h"

namespace kitbase::ui {

class UVMove : public engine::Behaviour {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<UVMove>& f);
    engine::Vec2 Speed{0.0f, 0.0f};
    engine::Ref<engine::RawImage> Renderer;  // its own raw image when unset on wake

    engine::Vec2 Offset() const { return offset_; }

  protected:
    void Awake() override;
    void Update() override;

  private:
    engine::Vec2 offset_{0.0f, 0.0f};
};

}  // namespace kitbase::ui
