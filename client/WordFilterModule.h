#pragma once
// WordFilterModule: the word filter. For now only its place in the start-up order: Init
// completes at once and Ready (which will start loading the word list) does nothing.

#include "client/BaseModule.h"

namespace gameclient {

class WordFilterModule : public BaseModule {
  public:
    void Init(std::function<void()> onDone) override { onDone(); }
    void Ready() override {}
    void Destroy() override {}
};

}  // namespace gameclient
