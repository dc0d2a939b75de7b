/*
 * Guards video requests with one flag, raised before the ad service is asked and lowered by either
 * callback.
 */
#include "game/screens/common/VideoRequest.h"

#include <utility>

#include "engine/core/Ref.h"
#include "game/services/Services.h"

namespace game {

bool VideoRequest::Start(engine::Object* owner, std::function<void()> reward) {
    if (*inFlight_ || !Services::Ad) return false;
    *inFlight_ = true;
    // The callbacks share ownership of the flag, so it outlives this object if needed.
    std::shared_ptr<bool> flag = inFlight_;
    Services::Ad->ShowVideo(
        [flag, reward = std::move(reward)] {
            *flag = false;
            // The flag is already down, so the reward may start another video.
            if (reward) reward();
        },
        {}, engine::Ref<engine::Object>(owner), [flag] { *flag = false; });
    return true;
}

}  // namespace game
