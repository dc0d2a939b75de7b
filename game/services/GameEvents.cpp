/*
 * Keeps the listeners of named events in one process-wide list and runs the matching ones when a
 * name is triggered. Register appends and hands out an id, which Remove takes back. Trigger works
 * on a copy of the list but checks the live one before each call, then passes the event on to the
 * client's bus.
 */
#include "game/services/GameEvents.h"

#include "client/EventManager.h"

#include <exception>
#include <memory>
#include <vector>

#include "engine/core/Log.h"

namespace game {

namespace {

struct Entry {
    int id = 0;
    std::string event;
    // Shared, so copying the list for a trigger does not copy the callable or any state it holds.
    std::shared_ptr<std::function<void()>> fn;
};

struct State {
    std::vector<Entry> entries;
    int nextId = 1;
};

State& Current() {
    static State state;
    return state;
}

// The client's event bus carries the same names, for listeners of the client layer.
const gameclient::ClientEvent* ClientEventNamed(std::string_view event) {
    using M = gameclient::EventManager;
    // A name without a row here reaches only the listeners registered through GameEvents.
    static const std::pair<std::string_view, const gameclient::ClientEvent*> table[] = {
        {"SkinChange", &M::SkinChange},
        {"SceneChange", &M::SceneChange},
        {"AddCell", &M::AddCell},
        {"AddPigMoney", &M::AddPigMoney},
        {"ResetPigMoney", &M::ResetPigMoney},
        {"Revive", &M::Revive},
        {"CanSpin", &M::CanSpin},
        {"SquareClick", &M::SquareClick},
        {"RefreshSkinOrTheme", &M::RefreshSkinOrTheme},
        {"MainBoardShow", &M::MainBoardShow}};
    for (const auto& [name, e] : table)
        if (name == event) return e;
    return nullptr;
}

bool Registered(int id) {
    for (const Entry& e : Current().entries)
        if (e.id == id) return true;
    return false;
}

}  // namespace

int GameEvents::Register(std::string_view event, std::function<void()> listener) {
    // Real ids start at 1, so 0 marks a refused empty listener, and removing 0 does nothing.
    if (!listener) return 0;
    State& s = Current();
    const int id = s.nextId++;
    s.entries.push_back(
        {id, std::string(event), std::make_shared<std::function<void()>>(std::move(listener))});
    return id;
}

void GameEvents::Remove(int id) {
    std::erase_if(Current().entries, [id](const Entry& e) { return e.id == id; });
}

void GameEvents::Trigger(std::string_view event) {
    // Listeners may register or remove while running, which would invalidate a loop over the live
    // list. The copy also keeps a listener's callable alive when it removes itself.
    const std::vector<Entry> snapshot = Current().entries;
    for (const Entry& e : snapshot) {
        // A listener removed by an earlier one in this trigger does not run.
        if (e.event != event || !Registered(e.id)) continue;
        // A failing listener must not keep the later ones, or the client's bus, from being
        // reached.
        try {
            (*e.fn)();
        } catch (const std::exception& ex) {
            engine::Log::Error("[Event] " + e.event + " listener threw: " + ex.what());
        }
    }
    if (const gameclient::ClientEvent* bus = ClientEventNamed(event)) bus->Trigger();
}

int GameEvents::ListenerCount(std::string_view event) {
    int n = 0;
    for (const Entry& e : Current().entries)
        if (e.event == event) ++n;
    return n;
}

void GameEvents::Reset() {
    Current() = State{};
}

}  // namespace game
