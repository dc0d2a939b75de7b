/*
 * Converts between a layer index and a one-bit mask; the right shift drops lower bits, so mask 12
 * gives 3, while index 3 gives 8.
 */
#include "framework/util/LayerUtility.h"

#include "engine/core/Log.h"

namespace kitbase::ZMKUtility {

int LayerUtility::GetLayerIndex(int32_t mask) {
    for (int i = 0; i < 32; ++i) {
        if ((mask >> i) == 1) return i;
    }
    engine::Log::Error("获取layermask的序号时出错");
    return -1;
}

int32_t LayerUtility::GetLayerMaskFromIndex(int index) {
    if (index < 0 || index > 31) return 0;
    return static_cast<int32_t>(uint32_t{1} << index);
}

}  // namespace kitbase::ZMKUtility
