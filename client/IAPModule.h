#pragma once
// IAPModule: in-app purchase. For now only its place in the start-up order: Init completes at
// once and Ready does nothing; the store events, products and pay results come with the
// purchase work.

#include "client/BaseModule.h"

namespace gameclient {

class IAPModule : public BaseModule {
  public:
    void Init(std::function<void()> onDone) override { onDone(); }
    void Ready() override {}
    void Destroy() override {}
};

}  // namespace gameclient
