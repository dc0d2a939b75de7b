/*
 * Keeps start times in one static map shared by all callers. Start adds an entry and Stop removes
 * it, so a name can be started again after Stop.
 */
#include "framework/util/StopWatchUtil.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace kitbase::ZMKUtility {

void StopWatchUtil::Start(std::string_view name) {
    auto [it, added] = watchs.try_emplace(std::string(name), engine::Clock::Current().NowUnixMs());
    if (!added) engine::Log::Error("[StopWatch] " + std::string(name) + " is already running");
}

int64_t StopWatchUtil::Stop(std::string_view name) {
    auto it = watchs.find(name);
    if (it == watchs.end()) {
        engine::Log::Error("[StopWatch] " + std::string(name) + " is not running");
        return -1;
    }
    // The start is read before the erase, which makes the iterator invalid.
    const int64_t elapsed = engine::Clock::Current().NowUnixMs() - it->second;
    watchs.erase(it);
    engine::Log::Info(std::string(name) + " : " + std::to_string(elapsed));
    return elapsed;
}

}  // namespace kitbase::ZMKUtility
