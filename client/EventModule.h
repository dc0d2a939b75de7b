#pragma once
// EventModule: the game-wide event bus. Listeners are kept per event id and reached through the
// handles Register returns; registering one callable twice gives two handles and two calls.
// A trigger runs the listeners present when it starts, in registration order (one removed
// meanwhile is skipped); a listener that throws is logged and the rest still run.

#include <map>

#include "client/BaseModule.h"
#include "client/ClientEvent.h"
#include "client/Signal.h"

namespace gameclient {

class EventModule : public BaseModule {
  public:
    int Register(const ClientEvent& evt, ClientEvent::Listener listener);  // returns the handle
    void Remove(const ClientEvent& evt, int handle);  // the entry stays, perhaps empty
    void RemoveAll(const ClientEvent& evt);           // drops the event's entry
    void RemoveAll();                                 // drops every entry
    void Trigger(const ClientEvent& evt, const ClientEvent::Args& args);

    void Init(std::function<void()> onDone) override { onDone(); }
    void Ready() override {}
    void Destroy() override {}

    std::map<int, Signal<const ClientEvent&, const ClientEvent::Args&>> evtMap;
};

}  // namespace gameclient
