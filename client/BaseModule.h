#pragma once
// The client module interface. The client starts its modules strictly one after another: a
// module's Init must call onDone exactly once, at once or later (after an answer from
// elsewhere), and the next module starts only then. Ready runs on every module once all have
// started; Destroy when the client goes away.

#include <functional>

namespace gameclient {

class BaseModule {
  public:
    virtual ~BaseModule() = default;
    virtual void Init(std::function<void()> onDone) = 0;
    virtual void Ready() = 0;
    virtual void Destroy() = 0;
};

}  // namespace gameclient
