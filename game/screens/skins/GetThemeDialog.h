#pragma once
// GetThemeDialog: a locked wallpaper or tile set offered for a rewarded video. The video is
// asked once at a time; its completion unlocks the entry (not put in use), redraws the picker
// and closes this dialog's own group, once, and only while the dialog is open.

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/stack/IUIStackBehaviour.h"
#include "game/screens/board/LevelDialog.h"
#include "game/screens/common/VideoRequest.h"
#include "game/services/TableData.h"

namespace game {

class GetThemeDialog : public LevelDialog, public kitbase::ui::IUIShowArgs {
  public:
    static void DescribeFields(engine::FieldTable<GetThemeDialog>& f);
    static constexpr const char* kPath = "UI/GetSkinDialog";

    engine::Ref<engine::Text> itemNameText;
    engine::Ref<engine::Text> itemDesText;
    engine::Ref<engine::Image> itemIconImg;
    engine::Ref<engine::Node> titleTheme;
    engine::Ref<engine::Node> titleSkin;
    bool isSkin = false;
    ThemeInfo _themeInfo;
    SkinInfo _skinInfo;

    static void Show(bool isSkin, const ThemeInfo& themeInfo, const SkinInfo& skinInfo);

    void OnUIShowArgs(const kitbase::ui::UIArgs& args) override;
    void OnUIClose() override;
    void OnLookVideoClick();
    void OnCloseClick();
    bool VideoInFlight() const { return video_.InFlight(); }

  private:
    int Id() const { return isSkin ? _skinInfo.SkinId : _themeInfo.TemeId; }
    VideoRequest video_;
    bool rewarded_ = false;
};

}  // namespace game
