#pragma once
// ClientEvent: a numbered game event (ids 1, 2, 3, ... in order of construction). Its operations
// forward to the client's event module and do nothing while no client exists.

#include <any>
#include <functional>
#include <vector>

namespace gameclient {

class ClientEvent {
  public:
    using Args = std::vector<std::any>;
    using Listener = std::function<void(const ClientEvent&, const Args&)>;

    ClientEvent();
    ClientEvent(const ClientEvent&) = delete;
    ClientEvent& operator=(const ClientEvent&) = delete;

    // The handle to remove it with; 0 (nothing registered) when no client exists.
    int Register(Listener listener) const;
    void Remove(int handle) const;
    void RemoveAll() const;
    void Trigger(const Args& args = {}) const;

    const int ID;

  private:
    static int EvtID;
};

}  // namespace gameclient
