#pragma once
// ComponentRegistry: the component types a JSON template may name, each with its factory, its
// field table (FieldTable.h) and the methods its events may bind. Every layer registers its
// types once at start-up; registering a name again replaces it.
//
// A type keeps its field table beside itself, in a static DescribeFields, and registers in one
// line (with no table at all when it has no fields):
//   void WinDialog::DescribeFields(FieldTable<WinDialog>& f) {
//       f.Float("starDelay", &WinDialog::starDelay);
//       f.Ref("nextButton", &WinDialog::nextButton);
//       f.Method("OnNextClick", &WinDialog::OnNextClick);
//   }
//   ComponentRegistry::Register<WinDialog>("WinDialog", &WinDialog::DescribeFields);
//   ComponentRegistry::Register<Black>("Black");
//
// Value parsers extend the field kinds by C++ type (a sprite from "Atlas/X#name"): once
// registered, any field or list of that type reads through it.

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/assets/FieldTable.h"

namespace engine {

struct ComponentType {
    std::string name;
    std::type_index type = typeid(void);
    std::function<Behaviour*(Node*)> add;   // adds one to a node
    std::function<Behaviour*(Node*)> find;  // the first one on a node
    std::vector<detail::FieldSpec> fields;  // in registration order
    std::vector<detail::MethodSpec> methods;

    const detail::FieldSpec* FindField(std::string_view fieldName) const;
    const detail::MethodSpec* FindMethod(std::string_view methodName) const;
};

class ComponentRegistry {
  public:
    template <class T>
    static void Register(std::string typeName,
                         const std::function<void(FieldTable<T>&)>& describe = {}) {
        static_assert(std::is_base_of_v<Behaviour, T>, "components derive from engine::Behaviour");
        ComponentType type;
        type.name = std::move(typeName);
        type.type = typeid(T);
        type.add = [](Node* n) -> Behaviour* { return n->AddComponent<T>(); };
        type.find = [](Node* n) -> Behaviour* { return n->GetComponent<T>(); };
        FieldTable<T> table(type.fields, type.methods);
        if (describe) describe(table);
        Add(std::move(type));
    }

    static const ComponentType* Find(std::string_view typeName);  // null when unknown
    static std::vector<std::string> Names();
    static void Unregister(std::string_view typeName);
    // The registered name of a C++ type, else its demangled C++ name.
    static std::string NameOf(std::type_index type);

    // parse throws (any std::exception; its message is kept) when the value does not fit.
    template <class M>
    static void RegisterValueParser(std::function<M(const kitbase::json::JToken&)> parse) {
        AddValueParser(typeid(M), [parse](const kitbase::json::JToken& v) -> std::any {
            return std::any(parse(v));
        });
    }
    template <class E>
    static void RegisterEnum(std::vector<std::pair<std::string, E>> names) {
        static_assert(std::is_enum_v<E>, "RegisterEnum takes an enum type");
        AddValueParser(typeid(E), [names](const kitbase::json::JToken& v) -> std::any {
            return std::any(detail::ParseEnum(v, names));
        });
    }

  private:
    static void Add(ComponentType type);
    static void AddValueParser(std::type_index type, detail::ValueParser parse);
};

// Registers every engine component (the listening half's and the drawing half's).
void RegisterEngineComponents();

}  // namespace engine
