/*
 * Keeps at most one configuration listener, tied to the client it was added to. Start drops the
 * previous subscription first, and without a client or configuration it subscribes to nothing.
 */
#include "game/screens/settings/ConfigWatch.h"

#include <utility>

namespace ui {

gameclient::ClientConfig* ConfigWatch::Config() {
    gameclient::Client* client = gameclient::Client::Ins();
    return client ? client->Config.get() : nullptr;
}

void ConfigWatch::Start(std::function<void()> onChange) {
    Stop();
    gameclient::Client* client = gameclient::Client::Ins();
    if (!client || !client->Config) return;
    client_ = engine::Ref<gameclient::Client>(client);
    handle_ = client->Config->AddOnChange(std::move(onChange));
}

void ConfigWatch::Stop() {
    // A handle of 0 means no subscription, so Stop may be called repeatedly or before Start.
    if (gameclient::Client* client = client_.Get(); client && client->Config && handle_) {
        client->Config->RemoveOnChange(handle_);
    }
    client_ = {};
    handle_ = 0;
}

}  // namespace ui
