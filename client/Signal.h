#pragma once
// Signal: a list of subscribers reached through handles (callables cannot be compared, so a
// subscription is removed by the handle Add returned). Raising walks a snapshot: a subscriber
// added meanwhile waits for the next raise, one removed meanwhile is skipped. A subscriber that
// throws is logged and the others still run. Main thread only.

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace gameclient {

namespace detail {
int NextSubscriptionHandle();  // process-wide, never reused: a stale handle removes nothing
}

template <class... Args>
class Signal {
  public:
    using Fn = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { Clear(); }

    int Add(Fn fn) {
        auto entry = std::make_shared<Entry>();
        entry->handle = detail::NextSubscriptionHandle();
        entry->fn = std::move(fn);
        entries_.push_back(entry);
        return entry->handle;
    }
    // True when the handle was one of this signal's subscriptions.
    bool Remove(int handle) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if ((*it)->handle != handle) continue;
            (*it)->removed = true;
            entries_.erase(it);
            return true;
        }
        return false;
    }
    void Clear() {
        for (auto& e : entries_) e->removed = true;
        entries_.clear();
    }
    size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }

    // `what` names the signal in the log line of a failing subscriber. The signal itself may be
    // destroyed by a subscriber; the walk touches only its snapshot.
    void Raise(std::string_view what, Args... args) const {
        const auto snapshot = entries_;
        for (const auto& e : snapshot) {
            if (e->removed || !e->fn) continue;
            try {
                e->fn(args...);
            } catch (const std::exception& ex) {
                engine::Log::Error(std::string(what) + ": a subscriber failed: " + ex.what());
            } catch (...) {
                engine::Log::Error(std::string(what) + ": a subscriber failed");
            }
        }
    }

  private:
    struct Entry {
        int handle = 0;
        bool removed = false;
        Fn fn;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace gameclient
