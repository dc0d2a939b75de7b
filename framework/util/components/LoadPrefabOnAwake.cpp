/*
 * Instances the templates held directly, then those loaded by path, under one parent chosen up
 * front. Make catches what an instance throws, so one bad entry does not keep the later ones from
 * being made.
 */
#include "framework/util/components/LoadPrefabOnAwake.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "framework/online/UResources.h"

namespace kitbase::ZMKUtility {
namespace {

void Make(const engine::Template& prefab, engine::Node* parent) {
    try {
        prefab.Instantiate(parent);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[LoadPrefabOnAwake] ") + e.what());
    }
}

}  // namespace

void LoadPrefabOnAwake::Awake() {
    engine::Node* parent = _asParent ? node() : nullptr;
    for (const auto& prefab : Prefabs) {
        // An empty entry is passed over without a log line, unlike a path that yields no template.
        if (prefab) Make(*prefab, parent);
    }
    for (const std::string& path : PrefabsInRes) {
        std::shared_ptr<engine::Template> prefab;
        try {
            prefab = UResources::Load<engine::Template>(path);
        } catch (const AssetCastError& e) {
            // An asset that cannot be cast arrives as this exception; a null result is handled
            // separately below.
            engine::Log::Error(std::string("[LoadPrefabOnAwake] ") + e.what());
            continue;
        }
        if (!prefab) {
            engine::Log::Error("[LoadPrefabOnAwake] no template at " + path);
            continue;
        }
        Make(*prefab, parent);
    }
}

}  // namespace kitbase::ZMKUtility
