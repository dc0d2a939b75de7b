/*
 * Turns template paths into templates and passes them to the stack's own Overlay, Cover and Spawn.
 * Paths are resolved in the order given, which is also the order the views are created in.
 */
#include "framework/ui/stack/UIMod.h"

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"

namespace kitbase::ui {

Prefab UIMod::GetPrefab(std::string_view name) {
    // Switches to the localized loader of the resource manager once it exists.
    return engine::Resources::Load<engine::Template>(name, engine::AssetType::Template);
}

// Runs to the end before the stack is called, so one bad path throws while the open views are
// still untouched and not yet paused.
std::vector<Prefab> UIMod::Load(const std::vector<std::string>& names) {
    std::vector<Prefab> prefabs;
    prefabs.reserve(names.size());
    for (const auto& name : names) {
        Prefab prefab = GetPrefab(name);
        if (!prefab) throw UIStackError("UI template \"" + name + "\" does not load");
        prefabs.push_back(std::move(prefab));
    }
    return prefabs;
}

UIGroupPtr UIMod::Overlay(const std::vector<std::string>& names, const UIArgs& args) {
    return UIStack::Overlay(Load(names), args);
}

engine::Node* UIMod::Spawn(std::string_view name) {
    Prefab prefab = GetPrefab(name);
    if (!prefab) throw UIStackError("UI template \"" + std::string(name) + "\" does not load");
    // Goes straight to the pool: the instance joins no group or page, so Back never closes it.
    return UIStack::Spawn(prefab);
}

UIGroupPtr UIMod::Cover(const std::vector<std::string>& names, bool destroyBefore,
                        const UIArgs& args) {
    return UIStack::Cover(Load(names), destroyBefore, args);
}

}  // namespace kitbase::ui
