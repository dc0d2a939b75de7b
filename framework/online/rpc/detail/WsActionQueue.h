#pragma once
// The hand-over from the socket's thread to WsClient: the socket's handlers push, the main
// thread pops one action at a time and runs it outside the lock.

#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace kitbase::rpc::detail {

struct WsAction {
    enum class Kind { Open, Message, Close };
    Kind kind = Kind::Open;
    uint64_t serial = 0;  // the connection that raised it
    std::string text;     // the frame of a message
};

class WsActionQueue {
  public:
    void Push(WsAction action) {
        std::lock_guard lock(mutex_);
        actions_.push_back(std::move(action));
    }
    std::optional<WsAction> Pop() {
        std::lock_guard lock(mutex_);
        if (actions_.empty()) return std::nullopt;
        WsAction action = std::move(actions_.front());
        actions_.pop_front();
        return action;
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        actions_.clear();
    }

  private:
    std::mutex mutex_;
    std::deque<WsAction> actions_;
};

}  // namespace kitbase::rpc::detail
