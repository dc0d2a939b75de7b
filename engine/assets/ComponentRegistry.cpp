/*
 * Keeps two tables that template reading depends on: component types by registered name and value
 * parsers by C++ type. The registration templates in the header end in Add and AddValueParser
 * here, while the detail functions serve the field kinds of FieldTable.h, which look up parsers
 * and bound methods as a template's values are compiled. A value that does not fit is reported by
 * throwing, with the offending value quoted through DescribeValue. The tables have no lock, so
 * registration must not overlap with lookups from another thread.
 */
#include "engine/assets/ComponentRegistry.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/ui/DrawComponents.h"
#include "engine/ui/ListenComponents.h"
#include "json/JArray.h"

namespace engine {
namespace {

struct RegistryState {
    // The transparent std::less<> lets a string_view be looked up without building a string.
    std::map<std::string, ComponentType, std::less<>> types;
    std::map<std::type_index, detail::ValueParser> parsers;
};

RegistryState& State() {
    static RegistryState state;
    return state;
}

std::string Demangle(const char* name) {
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, so it must be released with free, not delete.
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(name, nullptr, nullptr, &status),
                                               std::free);
    std::string text = status == 0 && out ? out.get() : name;
    // Only a leading namespace goes: "engine::Node" becomes "Node", but a template argument keeps
    // its prefix.
    if (text.rfind("engine::", 0) == 0) text.erase(0, 8);
    return text;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads a list of minCount to maxCount numbers, both inclusive. The what text completes "expected
// ..." in the message, which shows the whole value rather than the bad item.
std::vector<float> Numbers(const kitbase::json::JToken& v, int minCount, int maxCount,
                           const char* what) {
    const auto fail = [&] {
        return detail::FieldError(std::string("expected ") + what + ", got " +
                                  detail::DescribeValue(v));
    };
    if (!v.IsArray()) throw fail();
    const kitbase::json::JArray items = v.AsArray();
    if (items.Count() < minCount || items.Count() > maxCount) throw fail();
    std::vector<float> out;
    for (int i = 0; i < items.Count(); ++i) {
        if (!items[i].IsNumber()) throw fail();
        out.push_back(items[i].AsFloat());
    }
    return out;
}

}  // namespace

// --- ComponentType ---

const detail::FieldSpec* ComponentType::FindField(std::string_view fieldName) const {
    for (const auto& f : fields)
        if (f.name == fieldName) return &f;
    return nullptr;
}

const detail::MethodSpec* ComponentType::FindMethod(std::string_view methodName) const {
    for (const auto& m : methods)
        if (m.name == methodName) return &m;
    return nullptr;
}

// --- ComponentRegistry ---

void ComponentRegistry::Add(ComponentType type) {
    // Copied because the map needs its own key while the type, name included, is moved in as the
    // value.
    std::string name = type.name;
    State().types.insert_or_assign(std::move(name), std::move(type));
}

// The pointer stays good while other types are added, since map nodes do not move, and ends with
// Unregister. Registering the same name again overwrites the type in place, so pointers to its
// fields or methods do not survive that.
const ComponentType* ComponentRegistry::Find(std::string_view typeName) {
    auto& types = State().types;
    auto it = types.find(typeName);
    return it == types.end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> out;
    for (const auto& [name, type] : State().types) out.push_back(name);
    return out;
}

void ComponentRegistry::Unregister(std::string_view typeName) {
    auto& types = State().types;
    if (auto it = types.find(typeName); it != types.end()) types.erase(it);
}

std::string ComponentRegistry::NameOf(std::type_index type) {
    // A linear scan in name order: a C++ type registered under two names reports the
    // alphabetically first.
    for (const auto& [name, t] : State().types)
        if (t.type == type) return name;
    return Demangle(type.name());
}

void ComponentRegistry::AddValueParser(std::type_index type, detail::ValueParser parse) {
    State().parsers.insert_or_assign(type, std::move(parse));
}

namespace {

// [[time, value, inTangent, outTangent], ...]; the tangents may be left out (0).
AnimationCurve ParseCurve(const kitbase::json::JToken& v) {
    if (!v.IsArray()) throw std::runtime_error("expected a list of [time, value] keys");
    AnimationCurve curve;
    const kitbase::json::JArray keys = v.AsArray();
    for (int i = 0; i < keys.Count(); ++i) {
        // Keys are added in list order; an empty list gives a curve with no keys added.
        const kitbase::json::JToken k = keys[i];
        if (!k.IsArray() || k.AsArray().Count() < 2 || k.AsArray().Count() > 4)
            throw std::runtime_error("a key is [time, value] or [time, value, in, out]");
        const kitbase::json::JArray a = k.AsArray();
        Keyframe key;
        key.time = detail::ParseFloat(a[0]);
        key.value = detail::ParseFloat(a[1]);
        if (a.Count() > 2) key.inTangent = detail::ParseFloat(a[2]);
        if (a.Count() > 3) key.outTangent = detail::ParseFloat(a[3]);
        curve.AddKey(key);
    }
    return curve;
}

}  // namespace

// Parsers are looked up when a template's value is compiled, not when a component registers, so
// the order in here matters little. The whole function has to run before a template using a curve
// or an ease by name is read.
void RegisterEngineComponents() {
    ComponentRegistry::RegisterValueParser<AnimationCurve>(ParseCurve);
    using E = Ease;
    ComponentRegistry::RegisterEnum<Ease>({{"Linear", E::Linear},
                                           {"InSine", E::InSine},
                                           {"OutSine", E::OutSine},
                                           {"InOutSine", E::InOutSine},
                                           {"InQuad", E::InQuad},
                                           {"OutQuad", E::OutQuad},
                                           {"InOutQuad", E::InOutQuad},
                                           {"InCubic", E::InCubic},
                                           {"OutCubic", E::OutCubic},
                                           {"InOutCubic", E::InOutCubic},
                                           {"InBack", E::InBack},
                                           {"OutBack", E::OutBack},
                                           {"InOutBack", E::InOutBack},
                                           {"OutElastic", E::OutElastic},
                                           {"OutBounce", E::OutBounce}});
    RegisterListenComponents();
    RegisterDrawComponents();
}

// --- Field kinds ---

namespace detail {

std::string DisplayName(std::type_index type) {
    return ComponentRegistry::NameOf(type);
}

// For error messages only. Text over 40 bytes is cut to 37 plus "...", so the result never exceeds
// 40; a string's quotes count towards that.
std::string DescribeValue(const kitbase::json::JToken& v) {
    if (v.IsNone()) return "nothing";
    std::string text = v.IsString() ? "\"" + v.AsString() + "\"" : v.ToString();
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

const ValueParser* FindValueParser(std::type_index type) {
    auto& parsers = State().parsers;
    auto it = parsers.find(type);
    return it == parsers.end() ? nullptr : &it->second;
}

// Runs while the template is being read, so a misspelt type or method fails there and not when the
// event fires. The result holds copies of the name and functions, so a binding does not depend on
// the registry entry staying.
BoundCall FindCall(std::string_view typeName, std::string_view method) {
    const ComponentType* type = ComponentRegistry::Find(typeName);
    if (!type) throw FieldError("unknown component \"" + std::string(typeName) + "\" in a call");
    const MethodSpec* spec = type->FindMethod(method);
    if (!spec) {
        throw FieldError(std::string(typeName) + " has no method \"" + std::string(method) + "\"");
    }
    return {type->name, type->find, spec->call};
}

// Defined here so that FieldTable.h needs only a forward declaration of Template. The caller there
// turns a null result into a FieldError.
std::shared_ptr<const Template> LoadTemplateAsset(std::string_view path) {
    return Resources::Load<Template>(path, AssetType::Template);
}

bool ParseBool(const kitbase::json::JToken& v) {
    if (!v.IsBool()) throw FieldError("expected true or false, got " + DescribeValue(v));
    return v.AsBool();
}

int ParseInt(const kitbase::json::JToken& v) {
    if (v.IsNumber()) {
        const double d = v.AsDouble();
        // 3.0 passes as 3, while 3.5 and 3000000000 are refused. The range is tested before the
        // cast because converting an out-of-range double to int is undefined; NaN fails the first
        // comparison.
        if (std::floor(d) == d && d >= std::numeric_limits<int>::min() &&
            d <= std::numeric_limits<int>::max())
            return static_cast<int>(d);
    }
    throw FieldError("expected a whole number, got " + DescribeValue(v));
}

float ParseFloat(const kitbase::json::JToken& v) {
    if (!v.IsNumber()) throw FieldError("expected a number, got " + DescribeValue(v));
    return v.AsFloat();
}

std::string ParseString(const kitbase::json::JToken& v) {
    if (!v.IsString()) throw FieldError("expected a string, got " + DescribeValue(v));
    return v.AsString();
}

Vec2 ParseVec2(const kitbase::json::JToken& v) {
    const auto n = Numbers(v, 2, 2, "[x, y]");
    return {n[0], n[1]};
}

// Two numbers are enough: [1, 2] with a defaultZ of 0 gives (1, 2, 0).
Vec3 ParseVec3(const kitbase::json::JToken& v, float defaultZ) {
    const auto n = Numbers(v, 2, 3, "[x, y, z]");
    return {n[0], n[1], n.size() > 2 ? n[2] : defaultZ};
}

Color ParseColor(const kitbase::json::JToken& v) {
    if (v.IsString()) {
        const std::string s = v.AsString();
        if (s.size() == 7 || s.size() == 9) {
            // Alpha starts at 255, so the "#rrggbb" form is opaque.
            int channels[4] = {255, 255, 255, 255};
            bool ok = s[0] == '#';
            // Each step reads two digits into channel i / 2: "#ff8000" fills channels 0, 1 and 2
            // at i = 1, 3 and 5 with 255, 128 and 0. Both accepted lengths are odd, so s[i + 1]
            // stays in range. A bad digit ends the loop, and the channel computed from it is not
            // used.
            for (size_t i = 1; ok && i < s.size(); i += 2) {
                const int hi = HexDigit(s[i]);
                const int lo = HexDigit(s[i + 1]);
                ok = hi >= 0 && lo >= 0;
                channels[i / 2] = hi * 16 + lo;
            }
            if (ok) return Color::FromBytes(channels[0], channels[1], channels[2], channels[3]);
        }
        throw FieldError("expected \"#rrggbb\" or \"#rrggbbaa\", got " + DescribeValue(v));
    }
    const auto n = Numbers(v, 3, 4, "a colour (\"#rrggbbaa\" or [r, g, b, a])");
    // Lists hold fractions, not bytes: [255, 128, 0] is refused rather than clamped.
    for (float c : n) {
        if (c < 0.0f || c > 1.0f) {
            throw FieldError("colour channels run from 0 to 1, got " + DescribeValue(v));
        }
    }
    return {n[0], n[1], n[2], n.size() > 3 ? n[3] : 1.0f};
}

// Brings a node path to the form the resolver gets, where "" is the root: "./Panel/Button" becomes
// "Panel/Button", and both "." and "./" become "".
std::string ParsePath(const kitbase::json::JToken& v) {
    if (!v.IsString()) throw FieldError("expected a node path, got " + DescribeValue(v));
    std::string path = v.AsString();
    while (path.rfind("./", 0) == 0) path.erase(0, 2);
    if (path == ".") path.clear();
    // Tested after the "./" prefixes are gone, so ".//Panel" is caught as starting with a slash.
    bool upward = path.rfind('/', 0) == 0;
    // Looks for a component that is exactly "..", so "A/../B" is refused and "A..B" is kept.
    // Taking the smaller of npos and the size makes the last component end at the end of the path,
    // and start then passes the size to finish the loop.
    for (size_t start = 0; start <= path.size() && !upward;) {
        const size_t end = std::min(path.find('/', start), path.size());
        upward = path.compare(start, end - start, "..") == 0;
        start = end + 1;
    }
    if (upward) {
        throw FieldError("node paths run down from the template's root, got " + DescribeValue(v));
    }
    return path;
}

}  // namespace detail
}  // namespace engine
