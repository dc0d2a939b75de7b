/*
 * Chooses between two login routes, the account service and the native channel, by the
 * configuration's UseTarn, which Init may switch on. Init finishes either at once or after the
 * automatic login's reply, and then arranges the binding page if it is needed. Callbacks that use
 * the module hold a weak reference to alive_, so they do nothing once it is deleted.
 */
#include "client/LoginModule.h"

#include <string>
#include <utility>

#include "client/Client.h"
#include "client/ClientConfig.h"
#include "client/EventManager.h"
#include "client/NativeModule.h"
#include "client/TNPassLogin.h"
#include "engine/native/NativeHost.h"

namespace gameclient {

namespace {

ClientConfig* Config() {
    Client* client = Client::Ins();
    return client ? client->Config.get() : nullptr;
}

NativeModule* Native() {
    Client* client = Client::Ins();
    return client ? client->Native : nullptr;
}

}  // namespace

void LoginModule::Init(std::function<void()> onDone) {
    if (NativeModule* native = Native())
        native->RegisterEvent("User.Logout", [](const NativeAnswer&) {});
    ClientConfig* config = Config();
    // Switched on in the configuration itself, so Login and OpenUserCenter later take the same
    // route.
    if (config && !config->UseTarn && !TNPassLogin::Username().empty()) config->UseTarn = true;
    if (!config || !config->UseTarn) {
        if (onDone) onDone();
        return;
    }
    TNPassLogin::SetAppID(config->TarnAppID);
    std::weak_ptr<bool> alive = alive_;
    TNPassLogin::AutoLogin([this, alive, onDone](const LoginResult& result) {
        if (alive.expired()) return;
        LoginData = result;
        if (onDone) onDone();
        // Checked again because onDone may have deleted the module.
        if (alive.expired()) return;
        // A login without a result leaves LoginData empty and asks for nothing.
        if (LoginData && !TNPassLogin::isBindCard) AskToBind();
    });
}

void LoginModule::AskToBind() {
    // The home screen covers whatever the start-up opened before it, so the binding page waits
    // for it.
    std::weak_ptr<bool> alive = alive_;
    bindHandle_ = EventManager::MainBoardShow.Register(
        [this, alive](const ClientEvent&, const ClientEvent::Args&) {
            if (alive.expired()) return;
            // Works once: without the removal, each later trigger would open the page again. The
            // handle is read from the member because Register returns it only after this lambda is
            // made.
            EventManager::MainBoardShow.Remove(bindHandle_);
            bindHandle_ = 0;
            TNPassScreens::ShowPanel(TNPassLogin::AppID, nullptr,
                                     static_cast<int>(TNPassUIType::BindCard));
        });
}

void LoginModule::Login(bool isAuto, LoginCallback cb) {
    ClientConfig* config = Config();
    if (config && config->UseTarn) {
        TNPassScreens::ShowPanel(config->TarnAppID, std::move(cb),
                                 static_cast<int>(TNPassUIType::Login));
        return;
    }
    NativeModule* native = Native();
    if (!native) {
        // Answered with none, so the caller is not left waiting.
        if (cb) cb(std::nullopt);
        return;
    }
    native->Login(
        kitbase::json::JObject{{"autoVisitor", isAuto}, {"deviceid", native->GetDeviceID()}},
        [cb = std::move(cb)](const NativeAnswer& answer) {
            if (cb) cb(answer);
        });
}

void LoginModule::Logout() {
    if (NativeModule* native = Native()) native->Logout();
}

void LoginModule::OpenUserCenter() {
    ClientConfig* config = Config();
    if (!config || !config->UseTarn) {
        if (NativeModule* native = Native()) native->OpenUserCenter();
        return;
    }
    TNPassLogin::SetAppID(config->TarnAppID);
    TNPassLogin::OpenUserCenter();
}

}  // namespace gameclient
