/*
 * Draws a value between the range's own bounds from engine::Random.
 */
#include "framework/util/RangeFloat.h"

#include "engine/core/Random.h"

namespace kitbase::ZMKUtility {

float RangeFloat::Random() const {
    return engine::Random::Range(min, max);
}

}  // namespace kitbase::ZMKUtility
