#pragma once
// Static helpers shared by screens and services: packaged tables, the layer-cover offsets, and
// (growing with the game) time texts, shuffles and the name-keyed object pool.

#include <array>
#include <string_view>

#include "framework/json/JToken.h"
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
    static json::JToken GetLocalJson(std::string_view key);
};

}  // namespace kitbase
