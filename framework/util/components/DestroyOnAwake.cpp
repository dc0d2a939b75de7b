/*
 * Uses the immediate destroy, called from inside the node's own Awake.
 */
#include "framework/util/components/DestroyOnAwake.h"

#include "engine/core/Node.h"

namespace kitbase::ZMKUtility {

void DestroyOnAwake::Awake() {
    engine::DestroyImmediate(node());
}

}  // namespace kitbase::ZMKUtility
