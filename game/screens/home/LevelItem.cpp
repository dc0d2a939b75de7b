/*
 * Draws one level record as a list cell and starts that level on a click. SetData keeps a copy of
 * the record in _info, which OnClick reads later; a recycled cell gets its next record through the
 * same call, so each object is switched on or off explicitly.
 */
#include "game/screens/skins/TrySkin.h"
#include "game/screens/home/LevelItem.h"

#include <string>

#include "engine/assets/FieldTable.h"
#include "game/screens/board/GameController.h"
#include "game/screens/menu/ModMenu.h"

namespace ui {

void LevelItem::SetData(const game::LeveInfo& info) {
    _info = info;
    const bool unlocked = info.IsUnlock();
    const bool current = info.IsCurrent();
    if (unlockObj) unlockObj->SetActive(unlocked);
    if (lockObj) lockObj->SetActive(!unlocked);
    if (currentObj) currentObj->SetActive(current);
    if (levelText) levelText->text = std::to_string(info.Level);
    for (size_t i = 0; i < greyStars.size() || i < stars.size(); ++i) {
        // With StarCount 2 and three slots, 0 and 1 show stars and 2 shows grey; the current level
        // shows neither.
        const bool won = static_cast<int>(i) < info.StarCount;
        if (i < greyStars.size() && greyStars[i]) greyStars[i]->SetActive(!won && !current);
        if (i < stars.size() && stars[i]) stars[i]->SetActive(won && !current);
    }
}

void LevelItem::OnClick() {
    // A level not reached yet looks locked, so it does not open either.
    if (!_info || !_info->IsUnlock()) return;
    // Copied first, because Back(true) can destroy the page and this cell with it.
    const int level = _info->Level;
    if (ModMenu* menu = ModMenu::Ins()) menu->Back(true);
    ui::SkinControl::ClearTrySkin();
    game::GameController::StartLevel(game::GameController::ClampLevel(level));
}

void LevelItem::DescribeFields(engine::FieldTable<LevelItem>& f) {
    f.Ref("unlockObj", &LevelItem::unlockObj);
    f.Ref("lockObj", &LevelItem::lockObj);
    f.Ref("levelText", &LevelItem::levelText);
    f.Ref("currentObj", &LevelItem::currentObj);
    f.List("greyStars", &LevelItem::greyStars);
    f.List("stars", &LevelItem::stars);
    f.Method("OnClick", &LevelItem::OnClick);
}

}  // namespace ui
