/*
 * Holds the parts of the mapper that need no template: the registered converters, the error for a
 * scalar that does not fit, the skipping of unwanted values, and time text in both directions. The
 * header's templates erase their types to void pointers and register them under type_index keys,
 * and lookups use the same keys. One mutex guards both tables, and a lookup returns a copy, so
 * converters run after the lock is released.
 */
#include "json/JsonMapper.h"

#include <charconv>
#include <cstdio>
#include <mutex>

#include "json/detail/TextFormat.h"

namespace kitbase::json {

namespace {

// The standard library has no hash for std::pair. The factor 31 makes the order count, so (A, B)
// and (B, A) normally hash differently.
struct PairHash {
    size_t operator()(const std::pair<std::type_index, std::type_index>& p) const {
        return p.first.hash_code() * 31 + p.second.hash_code();
    }
};

// The custom tables, shared by every thread.
struct CustomTables {
    std::mutex lock;
    std::unordered_map<std::type_index, std::function<void(const void*, JsonWriter&)>> exporters;
    std::unordered_map<std::pair<std::type_index, std::type_index>,
                       std::function<void(const void*, void*)>, PairHash>
        importers;
};

// A local static is built on the first call, thread-safely, so registering from another file's
// static initializer works whatever the initialization order.
CustomTables& Tables() {
    static CustomTables tables;
    return tables;
}

}  // namespace

void JsonMapper::AddExporter(std::type_index type, AnyExporter exporter) {
    CustomTables& t = Tables();
    std::lock_guard guard(t.lock);
    // emplace would keep the exporter already stored; insert_or_assign lets the later one win.
    t.exporters.insert_or_assign(type, std::move(exporter));
}

void JsonMapper::AddImporter(std::type_index json, std::type_index value, AnyImporter importer) {
    CustomTables& t = Tables();
    std::lock_guard guard(t.lock);
    t.importers.insert_or_assign({json, value}, std::move(importer));
}

void JsonMapper::UnregisterExporters() {
    CustomTables& t = Tables();
    std::lock_guard guard(t.lock);
    t.exporters.clear();
}

void JsonMapper::UnregisterImporters() {
    CustomTables& t = Tables();
    std::lock_guard guard(t.lock);
    t.importers.clear();
}

// Returns a copy, not a pointer into the map. The exporter may call the mapper again, which would
// deadlock on this non-recursive mutex if it were still held, and a concurrent clear could destroy
// the stored function while it runs.
std::optional<JsonMapper::AnyExporter> JsonMapper::FindExporter(std::type_index type) {
    CustomTables& t = Tables();
    std::lock_guard guard(t.lock);
    auto it = t.exporters.find(type);
    if (it == t.exporters.end()) return std::nullopt;
    return it->second;
}

std::optional<JsonMapper::AnyImporter> JsonMapper::FindImporter(std::type_index json,
                                                                std::type_index value) {
    CustomTables& t = Tables();
    std::lock_guard guard(t.lock);
    auto it = t.importers.find({json, value});
    if (it == t.importers.end()) return std::nullopt;
    return it->second;
}

// Wraps the scalar in a token so that ToString formats it for the message, then picks its type
// name in a second switch. Both switches must cover the same token kinds, or value and type in the
// message would disagree.
void JsonMapper::CannotAssign(const JsonReader& r, const std::string& target) {
    auto value = JToken::FromSlot([&] {
        const auto& core = const_cast<JsonReader&>(r).core();
        switch (r.Token()) {
            case JsonToken::Int:
                return detail::Slot::Int(core.intValue);
            case JsonToken::Long:
                return detail::Slot::Long(core.longValue);
            case JsonToken::Float:
                return detail::Slot::Float(core.floatValue);
            case JsonToken::Double:
                return detail::Slot::Double(core.doubleValue);
            case JsonToken::Boolean:
                return detail::Slot::Bool(core.boolValue);
            default:
                return detail::Slot::String(r.Text());
        }
    }());
    const char* type = "std::string";
    switch (r.Token()) {
        case JsonToken::Int:
            type = "int";
            break;
        case JsonToken::Long:
            type = "long";
            break;
        case JsonToken::Float:
            type = "float";
            break;
        case JsonToken::Double:
            type = "double";
            break;
        case JsonToken::Boolean:
            type = "bool";
            break;
        default:
            break;
    }
    throw JsonException("Can't assign value '" + value.ToString() + "' (type " + type +
                        ") to type " + target);
}

// A scalar is its own last token, so nothing is read. For a container the loop stops on the
// matching end token, where the caller's next Read continues: [1,{"a":2}] takes open through 1, 2,
// 1, 0.
void JsonMapper::SkipValue(JsonReader& r) {
    JsonToken t = r.Token();
    if (t != JsonToken::ObjectStart && t != JsonToken::ArrayStart) return;
    int open = 1;
    while (open > 0 && r.Read()) {
        t = r.Token();
        if (t == JsonToken::ObjectStart || t == JsonToken::ArrayStart) ++open;
        if (t == JsonToken::ObjectEnd || t == JsonToken::ArrayEnd) --open;
    }
}

namespace detail {

std::string FormatTime(TimePoint t) {
    using namespace std::chrono;
    // floor, not a truncating cast, keeps times before 1970 right: half a second before the epoch
    // becomes second -1, day -1, and prints as 12/31/1969 23:59:59. Fractions of a second are
    // lost.
    auto seconds = floor<std::chrono::seconds>(t);
    auto day = floor<days>(seconds);
    year_month_day date{day};
    hh_mm_ss clock{seconds - day};
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02u/%02u/%04d %02d:%02d:%02d",
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(date.year()), static_cast<int>(clock.hours().count()),
                  static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return buf;
}

std::optional<TimePoint> ParseTime(std::string_view text) {
    using namespace std::chrono;
    int fields[6];
    // Fields come in the order month, day, year, hour, minute, second; the final 0 means that no
    // separator follows the seconds.
    const char separators[] = {'/', '/', ' ', ':', ':', 0};
    const char* p = text.data();
    const char* end = p + text.size();
    for (int i = 0; i < 6; ++i) {
        auto r = std::from_chars(p, end, fields[i]);
        if (r.ec != std::errc()) return std::nullopt;
        p = r.ptr;
        if (separators[i]) {
            if (p == end || *p != separators[i]) return std::nullopt;
            ++p;
        }
    }
    // Text left after the seconds, such as a fraction or a zone suffix, makes the whole parse
    // fail.
    if (p != end) return std::nullopt;
    year_month_day date{year(fields[2]), month(static_cast<unsigned>(fields[0])),
                        day(static_cast<unsigned>(fields[1]))};
    // date.ok() refuses days that the month lacks, such as 02/30/2024. The tests below zero are
    // needed because from_chars accepts a minus sign.
    if (!date.ok() || fields[3] > 23 || fields[4] > 59 || fields[5] > 59 || fields[3] < 0 ||
        fields[4] < 0 || fields[5] < 0)
        return std::nullopt;
    return sys_days(date) + hours(fields[3]) + minutes(fields[4]) + seconds(fields[5]);
}

}  // namespace detail

}  // namespace kitbase::json
