/*
 * Numbers the events and passes each operation to the current client's event module, looked up
 * afresh on every call, so an event keeps no listeners itself.
 */
#include "client/ClientEvent.h"

#include "client/Client.h"
#include "client/EventModule.h"

namespace gameclient {

// Constant initialisation sets this before the constructor of any static event runs.
int ClientEvent::EvtID = 0;

ClientEvent::ClientEvent() : ID(++EvtID) {}

namespace {

EventModule* Bus() {
    Client* client = Client::Ins();
    return client ? client->Event : nullptr;
}

}  // namespace

int ClientEvent::Register(Listener listener) const {
    EventModule* bus = Bus();
    return bus ? bus->Register(*this, std::move(listener)) : 0;
}

void ClientEvent::Remove(int handle) const {
    if (EventModule* bus = Bus()) bus->Remove(*this, handle);
}

void ClientEvent::RemoveAll() const {
    if (EventModule* bus = Bus()) bus->RemoveAll(*this);
}

void ClientEvent::Trigger(const Args& args) const {
    if (EventModule* bus = Bus()) bus->Trigger(*this, args);
}

}  // namespace gameclient
