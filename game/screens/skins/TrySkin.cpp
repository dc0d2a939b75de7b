/*
 * Carries a tried wallpaper from the button to the picture. The button's Start looks up its
 * record, the end of the video copies it to the static SkinControl::TrySkin, and SkinChange makes
 * the enabled pictures redraw. They read that static, not the event's arguments, so it must be set
 * or cleared before the event is raised.
 */
#include "game/screens/skins/TrySkin.h"

#include <any>
#include <string>

#include "client/EventManager.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/Node.h"
#include "framework/localization/LocalizedUtil.h"
#include "game/screens/common/CommonTip.h"

namespace ui {

namespace {
std::string Wallpaper(int id) {
    return "Theme/i_skin_" + std::to_string(id);
}
}  // namespace

void TrySkin::Start() {
    // Set before the lookup, so an id without a row still gives the icon and the picture their
    // number.
    _trySkin.SkinId = skinId;
    if (game::TableData* table = game::TableData::Ins()) {
        for (const auto& row : table->Rows()) {
            if (row.id != _trySkin.SkinId) continue;
            _trySkin.unlockLevel = row.data.unlock_level;
            _trySkin.SkinName = row.data.skin_name;
            _trySkin.isUnlock = table->IsSkinUnlock(row.id);
        }
    }
    if (engine::Image* i = icon.Get())
        i->SetSprite("Atlas/TrySkin#i_try_skin_" + std::to_string(_trySkin.SkinId));
}

void TrySkin::OnTryClick() {
    video_.Start(this, [this] {
        SkinControl::TrySkin = _trySkin;
        gameclient::EventManager::SkinChange.Trigger({_trySkin});
        CommonTip::Show(kitbase::localization::LocalizedUtil::T("Try_Skin_Success"));
    });
}

void TrySkin::DescribeFields(engine::FieldTable<TrySkin>& f) {
    f.Ref("icon", &TrySkin::icon);
    f.Int("skinId", &TrySkin::skinId);
    f.Method("OnTryClick", &TrySkin::OnTryClick);
}

void SkinControl::ClearTrySkin() {
    // Inside SkinControl this name is the static optional, not the button's class. With nothing
    // being tried, no event is raised.
    if (!TrySkin) return;
    TrySkin.reset();
    gameclient::EventManager::SkinChange.Trigger({});
}

// The listener is this picture's while it is enabled.
void SkinControl::OnEnable() {
    handle_ = gameclient::EventManager::SkinChange.Register(
        [this](const gameclient::ClientEvent&, const gameclient::ClientEvent::Args&) { Show(); });
    // Catches up with a change made while this picture was disabled and had no listener.
    Show();
}

void SkinControl::OnDisable() {
    gameclient::EventManager::SkinChange.Remove(handle_);
    handle_ = 0;
}

void SkinControl::Show() {
    engine::Image* i = image.Get();
    if (!i) return;
    // If SetSprite returns false the node is hidden, just as when nothing is being tried.
    const bool trying = TrySkin && i->SetSprite(Wallpaper(TrySkin->SkinId));
    i->node()->SetActive(trying);
}

void SkinControl::DescribeFields(engine::FieldTable<SkinControl>& f) {
    f.Ref("image", &SkinControl::image);
}

}  // namespace ui
