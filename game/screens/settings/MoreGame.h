#pragma once
// MoreGame: the more-games button, shown a second after it wakes when the configuration
// supports it; a click asks the native side to show the maker's other games.

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace ui {

class MoreGame : public engine::Behaviour {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<MoreGame>& f);
    static constexpr float kShowDelay = 1.0f;

    engine::Ref<engine::Node> go;

    void OnClick();

  protected:
    void Awake() override;

  private:
    engine::Routine ShowLater();
};

}  // namespace ui
