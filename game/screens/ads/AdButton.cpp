/*
 * Holds the level from Awake to OnDestroy and turns a click into either the get-coin dialog or a
 * video. A completed video comes back through Reward, which may close the surrounding menu group,
 * then pays the coins, plays the sound, shows the tip and sends the statistics event.
 */
#include "game/screens/ads/AdButton.h"

#include "client/StatEvent.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/Ref.h"
#include "framework/localization/LocalizedUtil.h"
#include "game/audio/AudioManager.h"
#include "game/puzzle/DataController.h"
#include "game/screens/board/LevelDialog.h"
#include "game/screens/common/CommonTip.h"
#include "game/screens/menu/MenuGroups.h"
#include "game/screens/shop/RewardDialogs.h"
#include "game/services/MiscConfig.h"
#include "game/services/Services.h"
#include "json/JObject.h"

namespace ui {

void AdButton::Awake() {
    game::DataController* data = game::DataController::Instance();
    // Read before SetGameStart(false), so it records the state this button found and not its own
    // hold.
    heldBefore_ = data->IsHeld(game::GateReason::Dialog);
    data->SetGameStart(false);
}

void AdButton::OnDestroy() {
    // Another dialog that held the level before this button, or one still open, keeps
    // holding it.
    if (heldBefore_ || game::LevelDialog::AnyOpen()) return;
    game::DataController::Instance()->SetGameStart(true);
}

void AdButton::OnPointerClick(engine::PointerEventData& data) {
    (void)data;
    if (openDialog) {
        game::GetCoinDialog::Show();
        return;
    }
    // The reward is this button's: the ad service drops it once the button is gone.
    video_.Start(this, [this] { Reward(); });
}

void AdButton::Reward() {
    // Leaves the menu group the button sits in; a button outside of any group just skips this.
    if (openDialog || close) {
        if (auto group = MenuGroupOf(node())) group->BackThis();
    }
    if (game::Services::Common) {
        game::Services::Common->ChangeItemAmount(game::ItemType::Coin, game::MiscConfig::AdToCoin);
    }
    if (game::AudioPlayer* sfx = game::AudioManager::Sfx()) sfx->Play("Audio/getmoney");
    CommonTip::Show(kitbase::localization::LocalizedUtil::T("UI_ADBUTTON_ONPOINTERCLICK",
                                                            game::MiscConfig::AdToCoin));
    // The template's text is the key: with local set to "Menu" the event carries {"Menu": 1}.
    gameclient::StatEvent::Ad_GetCoin.Trigger(kitbase::json::JObject{{local, 1}});
}

void AdButton::DescribeFields(engine::FieldTable<AdButton>& f) {
    f.Bool("openDialog", &AdButton::openDialog);
    f.Bool("close", &AdButton::close);
    f.String("local", &AdButton::local);
}

}  // namespace ui
