#pragma once
// DrawBatcher: reorders one frame's draws so that draws of one texture come together and the
// window's renderer can send them in one call, without changing a single pixel: two draws whose
// bounds overlap keep their order; only draws that cannot touch each other trade places. A draw
// that is not `movable` (a text, free geometry: several textures or shapes beyond its rect) stays
// where it is and nothing moves across it, and neither does anything move across a change of
// `run` (canvas layer or mask clip).
//
// Each movable draw gets a depth: the highest depth among the earlier draws it overlaps, plus one
// when that draw's texture differs. Within a run, draws then go by depth, and inside a depth by
// texture (in the order the textures first appear), keeping their order otherwise.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct BatchItem {
    Rect bounds;                    // canvas units, everything the draw may touch
    const void* texture = nullptr;  // null: plain colour (itself a batch)
    uint32_t run = 0;               // draws only trade places within one run
    bool movable = true;
};

class DrawBatcher {
  public:
    // Fills `order` with the indices of `items` in the order to draw them.
    void Order(const std::vector<BatchItem>& items, std::vector<size_t>& order);

  private:
    void OrderRun(const std::vector<BatchItem>& items, size_t begin, size_t end,
                  std::vector<size_t>& order);

    // Reused between frames.
    std::vector<int> depth_;
    std::vector<size_t> group_;
    std::vector<size_t> runOrder_;
};

}  // namespace engine
