#pragma once
// VideoRequest: one rewarded video a screen asks for at a time. While a request is in flight a
// second tap asks for nothing, so a reward cannot come twice; the reward runs only while its
// screen exists, and the request is over when the video ends either way.

#include <functional>
#include <memory>

#include "engine/core/Object.h"

namespace game {

class VideoRequest {
  public:
    // False (nothing asked) while one is in flight or without an ad service.
    bool Start(engine::Object* owner, std::function<void()> reward);
    bool InFlight() const { return *inFlight_; }

  private:
    std::shared_ptr<bool> inFlight_ = std::make_shared<bool>(false);
};

}  // namespace game
