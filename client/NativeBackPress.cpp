/*
 * Asks for a quit on an Escape release; a consumed press clears the flag instead, so the next
 * release quits again.
 */
#include "client/NativeBackPress.h"

#include "client/Client.h"
#include "client/NativeModule.h"
#include "engine/input/Input.h"

namespace gameclient {

void NativeBackPress::Update() {
    if (!engine::Input::GetKeyUp(engine::KeyCode::Escape)) return;
    if (consumed_) {
        consumed_ = false;
        return;
    }
    Client* client = Client::Ins();
    if (client && client->Native) client->Native->Quit();
}

}  // namespace gameclient
