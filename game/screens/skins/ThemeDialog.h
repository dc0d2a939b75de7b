#pragma once
// ThemeDialog: the wallpaper and tile-set picker, two tabs of paged grids (nine entries a page)
// with one row of page dots. Each opening starts on the wallpaper tab, page 0; every tab switch
// reloads the chosen tab from the table. The toggle, scroll and event listeners it adds live
// only while it is shown. Closing reports the ids in use.

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Toggle.h"
#include "game/screens/board/LevelDialog.h"
#include "game/screens/skins/SkinCells.h"

namespace game {

class ThemeDialog : public LevelDialog {
  public:
    static void DescribeFields(engine::FieldTable<ThemeDialog>& f);
    static constexpr const char* kPath = "UI/ThemeDialog";

    engine::Ref<engine::RecyclingList> ThemeScroller;
    engine::Ref<engine::RecyclingList> SkinScroller;
    engine::Ref<engine::Toggle> skinToggle;
    engine::Ref<engine::Toggle> themeToggle;
    engine::Ref<ScrollRectPoints> _ScrollRectPoints;
    bool skinON = true;
    bool themeON = false;

    static void Show();
    static ThemeDialog* Ins() { return ins_.Get(); }

    void OnUIShow(const kitbase::ui::UIArgs& args) override;
    void OnUIClose() override;
    void OnSkinToggleClick(bool isOn);
    void OnThemeToggleClick(bool isOn);
    void OnCloseClick();

  private:
    void ShowSkins();
    void ShowThemes();
    void FollowThemeScroll(bool follow);
    void RefreshSkinOrTheme(bool isSkin, int id);
    void SetDots(engine::RecyclingList* list, int pages);

    static inline engine::Ref<ThemeDialog> ins_;
    int skinToggleId_ = 0, themeToggleId_ = 0;
    int skinScrollId_ = 0, themeScrollId_ = 0;
    int refreshId_ = 0;
};

}  // namespace game
