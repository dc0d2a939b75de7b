#include "engine/native/NativeHost.h"

#include <mutex>
#include <utility>

namespace engine {
namespace {

std::mutex hostMutex;
std::shared_ptr<NativeHost>& Installed() {
    static std::shared_ptr<NativeHost> host;
    return host;
}

}  // namespace

void NativeBridge::Install(std::shared_ptr<NativeHost> host) {
    std::shared_ptr<NativeHost> old;
    {
        std::lock_guard lock(hostMutex);
        old = std::exchange(Installed(), std::move(host));
    }
    // The old host is released outside the lock: its destructor may join its own threads.
}

std::shared_ptr<NativeHost> NativeBridge::Host() {
    std::lock_guard lock(hostMutex);
    return Installed();
}

}  // namespace engine
