/*
 * Start begins a routine that chooses scaled or real time once, before it waits, and destroys the
 * node afterwards.
 */
#include "framework/util/components/AutoDestroy.h"

#include "engine/core/Node.h"

namespace kitbase::ZMKUtility {

void AutoDestroy::Start() {
    StartRoutine(DestroyLater());
}

engine::Routine AutoDestroy::DestroyLater() {
    if (ignoreTimeScale)
        co_await engine::WaitRealtime(delay);
    else
        co_await engine::WaitSeconds(delay);
    engine::Destroy(node());
}

}  // namespace kitbase::ZMKUtility
