#pragma once
// CanvasScaler: the root canvas's scaler settings, read by screen-fitting code. The engine runs
// one scaler, "expand" at the reference resolution (Screen.h); this component reports it.

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/ui/Screen.h"

namespace engine {

class CanvasScaler : public Behaviour {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<CanvasScaler>& f);
    enum class ScreenMatchMode { Expand };

    Vec2 referenceResolution = Screen::kReferenceResolution;
    ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;

    float ScaleFactor() const { return Screen::Scale(); }  // window pixels per canvas unit
};

}  // namespace engine
