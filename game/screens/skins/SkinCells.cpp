/*
 * Fills the picker's cells and carries a click through to the choice. A grid copies its page and
 * hands the records to its cells; a cell keeps its own copy, draws it through ShowEntry and passes
 * it to SkinPick when clicked. SkinPick decides by that copy's isUnlock, so after an unlock the
 * cell must be filled again before a click can select the entry.
 */
#include "game/screens/skins/SkinCells.h"

#include <string>

#include "client/EventManager.h"
#include "engine/assets/FieldTable.h"
#include "framework/localization/LocalizedUtil.h"
#include "game/puzzle/DataController.h"
#include "game/screens/skins/GetThemeDialog.h"

namespace game {

using kitbase::localization::LocalizedUtil;

namespace {

// One body serves both records: id and name, which are called differently in them, come as
// arguments, while Info must have unlockLevel and isUnlock under those names. Null parts are
// skipped.
template <class Info>
void ShowEntry(const Info& info, int id, const std::string& name, const char* atlas,
               const char* prefix, engine::Image* icon, engine::Text* nameText,
               engine::Text* levelText, engine::Node* lockObj) {
    if (icon) icon->SetSprite(std::string(atlas) + "#" + prefix + std::to_string(id));
    if (nameText) nameText->SetText(LocalizedUtil::ToLocalized(name));
    if (levelText)
        levelText->SetText(LocalizedUtil::T("SKINCELL_UPDATECELL") + " " +
                           std::to_string(info.unlockLevel));
    if (lockObj) lockObj->SetActive(!info.isUnlock);
}

}  // namespace

void SkinCell::UpdateCell(const SkinInfo& data) {
    // Kept for OnPointerClick, which has no other source for the entry clicked.
    _skinCellInfo = data;
    ShowEntry(data, data.SkinId, data.SkinName, "Atlas/SkinIcon", "i_skin_", Icon.Get(),
              NameText.Get(), LevelText.Get(), lockObj.Get());
    if (engine::Node* n = frame.Get()) n->SetActive(data.isCurrentSelect);
    if (engine::Node* n = mask_right.Get()) n->SetActive(data.isCurrentSelect);
}

void SkinCell::UpdateBlockActive(bool isShowBlock) {
    if (engine::Node* n = obj.Get()) n->SetActive(isShowBlock);
}

void SkinCell::OnPointerClick(engine::PointerEventData&) {
    SkinPick::Skin(_skinCellInfo);
}

void ThemeCell::UpdateCell(const ThemeInfo& data) {
    _themeCell = data;
    ShowEntry(data, data.TemeId, data.TemeName, "Atlas/TemeIcon", "i_teme_", Icon.Get(),
              NameText.Get(), LevelText.Get(), lockObj.Get());
    if (engine::Node* n = frame.Get()) n->SetActive(data.isCurrentUse);
    if (engine::Node* n = _CurtainEffect.Get()) n->SetActive(data.isCurrentUse);
}

void ThemeCell::UpdateBlockActive(bool isShowBlock) {
    if (engine::Node* n = obj.Get()) n->SetActive(isShowBlock);
}

void ThemeCell::OnPointerClick(engine::PointerEventData&) {
    SkinPick::Theme(_themeCell);
}

void SkinGrid::UpdateCell(const std::vector<SkinInfo>& data) {
    _skinGridData = data;
    SetGridList();
}

void SkinGrid::SetGridList() {
    for (size_t i = 0; i < skinCellArr.size(); ++i) {
        SkinCell* cell = skinCellArr[i].Get();
        if (!cell) continue;
        // With four entries and nine cells, cells 0 to 3 are filled and shown; the rest are hidden
        // and keep their last record. Entries beyond the number of cells are not shown.
        if (i < _skinGridData.size()) cell->UpdateCell(_skinGridData[i]);
        cell->UpdateBlockActive(i < _skinGridData.size());
    }
}

void ThemeGrid::UpdateCell(const std::vector<ThemeInfo>& data) {
    _ThemeGridData = data;
    SetGridList();
}

void ThemeGrid::SetGridList() {
    for (size_t i = 0; i < themeCellArr.size(); ++i) {
        ThemeCell* cell = themeCellArr[i].Get();
        if (!cell) continue;
        if (i < _ThemeGridData.size()) cell->UpdateCell(_ThemeGridData[i]);
        cell->UpdateBlockActive(i < _ThemeGridData.size());
    }
}

void ScrollRectPoints::SetPageIndex(int index) {
    index_ = index;
    for (int i = 0; i < node()->ChildCount(); ++i) {
        engine::Node* dot = node()->GetChild(i);
        // Child 0 of a dot is its lit mark. An index outside the row puts all the marks out.
        if (dot && dot->ChildCount() > 0) dot->GetChild(0)->SetActive(i == index);
    }
}

void ScrollRectPoints::SetPageCount(int count) {
    // The index the row is centred on. Three dots give 1 and, at a spacing of 50, offsets of -50,
    // 0 and 50; four give 1.5 and offsets of -75, -25, 25 and 75.
    const float middle = (static_cast<float>(count) - 1.0f) / 2.0f;
    for (int i = 0; i < node()->ChildCount(); ++i) {
        engine::Node* dot = node()->GetChild(i);
        if (!dot) continue;
        dot->SetActive(i < count);
        // The dots shown sit centred in a row.
        dot->anchoredPosition = {(static_cast<float>(i) - middle) * spacing, 0.0f};
    }
}

void SkinPick::Skin(const SkinInfo& info) {
    TableData* table = TableData::Ins();
    if (!table) return;
    if (!info.isUnlock) {
        // The choice in use stays as it is. The empty ThemeInfo only fills the argument that the
        // dialog leaves unused when isSkin is true.
        GetThemeDialog::Show(true, ThemeInfo{}, info);
        return;
    }
    table->SetCurUseSkinId(info.SkinId);
    DataController* data = DataController::Instance();
    // The board takes the id read back from the table rather than the one clicked, so both hold
    // the same value.
    data->ChangeSceneIndex(table->CurUseSkinId());
    data->Save();  // the board's copy of the id in use agrees with the table's after a kill
    // Raised last, so a listener that reads the table finds the new id. The arguments must be a
    // bool and an int, the types ThemeDialog casts them to.
    gameclient::EventManager::RefreshSkinOrTheme.Trigger({true, info.SkinId});
}

void SkinPick::Theme(const ThemeInfo& info) {
    TableData* table = TableData::Ins();
    if (!table) return;
    if (!info.isUnlock) {
        GetThemeDialog::Show(false, info, SkinInfo{});
        return;
    }
    // Same order as in Skin: table, board, save, event. The false in the event marks a tile set.
    table->SetCurUseThemeId(info.TemeId);
    DataController* data = DataController::Instance();
    data->ChangeSquareIndex(table->CurUseThemeId());
    data->Save();
    gameclient::EventManager::RefreshSkinOrTheme.Trigger({false, info.TemeId});
}

void SkinCell::DescribeFields(engine::FieldTable<SkinCell>& f) {
    f.Ref("Icon", &SkinCell::Icon);
    f.Ref("NameText", &SkinCell::NameText);
    f.Ref("LevelText", &SkinCell::LevelText);
    f.Ref("lockObj", &SkinCell::lockObj);
    f.Ref("frame", &SkinCell::frame);
    f.Ref("obj", &SkinCell::obj);
    f.Ref("mask_right", &SkinCell::mask_right);
}

void ThemeCell::DescribeFields(engine::FieldTable<ThemeCell>& f) {
    f.Ref("Icon", &ThemeCell::Icon);
    f.Ref("NameText", &ThemeCell::NameText);
    f.Ref("LevelText", &ThemeCell::LevelText);
    f.Ref("lockObj", &ThemeCell::lockObj);
    f.Ref("frame", &ThemeCell::frame);
    f.Ref("obj", &ThemeCell::obj);
    f.Ref("_CurtainEffect", &ThemeCell::_CurtainEffect);
}

void SkinGrid::DescribeFields(engine::FieldTable<SkinGrid>& f) {
    // The cell at place i of this list gets entry i of the page.
    f.List("skinCellArr", &SkinGrid::skinCellArr);
}

void ThemeGrid::DescribeFields(engine::FieldTable<ThemeGrid>& f) {
    f.List("themeCellArr", &ThemeGrid::themeCellArr);
}

void ScrollRectPoints::DescribeFields(engine::FieldTable<ScrollRectPoints>& f) {
    f.Float("spacing", &ScrollRectPoints::spacing);
}

}  // namespace game
