/*
 * Keeps one process-wide map from a component type and a name to a callable, and answers a
 * question by looking up the target's type and running what it finds.
 */
#include "game/screens/settings/ShowByFuncTable.h"

#include <map>
#include <utility>

namespace ui {

namespace {

using Key = std::pair<std::type_index, std::string>;

std::map<Key, ShowByFuncTable::Func, std::less<>>& Table() {
    static std::map<Key, ShowByFuncTable::Func, std::less<>> table;
    return table;
}

}  // namespace

void ShowByFuncTable::Add(std::type_index type, std::string name, Func func) {
    Table()[Key(type, std::move(name))] = std::move(func);
}

void ShowByFuncTable::Unregister(std::type_index type, std::string_view name) {
    Table().erase(Key(type, std::string(name)));
}

std::optional<std::any> ShowByFuncTable::Ask(engine::Behaviour& target, std::string_view name) {
    // The key uses the target's dynamic type, so a method registered for a base class is not found
    // through a derived component.
    auto it = Table().find(Key(typeid(target), std::string(name)));
    if (it == Table().end()) return std::nullopt;
    return it->second(target);
}

}  // namespace ui
