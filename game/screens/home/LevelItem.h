#pragma once
// LevelItem: one cell of the level list. A reached level shows its number and best stars; the
// player's current level is marked (currentObj) and shows no stars; a level not reached yet
// shows the lock object only and takes no click. A click on a reached level plays it.

#include <optional>
#include <vector>

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/screens/common/SimpleList.h"
#include "game/services/LeveInfo.h"

namespace ui {

class LevelItem : public ListItem<game::LeveInfo> {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<LevelItem>& f);
    engine::Ref<engine::Node> unlockObj;
    engine::Ref<engine::Node> lockObj;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Node> currentObj;  // shown on the player's current level
    std::vector<engine::Ref<engine::Node>> greyStars;  // as many as stars, normally 3
    std::vector<engine::Ref<engine::Node>> stars;

    void SetData(const game::LeveInfo& info) override;
    void OnClick();
    const std::optional<game::LeveInfo>& Info() const { return _info; }

  private:
    std::optional<game::LeveInfo> _info;
};

}  // namespace ui
