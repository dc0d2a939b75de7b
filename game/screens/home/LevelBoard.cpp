/*
 * Shows the player's level records as a scrolling list over the menu stack. Show asks ModMenu to
 * cover the stack with the page; OnUIShow then takes the records from CommonService, fills in the
 * star total and lets the scroller bind LevelItem cells from infos_.
 */
#include "game/screens/home/LevelBoard.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/assets/FieldTable.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "game/puzzle/SquareConfig.h"
#include "game/screens/home/LevelItem.h"
#include "game/screens/menu/ModMenu.h"
#include "game/services/Services.h"

namespace ui {

void LevelBoard::Show() {
    ModMenu* menu = ModMenu::Ins();
    if (!menu) {
        engine::Log::Error("[LevelBoard] no menu stack");
        return;
    }
    try {
        menu->Cover({kPath}, false);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[LevelBoard] ") + e.what());
    }
}

// Level 20 gives 11 and stays at the top (-1); level 21 gives 12; level 30 in a list of 15 gives
// 21, clamped to 14.
int LevelBoard::ScrollIndex(int level, int count) {
    const int index = level - kScrollBack;
    if (index <= kScrollFromIndex || count <= 0) return -1;
    // A level table that shrank since the profile was saved must not scroll past the list.
    return std::min(index, count - 1);
}

void LevelBoard::OnUIShow(const kitbase::ui::UIArgs& args) {
    UIBehaviour::OnUIShow(args);
    game::CommonService* common = game::Services::Common.get();
    const int tileLevels = static_cast<int>(game::SquareConfig::Instance()->LevelData().size());
    if (starText) {
        const int stars = common ? common->TotalStar : 0;
        // Three stars per level: 100 levels give a total of 300.
        starText->text = std::to_string(stars) + " / " + std::to_string(tileLevels * 3);
    }
    // Filled before SetCount, since the binder reads its records from here.
    infos_ = common ? common->LeveInfos() : std::vector<game::LeveInfo>{};
    if (!levelScroller) return;
    // The list lies inside this board, so its binder never runs after the board is gone.
    levelScroller->SetBinder([this](int index, engine::Node* item) {
        if (index < 0 || index >= static_cast<int>(infos_.size())) return;
        if (auto* cell = item->GetComponent<LevelItem>()) cell->SetData(infos_[index]);
    });
    levelScroller->SetCount(static_cast<int>(infos_.size()));
    // Comes after SetCount, so the target index lies in a list that already has its length.
    const int index = ScrollIndex(common ? common->Level : 1, static_cast<int>(infos_.size()));
    if (index >= 0) levelScroller->ScrollTo(index);
}

void LevelBoard::DescribeFields(engine::FieldTable<LevelBoard>& f) {
    f.Ref("levelScroller", &LevelBoard::levelScroller);
    f.Ref("starText", &LevelBoard::starText);
}

}  // namespace ui
