#pragma once
// ShowByFuncTable: the questions ShowByFunc may ask, each a parameterless method of a component
// type under its name. The game fills it in code at start-up; a name not in it is "not found".

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/Behaviour.h"

namespace ui {

class ShowByFuncTable {
  public:
    using Func = std::function<std::any(engine::Behaviour&)>;

    // Adds (or replaces) T's method under name; its result is handed back as it is.
    template <class T, class R>
    static void Register(std::string name, R (T::*method)()) {
        Add(typeid(T), std::move(name), [method](engine::Behaviour& b) -> std::any {
            return std::any((static_cast<T&>(b).*method)());
        });
    }
    template <class T, class R>
    static void Register(std::string name, R (T::*method)() const) {
        Add(typeid(T), std::move(name), [method](engine::Behaviour& b) -> std::any {
            return std::any((static_cast<const T&>(b).*method)());
        });
    }
    static void Unregister(std::type_index type, std::string_view name);

    // The answer of target's question name; nullopt when its type has no such question.
    static std::optional<std::any> Ask(engine::Behaviour& target, std::string_view name);

  private:
    static void Add(std::type_index type, std::string name, Func func);
};

}  // namespace ui
