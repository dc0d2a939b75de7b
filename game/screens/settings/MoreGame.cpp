/*
 * Hides the button's node on waking, then shows it after kShowDelay if the configuration supports
 * more games at that moment. A click is passed on to the native side.
 */
#include "game/screens/settings/MoreGame.h"

#include "client/Client.h"
#include "client/NativeModule.h"
#include "engine/assets/FieldTable.h"
#include "engine/core/Log.h"
#include "game/screens/settings/NetControlBtn.h"

namespace ui {

void MoreGame::Awake() {
    if (engine::Node* n = go.Get()) n->SetActive(false);
    StartRoutine(ShowLater());
}

engine::Routine MoreGame::ShowLater() {
    co_await engine::WaitSeconds(kShowDelay);
    // The configuration is read once, after the wait, so a later change does not move this node.
    if (engine::Node* n = go.Get()) n->SetActive(NetControlBtn::Supported(NetBtnType::MoreGame));
}

void MoreGame::OnClick() {
    if (gameclient::Client* client = gameclient::Client::Ins(); client && client->Native)
        client->Native->MoreGame();
    engine::Log::Info("moreGame");
}

void MoreGame::DescribeFields(engine::FieldTable<MoreGame>& f) {
    f.Ref("go", &MoreGame::go);
    f.Method("OnClick", &MoreGame::OnClick);
}

}  // namespace ui
