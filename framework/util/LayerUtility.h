#pragma once
// Layer masks: one bit per layer index 0..31.

#include <cstdint>

namespace kitbase::ZMKUtility {

class LayerUtility {
  public:
    // The index i for which mask >> i is 1 (the highest set bit); logs "获取layermask的序号时出错"
    // and gives -1 for 0 or a mask with bit 31 set.
    static int GetLayerIndex(int32_t mask);
    // 1 << i; 0 for an index outside 0..31.
    static int32_t GetLayerMaskFromIndex(int index);
};

}  // namespace kitbase::ZMKUtility
