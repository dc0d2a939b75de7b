#pragma once
// Where the screens reach the client layer's ads, statistics and remote configuration. Until
// that layer is wired in, a rewarded video is "not available" (its completion never comes), no
// interstitial is shown, configuration values are their defaults and statistics are only
// recorded (and logged verbosely). The client layer, and tests, install their answers through
// Set(); Reset restores the stand-ins.

#include <cstddef>
#include <deque>
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "json/JObject.h"

namespace game {

struct StatRecord {
    std::string id;
    kitbase::json::JObject parameters;
};

class PlatformCalls {
  public:
    struct Handlers {
        // Shows an interstitial for a placement; true when one is shown (finish runs when it
        // closes).
        std::function<bool(const std::string& placement, std::function<void()> finish)> showInter;
        // Plays a rewarded video; finish runs once when it was watched through.
        std::function<void(std::function<void()> finish)> showVideo;
        std::function<void(const StatRecord&)> stat;
        // A remote configuration value, or the default given.
        std::function<int(const std::string& key, int defaultValue)> configInt;
    };

    static Handlers& Set();
    static void Reset();  // stand-ins again, recorded statistics dropped

    static constexpr std::size_t kRecordLimit = 256;
    static const std::deque<StatRecord>& RecordedStats();  // the latest kRecordLimit
};

// AdService.ShowInter: false when no interstitial is shown.
bool AdServiceShowInter(const std::string& placement, std::function<void()> finish = {});
// AdService.ShowVideo: finish runs at most once, and only while owner (when given) still lives.
void AdServiceShowVideo(std::function<void()> finish, engine::Ref<engine::Object> owner = {});
// StatEvent.Trigger of the named event.
void StatEventTrigger(const std::string& id, kitbase::json::JObject parameters = {});
// The remote configuration's integer value under key.
int ConfigInt(const std::string& key, int defaultValue);

}  // namespace game
