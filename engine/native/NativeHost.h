#pragma once
// The native-interface bridge: how the game reaches the platform side of the app (ad SDKs, store,
// device identity, ...). The game asks the host for the name of a numbered function, calls that
// function with text arguments and gets text back. The host answers later through a proxy that
// the game hands over: numbered one-shot callbacks and named pushed events, both carrying JSON.
//
// Text forms: integers in decimal, bools "true"/"false", JSON as compact text, bytes as Base64;
// a function without a result returns "". The host may call the proxy from any thread.

#include <memory>
#include <string>
#include <vector>

namespace engine {

// The game's side of the bridge, called by the host.
class NativeProxy {
  public:
    virtual ~NativeProxy() = default;
    virtual void onCallback(int id, const std::string& content) = 0;  // a one-shot answer
    virtual void onEvent(const std::string& name, const std::string& content) = 0;  // a push
};

// The platform's side of the bridge.
class NativeHost {
  public:
    virtual ~NativeHost() = default;
    // The host's name of a function id; empty when it has none.
    virtual std::string GetFunc(int funcId) = 0;
    // The function that takes the proxy: from now on the host answers through it.
    virtual void SetCallback(const std::string& function, std::shared_ptr<NativeProxy> proxy) = 0;
    virtual std::string Call(const std::string& function, const std::vector<std::string>& args) = 0;
};

// The installed host, process-wide (the platform's bridge exists once). Thread-safe.
class NativeBridge {
  public:
    static void Install(std::shared_ptr<NativeHost> host);  // null removes it
    static std::shared_ptr<NativeHost> Host();              // null when none is installed
};

}  // namespace engine
