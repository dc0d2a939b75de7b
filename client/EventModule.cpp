/*
 * Keeps one signal of listeners per event id: Register creates it on first use, Remove and Trigger
 * only look it up, and both RemoveAll forms drop whole signals with their listeners.
 */
#include "client/EventModule.h"

#include <string>

namespace gameclient {

int EventModule::Register(const ClientEvent& evt, ClientEvent::Listener listener) {
    return evtMap[evt.ID].Add(std::move(listener));
}

void EventModule::Remove(const ClientEvent& evt, int handle) {
    auto it = evtMap.find(evt.ID);
    if (it != evtMap.end()) it->second.Remove(handle);
}

void EventModule::RemoveAll(const ClientEvent& evt) {
    evtMap.erase(evt.ID);
}

void EventModule::RemoveAll() {
    evtMap.clear();
}

void EventModule::Trigger(const ClientEvent& evt, const ClientEvent::Args& args) {
    auto it = evtMap.find(evt.ID);
    // With no listeners the log label is not built.
    if (it == evtMap.end() || it->second.Empty()) return;
    it->second.Raise("[EventModule] event " + std::to_string(evt.ID), evt, args);
}

}  // namespace gameclient
