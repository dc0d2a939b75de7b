/*
 * Passes the screens' requests for ads, statistics and configuration to replaceable handlers, with
 * a fallback for each handler left empty. Handlers and recorded statistics share one static State,
 * so a reset replaces both together. Handlers are looked up on each call, never cached.
 */
#include "game/screens/common/PlatformCalls.h"

#include <memory>

#include "engine/core/Log.h"

namespace game {

namespace {
struct State {
    PlatformCalls::Handlers handlers;
    std::deque<StatRecord> stats;
};
State& Current() {
    static State state;
    return state;
}
}  // namespace

PlatformCalls::Handlers& PlatformCalls::Set() {
    return Current().handlers;
}

void PlatformCalls::Reset() {
    Current() = State{};
}

const std::deque<StatRecord>& PlatformCalls::RecordedStats() {
    return Current().stats;
}

bool AdServiceShowInter(const std::string& placement, std::function<void()> finish) {
    if (auto& f = Current().handlers.showInter) return f(placement, std::move(finish));
    return false;
}

void AdServiceShowVideo(std::function<void()> finish, engine::Ref<engine::Object> owner) {
    auto& f = Current().handlers.showVideo;
    if (!f) {
        engine::Log::Info("[Ads] no rewarded video is available");
        return;
    }
    // Noted up front because an empty reference inside the callback could mean either no owner or
    // one since destroyed.
    const bool owned = owner.Get() != nullptr;
    // Shared, since std::function may be copied: each copy of the callback must see the same flag
    // for finish to run once.
    auto done = std::make_shared<bool>(false);
    f([finish = std::move(finish), owner, owned, done] {
        // A second report, or one after the asking dialog is gone, gives nothing.
        if (*done || (owned && !owner.Get())) return;
        *done = true;
        if (finish) finish();
    });
}

void StatEventTrigger(const std::string& id, kitbase::json::JObject parameters) {
    State& s = Current();
    StatRecord record{id, std::move(parameters)};
    engine::Log::Verbose("[Stat] " + id);
    // The handler sees the record before it is moved into the queue; after the move its contents
    // could not be relied on.
    if (s.handlers.stat) s.handlers.stat(record);
    s.stats.push_back(std::move(record));
    while (s.stats.size() > PlatformCalls::kRecordLimit) s.stats.pop_front();
}

int ConfigInt(const std::string& key, int defaultValue) {
    if (auto& f = Current().handlers.configInt) return f(key, defaultValue);
    return defaultValue;
}

}  // namespace game
