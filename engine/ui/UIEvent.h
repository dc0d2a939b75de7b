#pragma once
// UIEvent<Args...>: the listener list of a widget event (Button::onClick, Toggle::onValueChanged).
// Listeners run in the order they were added. One that throws is logged and the rest still run.
// Removing a listener during Invoke keeps it from running later in that Invoke; listeners added
// during Invoke run from the next one. The event may be destroyed by one of its listeners
// (a button that closes its own dialog): Invoke then stops at once.
// Listeners bound by a template are "persistent": RemoveAllListeners keeps them.

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

template <class... Args>
class UIEvent {
  public:
    using Listener = std::function<void(Args...)>;

    UIEvent() = default;
    ~UIEvent() { *alive_ = false; }
    UIEvent(const UIEvent&) = delete;
    UIEvent& operator=(const UIEvent&) = delete;

    int AddListener(Listener fn) { return Add(std::move(fn), false); }  // returns its id
    int AddPersistentListener(Listener fn) { return Add(std::move(fn), true); }
    bool RemoveListener(int id) {
        return std::erase_if(entries_, [id](const Entry& e) { return e.id == id; }) > 0;
    }
    void RemoveAllListeners() {
        std::erase_if(entries_, [](const Entry& e) { return !e.persistent; });
    }
    int ListenerCount() const { return static_cast<int>(entries_.size()); }

    void Invoke(Args... args) {
        const std::vector<Entry> snapshot = entries_;
        const std::shared_ptr<bool> alive = alive_;
        for (const Entry& e : snapshot) {
            if (!*alive) return;
            if (!Registered(e.id)) continue;
            try {
                (*e.fn)(args...);
            } catch (const std::exception& ex) {
                Log::Error(std::string("[UI] event listener threw: ") + ex.what());
            } catch (...) {
                Log::Error("[UI] event listener threw a non-standard exception");
            }
        }
    }

  private:
    struct Entry {
        int id = 0;
        bool persistent = false;
        std::shared_ptr<Listener> fn;
    };

    int Add(Listener fn, bool persistent) {
        if (!fn) return 0;
        const int id = nextId_++;
        entries_.push_back({id, persistent, std::make_shared<Listener>(std::move(fn))});
        return id;
    }
    bool Registered(int id) const {
        for (const Entry& e : entries_)
            if (e.id == id) return true;
        return false;
    }

    std::vector<Entry> entries_;
    int nextId_ = 1;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace engine
