#include "game/screens/menu/ModMenu.h"

#include "client/AdsModule.h"
#include "client/Client.h"
#include "client/NativeModule.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localization.h"
#include "framework/localization/LocalizedDict.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/online/update/UpdateManager.h"
#include "game/screens/common/CommonTip.h"
#include "game/screens/home/MainBoard.h"
#include "game/screens/menu/LString.h"
#include "game/screens/menu/MenuScene.h"
#include "game/services/GameEvents.h"
#include "game/services/Services.h"
#include "game/services/TimeUtil.h"
#include "json/JObject.h"

namespace ui {

using gameclient::Client;
using kitbase::update::UpdateManager;

void ModMenu::Start() {
    using kitbase::localization::Localization;
    Localization::Init(Localization::ChooseStartLanguage());
    // Texts draw with the language's font (Chinese needs the CJK face).
    engine::Text::SetLanguage(kitbase::localization::LanguageName(Localization::Language()));
    LString::Load_TarnText();
    LString::Load_ScriptText();
    LString::Load_UIPrefabText();
    Client* client = Client::Create();
    UpdateManager::Init(client->Config ? client->Config->VersionCode : 0,
                        UpdateManager::Settings().hotUpdate);
    engine::Ref<ModMenu> self(this);
    client->Init([self] {
        if (self) self->OnClientReady();
    });
}

void ModMenu::OnClientReady() {
    game::Services::LoadServices();
    // Progress that cannot reach the disk (a read-only or full data folder) is told once; the
    // store logs the reason. The progress read from it still shows.
    listensForSaveProblems_ = true;
    engine::Prefs::SetSaveProblemListener([](const std::string&) {
        CommonTip::Show(kitbase::localization::LocalizedUtil::T("MODMENU_ONCLIENTREADY"));
    });
    Invoke([this] { Show(); }, kShowDelay);  // an Invoke stops with its behaviour
    CheckUpdateIfNeed();
    if (Client* client = Client::Ins(); client && client->Ads) {
        client->Ads->ShowBanner("", {}, {}, false);
    }
}

void ModMenu::Show() {
    MainBoard::Show();
    // Through the game's bus, whose listeners (the sign-in) outlive a restarted client.
    game::GameEvents::Trigger("MainBoardShow");
}

void ModMenu::CheckUpdateIfNeed() {
    const int64_t since = game::TimeUtil::Timestamp() - passUpdateTime;
    // A check time in the future (the clock was set back) counts as expired.
    if (since >= 0 && since <= kUpdateInterval) return;
    Client* client = Client::Ins();
    if (!client || !client->Config || !client->Native) return;
    kitbase::json::JObject custom;
    custom["appId"] = client->Config->VangoAppID;
    custom["pkgType"] = client->Native->GetPkgType();
    custom["udid"] = client->Native->GetDeviceID();
    UpdateManager::CheckUpdate(client->Config->CheckUpdateURL.value_or(""), custom, this);
}

void ModMenu::RestartIfUpdate() {
    if (hasPatch != 2) return;
    hasPatch = 0;
    engine::Log::Info("[ModMenu] patches in place; the game restarts with them");
    // The restart destroys this module: it waits until the caller's callback has returned.
    engine::MainThread::Post([] { Client::RestartGame(); });
}

void ModMenu::OnPassUpdate() {
    passUpdateTime = game::TimeUtil::Timestamp();
    if (hasPatch == 1) hasPatch = 2;
    RestartIfUpdate();
}

void ModMenu::OnFindMainUpdate(const std::string& info) {
    (void)info;
    UpdateManager::GoToMainUpdate();
}

void ModMenu::OnFindPatchUpdate(const std::string& info, float size) {
    engine::Log::Info("Find patch: " + info + ", " + std::to_string(size));
    hasPatch = 1;
    UpdateManager::GotoPatchUpdate();
}

void ModMenu::OnError(const std::string& error) {
    engine::Log::Error("热更新出错: " + error);
}

void ModMenu::OnApplicationPause(bool paused) {
    if (paused || passUpdateTime == 0 || !Client::IsInited()) return;
    CheckUpdateIfNeed();
}

void ModMenu::OnDestroy() {
    game::MenuStack::OnDestroy();
    if (listensForSaveProblems_) engine::Prefs::SetSaveProblemListener(nullptr);
    kitbase::localization::LocalizedDict::Ins().UnLoad();
}

}  // namespace ui
