/*
 * On waking, hands its node to the scene manager to keep.
 */
#include "framework/util/components/DontDestroyThis.h"

#include "engine/core/SceneManager.h"

namespace kitbase {

void DontDestroyThis::Awake() {
    engine::SceneManager::DontDestroyOnLoad(node());
}

}  // namespace kitbase
