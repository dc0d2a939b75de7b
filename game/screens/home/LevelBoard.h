#pragma once
// LevelBoard: the level list. A recycling grid of the profile's level records with the total of
// stars won; opened scrolled so the player's level sits near the top.

#include <vector>

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "framework/ui/stack/UIBehaviour.h"
#include "game/services/LeveInfo.h"

namespace ui {

class LevelBoard : public kitbase::ui::UIBehaviour {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<LevelBoard>& f);
    static constexpr const char* kPath = "UI/LevelBoard";
    static constexpr int kScrollBack = 9;        // rows of levels left above the player's level
    static constexpr int kScrollFromIndex = 11;  // lower targets keep the list at its top

    engine::Ref<engine::RecyclingList> levelScroller;
    engine::Ref<engine::Text> starText;

    static void Show();  // covers the menu stack with the list
    // The index the list opens at for the profile's level, clamped to the list; -1: no scroll.
    static int ScrollIndex(int level, int count);
    const std::vector<game::LeveInfo>& Infos() const { return infos_; }

    void OnUIShow(const kitbase::ui::UIArgs& args) override;

  private:
    std::vector<game::LeveInfo> infos_;
};

}  // namespace ui
