/*
 * Runs the two-tab picker from opening to close. OnUIShow resets the tab flags, loads the
 * wallpapers and then adds its listeners; from there a toggle leads to ShowSkins or ShowThemes,
 * which reload the table's pages and bind them to grids. The RefreshSkinOrTheme event, raised by
 * SkinPick and GetThemeDialog, reloads the data and redraws the list in place. Listener ids are
 * kept in members so that OnUIClose can remove the listeners.
 */
#include "game/screens/skins/ThemeDialog.h"

#include <any>

#include "client/EventManager.h"
#include "client/StatEvent.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/Node.h"
#include "framework/focus/FocusScrollView.h"
#include "game/audio/AudioManager.h"

namespace game {

void ThemeDialog::Show() {
    if (Open(kPath)) AudioManager::PlayEffect("Audio/dialog");
}

void ThemeDialog::OnUIShow(const kitbase::ui::UIArgs& args) {
    LevelDialog::OnUIShow(args);
    ins_ = engine::Ref<ThemeDialog>(this);
    // As a fresh picker: the wallpaper tab on, whatever the last showing left.
    skinON = true;
    themeON = false;
    // Set silently and before the listeners are added, so the reset does not run the click
    // handlers. ShowSkins is called directly below because OnSkinToggleClick loads nothing while
    // skinON is already true.
    if (engine::Toggle* t = skinToggle.Get()) t->SetIsOnWithoutNotify(true);
    if (engine::Toggle* t = themeToggle.Get()) t->SetIsOnWithoutNotify(false);
    ShowSkins();
    if (_ScrollRectPoints) _ScrollRectPoints->SetPageIndex(0);
    if (engine::Toggle* t = skinToggle.Get())
        skinToggleId_ = t->onValueChanged.AddListener([this](bool on) { OnSkinToggleClick(on); });
    if (engine::Toggle* t = themeToggle.Get())
        themeToggleId_ = t->onValueChanged.AddListener([this](bool on) { OnThemeToggleClick(on); });
    if (engine::RecyclingList* list = SkinScroller.Get()) {
        skinScrollId_ = list->onPageChanged.AddListener([this](int page) {
            if (skinON && _ScrollRectPoints) _ScrollRectPoints->SetPageIndex(page);
        });
    }
    refreshId_ = gameclient::EventManager::RefreshSkinOrTheme.Register(
        [this](const gameclient::ClientEvent&, const gameclient::ClientEvent::Args& a) {
            // The pointer form of any_cast gives null for a wrong type instead of throwing, so an
            // event with too few arguments or other types is ignored.
            const bool* isSkin = a.size() > 1 ? std::any_cast<bool>(&a[0]) : nullptr;
            const int* id = a.size() > 1 ? std::any_cast<int>(&a[1]) : nullptr;
            if (isSkin && id) RefreshSkinOrTheme(*isSkin, *id);
        });
}

void ThemeDialog::OnUIClose() {
    LevelDialog::OnUIClose();
    // If another picker has taken the place meanwhile, its reference must survive this close.
    if (ins_.Get() == this) ins_ = {};
    if (engine::RecyclingList* list = SkinScroller.Get())
        list->onPageChanged.RemoveListener(skinScrollId_);
    FollowThemeScroll(false);
    if (engine::Toggle* t = skinToggle.Get()) t->onValueChanged.RemoveListener(skinToggleId_);
    if (engine::Toggle* t = themeToggle.Get()) t->onValueChanged.RemoveListener(themeToggleId_);
    gameclient::EventManager::RefreshSkinOrTheme.Remove(refreshId_);
    skinScrollId_ = skinToggleId_ = themeToggleId_ = refreshId_ = 0;
    const TableData* table = TableData::Ins();
    // Without a table both ids are reported as 0.
    const int skin = table ? table->CurUseSkinId() : 0;
    const int theme = table ? table->CurUseThemeId() : 0;
    gameclient::StatEvent::Change_Wallpaper.Trigger(
        kitbase::json::JObject{{"skin_id", skin}, {"level", 0}});
    gameclient::StatEvent::Change_SquareTheme.Trigger(
        kitbase::json::JObject{{"theme_id", theme}, {"level", 0}});
}

void ThemeDialog::SetDots(engine::RecyclingList* list, int pages) {
    if (!_ScrollRectPoints) return;
    _ScrollRectPoints->SetPageCount(pages);
    const int page = list ? list->CurrentPage() : 0;
    // A negative page, or no list at all, lights the first dot.
    _ScrollRectPoints->SetPageIndex(page < 0 ? 0 : page);
}

namespace {

// A page's cells scroll the picker to their page when they gain focus.
void PointCellsAtPage(engine::Node* page, int index) {
    for (auto* cell : page->GetComponentsInChildren<kitbase::focus::FocusOSAItem>(true))
        cell->UpdateCell(index);
}

}  // namespace

void ThemeDialog::ShowSkins() {
    TableData* table = TableData::Ins();
    if (!table) return;
    if (engine::RecyclingList* other = ThemeScroller.Get()) other->node()->SetActive(false);
    engine::RecyclingList* list = SkinScroller.Get();
    table->RefreshSkinData(table->CurUseSkinId());
    if (!list) return;
    list->node()->SetActive(true);
    // The binder captures nothing and looks its page up at each call, so a later Refresh shows the
    // reloaded data. The index is checked against the pages present at that moment.
    list->SetBinder([](int index, engine::Node* item) {
        const TableData* t = TableData::Ins();
        SkinGrid* grid = item ? item->GetComponent<SkinGrid>() : nullptr;
        if (!t || !grid || index < 0 || index >= static_cast<int>(t->SkinGridDatas().size()))
            return;
        grid->UpdateCell(t->SkinGridDatas()[static_cast<size_t>(index)]);
        // Repeated at each bind, as a recycled page node may now stand for another index.
        PointCellsAtPage(item, index);
    });
    // One element of SkinGridDatas is a whole page, so this is the number of pages, not of
    // entries.
    const int pages = static_cast<int>(table->SkinGridDatas().size());
    list->SetCount(pages);
    SetDots(list, pages);
}

void ThemeDialog::ShowThemes() {
    TableData* table = TableData::Ins();
    if (!table) return;
    if (engine::RecyclingList* other = SkinScroller.Get()) other->node()->SetActive(false);
    engine::RecyclingList* list = ThemeScroller.Get();
    table->RefreshThemeData(table->CurUseThemeId());
    if (!list) return;
    list->node()->SetActive(true);
    // Follows the same rules as the binder in ShowSkins, with ThemeGrid and the tile-set pages.
    list->SetBinder([](int index, engine::Node* item) {
        const TableData* t = TableData::Ins();
        ThemeGrid* grid = item ? item->GetComponent<ThemeGrid>() : nullptr;
        if (!t || !grid || index < 0 || index >= static_cast<int>(t->ThemeGridDatas().size()))
            return;
        grid->UpdateCell(t->ThemeGridDatas()[static_cast<size_t>(index)]);
        PointCellsAtPage(item, index);
    });
    const int pages = static_cast<int>(table->ThemeGridDatas().size());
    list->SetCount(pages);
    SetDots(list, pages);
}

void ThemeDialog::FollowThemeScroll(bool follow) {
    engine::RecyclingList* list = ThemeScroller.Get();
    // The old listener goes first, so two calls with true in a row leave one listener, not two. An
    // id of 0 means none is attached.
    if (list && themeScrollId_ != 0) list->onPageChanged.RemoveListener(themeScrollId_);
    themeScrollId_ = 0;
    if (follow && list) {
        themeScrollId_ = list->onPageChanged.AddListener([this](int page) {
            if (themeON && _ScrollRectPoints) _ScrollRectPoints->SetPageIndex(page);
        });
    }
}

void ThemeDialog::OnSkinToggleClick(bool isOn) {
    // Each handler clears the other tab's flag when its own toggle goes off. Going to the tile
    // sets and back: skin off clears themeON, theme on loads the tile sets, theme off clears
    // skinON, skin on loads the wallpapers. The toggle going off must report before the one going
    // on, or the flag is still set and nothing loads. Both flags can be true at once, so they
    // don't tell which tab is in view.
    if (isOn && !skinON) {
        skinON = true;
        ShowSkins();
    } else {
        themeON = false;
    }
}

void ThemeDialog::OnThemeToggleClick(bool isOn) {
    if (isOn && !themeON) {
        themeON = true;
        // Attached before ShowThemes, so a page change raised while the list is being filled is
        // heard too.
        FollowThemeScroll(true);
        ShowThemes();
    } else {
        skinON = false;
        FollowThemeScroll(false);
    }
}

void ThemeDialog::RefreshSkinOrTheme(bool isSkin, int id) {
    TableData* table = TableData::Ins();
    if (!table) return;
    if (isSkin) {
        table->RefreshSkinData(id);
        // Redraws with the reloaded data; this method changes neither the page count nor the dots
        // nor the chosen tab.
        if (engine::RecyclingList* list = SkinScroller.Get()) list->Refresh();
    } else {
        table->RefreshThemeData(id);
        if (engine::RecyclingList* list = ThemeScroller.Get()) list->Refresh();
    }
}

void ThemeDialog::OnCloseClick() {
    if (IsClosing()) return;
    CloseSelf();
}

void ThemeDialog::DescribeFields(engine::FieldTable<ThemeDialog>& f) {
    f.Ref("ThemeScroller", &ThemeDialog::ThemeScroller);
    f.Ref("SkinScroller", &ThemeDialog::SkinScroller);
    f.Ref("skinToggle", &ThemeDialog::skinToggle);
    f.Ref("themeToggle", &ThemeDialog::themeToggle);
    f.Ref("_ScrollRectPoints", &ThemeDialog::_ScrollRectPoints);
    // The close handler is the one method bound by name; OnUIShow connects the toggles and the
    // scrolling in code.
    f.Method("OnCloseClick", &ThemeDialog::OnCloseClick);
}

}  // namespace game
