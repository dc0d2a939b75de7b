/*
 * Shows one locked entry and unlocks it when its video ends. Show packs the kind flag and both
 * records, OnUIShowArgs unpacks them, and from then on isSkin chooses the record, texts, sprite,
 * statistic and table call. OnLookVideoClick starts the video, whose completion unlocks the entry,
 * tells the listeners, reports and closes.
 */
#include "game/screens/skins/GetThemeDialog.h"

#include <string>

#include "client/EventManager.h"
#include "client/StatEvent.h"
#include "engine/assets/FieldTable.h"
#include "framework/localization/LocalizedUtil.h"
#include "game/audio/AudioManager.h"

namespace game {

using kitbase::localization::LocalizedUtil;

namespace {
const gameclient::StatEvent& Stat(bool isSkin) {
    return isSkin ? gameclient::StatEvent::Ad_Wallpaper : gameclient::StatEvent::Ad_SquareTheme;
}
}  // namespace

void GetThemeDialog::Show(bool isSkin, const ThemeInfo& themeInfo, const SkinInfo& skinInfo) {
    if (!Open(kPath, kitbase::ui::UIArgs(isSkin, themeInfo, skinInfo))) return;
    AudioManager::PlayEffect("Audio/dialog");
}

void GetThemeDialog::OnUIShowArgs(const kitbase::ui::UIArgs& args) {
    // The types and their order must match what Show packs. The flag is stored early because Id
    // and the texts below depend on it.
    auto [skin, theme, skinRecord] = args.As<bool, ThemeInfo, SkinInfo>();
    isSkin = skin;
    _themeInfo = theme;
    _skinInfo = skinRecord;
    // Cleared at each showing, since a reward left from an earlier one would make OnLookVideoClick
    // ignore clicks.
    rewarded_ = false;
    const std::string& name = isSkin ? _skinInfo.SkinName : _themeInfo.TemeName;
    if (engine::Text* t = itemNameText.Get()) t->SetText(LocalizedUtil::T(name));
    if (engine::Text* t = itemDesText.Get())
        t->SetText(
            LocalizedUtil::T(isSkin ? "GETTHEMEDIALOG_ONUISHOW" : "GETTHEMEDIALOG_ONUISHOW_1"));
    if (engine::Image* icon = itemIconImg.Get()) {
        // Id 3 gives Atlas/SkinIcon#i_skin_3 for a wallpaper and Atlas/TemeIcon#i_teme_3 for a
        // tile set.
        icon->SetSprite(isSkin ? "Atlas/SkinIcon#i_skin_" + std::to_string(Id())
                               : "Atlas/TemeIcon#i_teme_" + std::to_string(Id()));
        icon->SetNativeSize();
    }
    if (engine::Node* n = titleSkin.Get()) n->SetActive(isSkin);
    if (engine::Node* n = titleTheme.Get()) n->SetActive(!isSkin);
    Stat(isSkin).Trigger(kitbase::json::JObject{{"Open", Id()}});
}

void GetThemeDialog::OnUIClose() {
    LevelDialog::OnUIClose();
    AudioManager::PlayEffect("Audio/dialog");
}

void GetThemeDialog::OnLookVideoClick() {
    if (IsClosing() || rewarded_) return;
    video_.Start(this, [this] {
        // Checked again because the dialog may have begun to close while the video ran. The flag
        // goes up before the table and the listeners are touched, so a second completion or click
        // finds the reward taken.
        if (rewarded_ || IsClosing()) return;
        rewarded_ = true;
        if (TableData* table = TableData::Ins()) {
            if (isSkin) {
                table->SetSkinUnlock(Id());
                // Carries the id in use, not the one just unlocked: ThemeDialog passes it on to
                // RefreshSkinData, which ShowSkins also calls with the id in use.
                gameclient::EventManager::RefreshSkinOrTheme.Trigger({true, table->CurUseSkinId()});
            } else {
                table->SetThemeUnlock(Id());
                gameclient::EventManager::RefreshSkinOrTheme.Trigger(
                    {false, table->CurUseThemeId()});
            }
        }
        Stat(isSkin).Trigger(kitbase::json::JObject{{"AdReceive", Id()}});
        CloseSelf();
    });
}

void GetThemeDialog::OnCloseClick() {
    if (IsClosing()) return;
    CloseSelf();
}

void GetThemeDialog::DescribeFields(engine::FieldTable<GetThemeDialog>& f) {
    f.Ref("itemNameText", &GetThemeDialog::itemNameText);
    f.Ref("itemDesText", &GetThemeDialog::itemDesText);
    f.Ref("itemIconImg", &GetThemeDialog::itemIconImg);
    f.Ref("titleTheme", &GetThemeDialog::titleTheme);
    f.Ref("titleSkin", &GetThemeDialog::titleSkin);
    f.Method("OnLookVideoClick", &GetThemeDialog::OnLookVideoClick);
    f.Method("OnCloseClick", &GetThemeDialog::OnCloseClick);
}

}  // namespace game
