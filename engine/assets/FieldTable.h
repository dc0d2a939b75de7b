#pragma once
// FieldTable<T>: how a component's fields are read from a JSON template. A component type lists
// its fields once (ComponentRegistry::Register); each value is checked when the template file
// is read and written into every new instance before it wakes.
//
// Kinds and their JSON:
//   bool, int, float, std::string      true / 3 / 0.5 / "text"
//   Vec2, Vec3                         [x, y] / [x, y, z] (z defaults to 0)
//   Color                              "#rrggbb", "#rrggbbaa" or [r, g, b(, a)] in 0..1
//   enums                              "Name", from RegisterEnum<E> or Enum(name, member, names)
//   Ref<Node>                          "Path/From/Root" ("" or "." is the root), null for none
//   Ref<C> (component or interface)    the same path; the first C on that node
//   std::vector<K>                     [ ... ] of any kind here
//   std::shared_ptr<const Template>    "UI/Cell" (loaded through Resources when instanced)
//   UIEvent<...>                       [ "Type.Method", {"node": "Path", "call": "Type.Method"} ]
//                                      binds methods listed with Method() (on the root when no
//                                      node is given); the event's arguments are not passed
//   other types                        a parser registered with RegisterValueParser<M>, or one
//                                      given to Custom() (sprites, fonts, textures)
// A value of the wrong kind, an unknown enum name or a path that names no node makes the
// template fail with a TemplateError naming file, node and field.

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/UIEvent.h"
#include "json/JArray.h"
#include "json/JObject.h"
#include "json/JToken.h"

namespace engine {

class Template;

namespace detail {

// A value that does not fit its field; the template reader adds file, node and field.
class FieldError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Paths relative to the root of the instance being built.
class InstanceResolver {
  public:
    virtual ~InstanceResolver() = default;
    virtual Node* FindNode(std::string_view path) = 0;  // throws FieldError when it names none
};

template <class M>
using ValueSetter = std::function<void(M& target, InstanceResolver& resolver)>;
using FieldApply = std::function<void(Behaviour* component, InstanceResolver& resolver)>;
using FieldCompile = std::function<FieldApply(const kitbase::json::JToken& value)>;
using ValueParser = std::function<std::any(const kitbase::json::JToken& value)>;

struct FieldSpec {
    std::string name;
    FieldCompile compile;  // checks the JSON value and returns what writes it into an instance
};

struct MethodSpec {
    std::string name;
    std::function<void(Behaviour*)> call;
};

// A method named in a template's event binding ("Type.Method").
struct BoundCall {
    std::string typeName;
    std::function<Behaviour*(Node*)> find;  // the first component of that type on a node
    std::function<void(Behaviour*)> call;
};

// Defined with the registry (ComponentRegistry.cpp).
std::string DisplayName(std::type_index type);  // the registered name, else the C++ name
std::string DescribeValue(const kitbase::json::JToken& value);
const ValueParser* FindValueParser(std::type_index type);
BoundCall FindCall(std::string_view typeName, std::string_view method);  // throws FieldError
std::shared_ptr<const Template> LoadTemplateAsset(std::string_view path);
bool ParseBool(const kitbase::json::JToken& value);
int ParseInt(const kitbase::json::JToken& value);
float ParseFloat(const kitbase::json::JToken& value);
std::string ParseString(const kitbase::json::JToken& value);
Vec2 ParseVec2(const kitbase::json::JToken& value);
Vec3 ParseVec3(const kitbase::json::JToken& value, float defaultZ = 0.0f);
Color ParseColor(const kitbase::json::JToken& value);
std::string ParsePath(const kitbase::json::JToken& value);

template <class M, M (*Parse)(const kitbase::json::JToken&)>
struct PlainKind {
    static ValueSetter<M> Compile(const kitbase::json::JToken& v) {
        M value = Parse(v);
        return [value](M& target, InstanceResolver&) { target = value; };
    }
};

// Any other type: a registered value parser.
template <class M>
struct ValueKind {
    static ValueSetter<M> Compile(const kitbase::json::JToken& v) {
        const ValueParser* parse = FindValueParser(typeid(M));
        if (!parse) throw FieldError("no value parser is registered for " + DisplayName(typeid(M)));
        M value = std::any_cast<M>((*parse)(v));
        return [value](M& target, InstanceResolver&) { target = value; };
    }
};

inline Vec3 ParseVec3Zero(const kitbase::json::JToken& v) {
    return ParseVec3(v, 0.0f);
}

template <>
struct ValueKind<bool> : PlainKind<bool, &ParseBool> {};
template <>
struct ValueKind<int> : PlainKind<int, &ParseInt> {};
template <>
struct ValueKind<float> : PlainKind<float, &ParseFloat> {};
template <>
struct ValueKind<std::string> : PlainKind<std::string, &ParseString> {};
template <>
struct ValueKind<Vec2> : PlainKind<Vec2, &ParseVec2> {};
template <>
struct ValueKind<Vec3> : PlainKind<Vec3, &ParseVec3Zero> {};
template <>
struct ValueKind<Color> : PlainKind<Color, &ParseColor> {};

template <>
struct ValueKind<Ref<Node>> {
    static ValueSetter<Ref<Node>> Compile(const kitbase::json::JToken& v) {
        if (v.IsNull()) return [](Ref<Node>& target, InstanceResolver&) { target.Reset(); };
        std::string path = ParsePath(v);
        return [path](Ref<Node>& target, InstanceResolver& r) { target = r.FindNode(path); };
    }
};

template <class C>
struct ValueKind<Ref<C>> {
    static ValueSetter<Ref<C>> Compile(const kitbase::json::JToken& v) {
        if (v.IsNull()) return [](Ref<C>& target, InstanceResolver&) { target.Reset(); };
        std::string path = ParsePath(v);
        return [path](Ref<C>& target, InstanceResolver& r) {
            C* c = r.FindNode(path)->template GetComponent<C>();
            if (!c) {
                throw FieldError("no " + DisplayName(typeid(C)) + " on node \"" + path + "\"");
            }
            target = c;
        };
    }
};

template <class V>
struct ValueKind<std::vector<V>> {
    static ValueSetter<std::vector<V>> Compile(const kitbase::json::JToken& v) {
        if (!v.IsArray()) throw FieldError("expected a list, got " + DescribeValue(v));
        const kitbase::json::JArray items = v.AsArray();
        std::vector<ValueSetter<V>> setters;
        for (int i = 0; i < items.Count(); ++i) {
            try {
                setters.push_back(ValueKind<V>::Compile(items[i]));
            } catch (const std::exception& e) {
                throw FieldError("item " + std::to_string(i) + ": " + e.what());
            }
        }
        return [setters](std::vector<V>& target, InstanceResolver& r) {
            target.clear();
            for (size_t i = 0; i < setters.size(); ++i) {
                V value{};
                try {
                    setters[i](value, r);
                } catch (const std::exception& e) {
                    throw FieldError("item " + std::to_string(i) + ": " + e.what());
                }
                target.push_back(std::move(value));
            }
        };
    }
};

template <>
struct ValueKind<std::shared_ptr<const Template>> {
    static ValueSetter<std::shared_ptr<const Template>> Compile(const kitbase::json::JToken& v) {
        if (v.IsNull()) {
            return
                [](std::shared_ptr<const Template>& target, InstanceResolver&) { target.reset(); };
        }
        std::string path = ParseString(v);
        return [path](std::shared_ptr<const Template>& target, InstanceResolver&) {
            target = LoadTemplateAsset(path);
            if (!target) throw FieldError("no template \"" + path + "\"");
        };
    }
};

template <class... A>
struct ValueKind<UIEvent<A...>> {
    static ValueSetter<UIEvent<A...>> Compile(const kitbase::json::JToken& v) {
        if (!v.IsArray()) throw FieldError("expected a list of calls, got " + DescribeValue(v));
        struct Binding {
            std::string path;
            BoundCall call;
        };
        std::vector<Binding> bindings;
        const kitbase::json::JArray items = v.AsArray();
        for (int i = 0; i < items.Count(); ++i) {
            const kitbase::json::JToken item = items[i];
            std::string path;  // the root
            std::string call;
            if (item.IsString()) {
                call = item.AsString();
            } else if (item.IsObject()) {
                for (const std::string& key : item.AsObject().Keys()) {
                    if (key != "node" && key != "call") {
                        throw FieldError("item " + std::to_string(i) + ": unknown key \"" + key +
                                         "\"");
                    }
                }
                if (!item["node"].IsNone()) path = ParsePath(item["node"]);
                call = ParseString(item["call"]);
            } else {
                throw FieldError("item " + std::to_string(i) +
                                 ": expected \"Type.Method\" or {\"node\", \"call\"}, got " +
                                 DescribeValue(item));
            }
            const size_t dot = call.rfind('.');
            if (dot == std::string::npos || dot == 0 || dot + 1 == call.size()) {
                throw FieldError("item " + std::to_string(i) + ": \"" + call +
                                 "\" is not Type.Method");
            }
            bindings.push_back({path, FindCall(call.substr(0, dot), call.substr(dot + 1))});
        }
        return [bindings](UIEvent<A...>& target, InstanceResolver& r) {
            for (const Binding& b : bindings) {
                Behaviour* component = b.call.find(r.FindNode(b.path));
                if (!component) {
                    throw FieldError("no " + b.call.typeName + " on node \"" + b.path + "\"");
                }
                Ref<Behaviour> ref(component);
                auto call = b.call.call;
                target.AddPersistentListener([ref, call](A...) {
                    if (Behaviour* live = ref.Get()) call(live);
                });
            }
        };
    }
};

template <class E>
E ParseEnum(const kitbase::json::JToken& v, const std::vector<std::pair<std::string, E>>& names) {
    std::string known;
    for (const auto& entry : names) known += (known.empty() ? "" : ", ") + entry.first;
    if (!v.IsString()) throw FieldError("expected one of " + known + ", got " + DescribeValue(v));
    const std::string text = v.AsString();
    for (const auto& entry : names) {
        if (entry.first == text) return entry.second;
    }
    throw FieldError("unknown value \"" + text + "\" (one of " + known + ")");
}

template <class E>
ValueSetter<E> CompileEnum(const kitbase::json::JToken& v,
                           const std::vector<std::pair<std::string, E>>& names) {
    E value = ParseEnum(v, names);
    return [value](E& target, InstanceResolver&) { target = value; };
}

}  // namespace detail

template <class T>
class FieldTable {
  public:
    FieldTable(std::vector<detail::FieldSpec>& fields, std::vector<detail::MethodSpec>& methods)
        : fields_(fields), methods_(methods) {}

    // Any supported kind, chosen by the member's type (see the top of this file).
    template <class M, class C>
    FieldTable& Field(std::string name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the member must belong to the component");
        M T::*m = member;
        Add(std::move(name), [m](const kitbase::json::JToken& v) -> detail::FieldApply {
            detail::ValueSetter<M> set = detail::ValueKind<M>::Compile(v);
            return [m, set](Behaviour* b, detail::InstanceResolver& r) {
                set(static_cast<T*>(b)->*m, r);
            };
        });
        return *this;
    }

    FieldTable& Bool(std::string name, bool T::*m) { return Field(std::move(name), m); }
    FieldTable& Int(std::string name, int T::*m) { return Field(std::move(name), m); }
    FieldTable& Float(std::string name, float T::*m) { return Field(std::move(name), m); }
    FieldTable& String(std::string name, std::string T::*m) { return Field(std::move(name), m); }
    FieldTable& Vec2(std::string name, engine::Vec2 T::*m) { return Field(std::move(name), m); }
    FieldTable& Vec3(std::string name, engine::Vec3 T::*m) { return Field(std::move(name), m); }
    FieldTable& Color(std::string name, engine::Color T::*m) { return Field(std::move(name), m); }
    template <class R, class C>
    FieldTable& Ref(std::string name, engine::Ref<R> C::*m) {
        return Field(std::move(name), m);
    }
    template <class V, class C>
    FieldTable& List(std::string name, std::vector<V> C::*m) {
        return Field(std::move(name), m);
    }
    template <class C, class... A>
    FieldTable& Event(std::string name, UIEvent<A...> C::*m) {
        return Field(std::move(name), m);
    }

    // An enum by the names given here.
    template <class E, class C>
    FieldTable& Enum(std::string name, E C::*member, std::vector<std::pair<std::string, E>> names) {
        static_assert(std::is_base_of_v<C, T>, "the member must belong to the component");
        static_assert(std::is_enum_v<E>, "Enum takes an enum member");
        E T::*m = member;
        Add(std::move(name), [m, names](const kitbase::json::JToken& v) -> detail::FieldApply {
            detail::ValueSetter<E> set = detail::CompileEnum(v, names);
            return [m, set](Behaviour* b, detail::InstanceResolver& r) {
                set(static_cast<T*>(b)->*m, r);
            };
        });
        return *this;
    }

    // A kind of another layer: parse turns the JSON value into the member's value and throws
    // (any std::exception, its message is kept) when it cannot.
    template <class M, class C>
    FieldTable& Custom(std::string name, M C::*member,
                       std::type_identity_t<std::function<M(const kitbase::json::JToken&)>> parse) {
        static_assert(std::is_base_of_v<C, T>, "the member must belong to the component");
        M T::*m = member;
        Add(std::move(name), [m, parse](const kitbase::json::JToken& v) -> detail::FieldApply {
            M value = parse(v);
            return [m, value](Behaviour* b, detail::InstanceResolver&) {
                static_cast<T*>(b)->*m = value;
            };
        });
        return *this;
    }

    // A method templates may bind to events ("Type.Method").
    template <class C>
    FieldTable& Method(std::string name, void (C::*method)()) {
        static_assert(std::is_base_of_v<C, T>, "the method must belong to the component");
        std::erase_if(methods_, [&](const detail::MethodSpec& s) { return s.name == name; });
        methods_.push_back(
            {std::move(name), [method](Behaviour* b) { (static_cast<T*>(b)->*method)(); }});
        return *this;
    }

    // The fields and methods of a base component, as the base's own table describes them:
    //   f.Inherit(&Graphic::DescribeFields);
    template <class B>
    FieldTable& Inherit(void (*describe)(FieldTable<B>&)) {
        static_assert(std::is_base_of_v<B, T> && std::is_base_of_v<Behaviour, B>,
                      "a base of the component, itself a component");
        FieldTable<B> base(fields_, methods_);
        describe(base);
        return *this;
    }

  private:
    void Add(std::string name, detail::FieldCompile compile) {
        std::erase_if(fields_, [&](const detail::FieldSpec& s) { return s.name == name; });
        fields_.push_back({std::move(name), std::move(compile)});
    }

    std::vector<detail::FieldSpec>& fields_;
    std::vector<detail::MethodSpec>& methods_;
};

}  // namespace engine
