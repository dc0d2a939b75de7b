#pragma once
// Static helpers shared by screens and services: packaged tables, the layer-cover offsets, and
// (growing with the game) time texts, shuffles and the name-keyed object pool.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "json/JToken.h"
#include "framework/util/ToolsHelpers.h"

namespace kitbase {

struct IntPair {
    int left;
    int right;
};

class Tools : public ToolsHelpers {
  public:
    // (0,0), (1,0), (0,1), (1,1): the offsets of the four cells of the layer below that a tile
    // covers, column offset = right, row offset = left.
    static constexpr std::array<IntPair, 4> offsetL = {{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
    static IntPair GetOffsetL(int i) { return offsetL[static_cast<size_t>(i) % 4]; }

    // The packaged text asset of that name parsed as JSON, straight from the packaged assets
    // (downloaded files never replace it). Throws JsonException when it is missing or no JSON.
    // Utils::GetPatchedJson reads a downloaded file first instead.
    static json::JToken GetPackagedJson(std::string_view key);
    static json::JToken GetLocalJson(std::string_view key) { return GetPackagedJson(key); }

    // --- Object pool by template name ---
    // Tiles and other repeated pieces are parked by Destroy and handed out again by
    // Instantiate, last in first out. Names without a list are not pooled. Parked objects are
    // held weakly: one destroyed with its board is skipped, never reused.
    using PoolMap = std::unordered_map<std::string, std::vector<engine::Ref<engine::Node>>>;
    static std::unique_ptr<PoolMap> pools;  // absent until the first Instantiate

    // A T on an instance of prefab (a scene root) at the world position and rotation: the last
    // parked one of its name, else a new one named exactly as the template. The first call for
    // a name registers its list, so from then on Destroy parks instead of destroying.
    template <class T>
    static T* Instantiate(const engine::Template& prefab, engine::Vec2 position, float rotation);
    // Parks o (deactivated, parent and position kept) in the list of its name, or destroys it
    // when the name has none. Before the first Instantiate, or after ClearPool, it leaves o alone.
    static void Destroy(engine::Node* o);
    // Forgets every list and drops the map; parked objects stay where they are, inactive.
    static void ClearPool();

  private:
    static engine::Node* InstantiateNode(const engine::Template& prefab, engine::Vec2 position,
                                         float rotation);
};

template <class T>
T* Tools::Instantiate(const engine::Template& prefab, engine::Vec2 position, float rotation) {
    engine::Node* n = InstantiateNode(prefab, position, rotation);
    if constexpr (std::is_same_v<T, engine::Node>) {
        return n;
    } else {
        return n ? n->GetComponent<T>() : nullptr;
    }
}

}  // namespace kitbase
