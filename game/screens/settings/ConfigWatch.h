#pragma once
// ConfigWatch: a component's subscription to the client configuration's changes. It remembers
// which client it subscribed with, so a restarted client (a new configuration) is never left
// holding a listener of a component that is gone.

#include <functional>

#include "client/Client.h"
#include "engine/core/Ref.h"

namespace ui {

class ConfigWatch {
  public:
    ConfigWatch() = default;
    ConfigWatch(const ConfigWatch&) = delete;
    ConfigWatch& operator=(const ConfigWatch&) = delete;
    ~ConfigWatch() { Stop(); }

    // Calls onChange on every change of the current client's configuration until Stop.
    void Start(std::function<void()> onChange);
    void Stop();

    // The current client's configuration, or null.
    static gameclient::ClientConfig* Config();

  private:
    engine::Ref<gameclient::Client> client_;
    int handle_ = 0;
};

}  // namespace ui
