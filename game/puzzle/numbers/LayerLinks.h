#pragma once
// LayerLinks: one layer of the number-pair board as the scene stacks it: its grid size and the
// layers that its cover test and drop step look at. In the standard stack layer i (0 at the
// bottom) has (9 - i) x (9 - i) places; the layer directly above lies half a place offset, so a
// cell there covers four places here; the layers two, four, ... levels up lie on whole places,
// shifted by half their size difference, so a cell there covers one place here.

#include <string>
#include <vector>

namespace game::numbers {

struct LayerLinks {
    int size = 0;                // size x size places, index = row * size + column
    int above = -1;              // the layer directly above, -1 for none
    int below = -1;              // the layer directly below, -1 for none
    std::vector<int> evenAbove;  // the layers two, four, ... levels up, nearest first
    std::vector<int> evenBelow;  // the layers two, four, ... levels down, nearest first

    // Layers 0..count-1 of sizes 9, 8, ... linked as above.
    static std::vector<LayerLinks> Standard(int count = 9);

    // Why a stack cannot be played: a link to a layer that is not in it, or sizes that do not
    // step as the cover test reads them (one less directly above, an even amount less two,
    // four, ... up). Empty when it can.
    static std::string Check(const std::vector<LayerLinks>& layers);
};

}  // namespace game::numbers
