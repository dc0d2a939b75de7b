/*
 * Links the stacked layers of the board by index and tests that a stack keeps the size steps which
 * the cover test and the drop step calculate with. Links are indices into the same vector, so an
 * entry means nothing outside its stack.
 */
#include "game/puzzle/numbers/LayerLinks.h"

namespace game::numbers {

std::vector<LayerLinks> LayerLinks::Standard(int count) {
    // A negative count gives an empty stack instead of a huge size after the cast.
    std::vector<LayerLinks> layers(static_cast<size_t>(count > 0 ? count : 0));
    for (int i = 0; i < count; ++i) {
        LayerLinks& l = layers[static_cast<size_t>(i)];
        l.size = 9 - i;
        l.above = i + 1 < count ? i + 1 : -1;
        l.below = i - 1;
        // With count 9, layer 2 has size 7, evenAbove 4, 6, 8 and evenBelow 0.
        for (int u = i + 2; u < count; u += 2) l.evenAbove.push_back(u);
        for (int d = i - 2; d >= 0; d -= 2) l.evenBelow.push_back(d);
    }
    return layers;
}

std::string LayerLinks::Check(const std::vector<LayerLinks>& layers) {
    const int count = static_cast<int>(layers.size());
    if (count == 0) return "the board has no layers";
    const auto name = [](int i) { return "layer " + std::to_string(i); };
    const auto inStack = [&](int i, int link) { return link >= 0 && link < count && link != i; };
    for (int i = 0; i < count; ++i) {
        const LayerLinks& l = layers[static_cast<size_t>(i)];
        if (l.size < 1) return name(i) + " has no places";
        const auto sizeOf = [&](int j) { return layers[static_cast<size_t>(j)].size; };
        if (l.above != -1 && (!inStack(i, l.above) || sizeOf(l.above) != l.size - 1))
            return name(i) + ": the layer above must be in the board and one place smaller";
        if (l.below != -1 && (!inStack(i, l.below) || sizeOf(l.below) != l.size + 1))
            return name(i) + ": the layer below must be in the board and one place larger";
        for (int u : l.evenAbove) {
            // A link outside the stack becomes a difference of 0, which the next test refuses, so
            // sizeOf never sees a bad index. Sizes 9 and 7 give 2 and pass; 9 and 6 give 3 and
            // fail, as half of 3 is no whole offset.
            const int diff = inStack(i, u) ? l.size - sizeOf(u) : 0;
            if (diff <= 0 || diff % 2 != 0)
                return name(i) +
                       ": a layer an even number of levels up must be in the board "
                       "and an even number of places smaller";
        }
        for (int d : l.evenBelow) {
            const int diff = inStack(i, d) ? sizeOf(d) - l.size : 0;
            if (diff <= 0 || diff % 2 != 0)
                return name(i) +
                       ": a layer an even number of levels down must be in the board "
                       "and an even number of places larger";
        }
    }
    return {};
}

}  // namespace game::numbers
