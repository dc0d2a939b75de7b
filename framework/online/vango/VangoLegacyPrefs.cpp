#include "framework/online/vango/VangoLegacyPrefs.h"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "json/JArray.h"
#include "json/JObject.h"
#include "framework/online/vango/VangoFiles.h"

namespace kitbase::vango {
namespace {

constexpr std::string_view kHbInterval = "X_HB_INTERVAL";
constexpr std::string_view kConfig = "X_CONFIG";
constexpr std::string_view kAlive = "X_ALIVE";
constexpr std::string_view kSessionNow = "X_SESSION_NOW";
constexpr std::string_view kSessionLog = "X_SESSION_LOG";

std::optional<int64_t> ParseLong(std::string_view text) {
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

void VangoLegacyPrefs::Migrate(int64_t now) {
    using engine::Prefs;
    bool moved = false;
    if (Prefs::HasKey(kHbInterval)) {
        VangoFiles::Write(VangoFiles::Param(),
                          json::JObject{{"hbInterval", Prefs::GetInt(kHbInterval, 0)}});
        Prefs::DeleteKey(kHbInterval);
        moved = true;
    }
    if (Prefs::HasKey(kConfig)) {
        VangoFiles::WriteText(VangoFiles::ConfigFile(), Prefs::GetString(kConfig));
        Prefs::DeleteKey(kConfig);
        moved = true;
    }
    int64_t alive = 0;
    if (Prefs::HasKey(kAlive)) {
        alive = ParseLong(Prefs::GetString(kAlive)).value_or(0);
        Prefs::DeleteKey(kAlive);
        moved = true;
    }
    if (Prefs::HasKey(kSessionNow)) {
        const std::string text = Prefs::GetString(kSessionNow);
        const size_t comma = text.find(',');
        if (comma != std::string::npos) {
            const int64_t start = ParseLong(std::string_view(text).substr(comma + 1)).value_or(0);
            if (start > 0 && alive >= start) {
                VangoFiles::Write(
                    VangoFiles::Session(),
                    json::JObject{
                        {"se", text.substr(0, comma)}, {"start", start}, {"last", alive}});
            }
        }
        Prefs::DeleteKey(kSessionNow);
        moved = true;
    }
    if (Prefs::HasKey(kSessionLog)) {
        const std::string text = Prefs::GetString(kSessionLog);
        std::optional<json::JArray> events;
        try {
            events = json::JArray::Parse(text);
        } catch (const std::exception&) {
            events.reset();
        }
        if (events) {
            VangoFiles::WriteText(VangoFiles::Event(VangoFiles::NextFreeEventId(now)), text);
        } else {
            engine::Log::Warning("[VangoCenter] the old session log is no JSON array; dropped");
        }
        Prefs::DeleteKey(kSessionLog);
        moved = true;
    }
    // Saved at once, so the moved values are not moved a second time after a crash.
    if (moved) Prefs::Save();
}

void VangoLegacyPrefs::WriteAlive(int64_t now) {
    engine::Prefs::SetString(kAlive, std::to_string(now));
}

}  // namespace kitbase::vango
