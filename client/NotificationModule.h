#pragma once
// NotificationModule: local notifications. For now only its place in the start-up order and the
// two calls the client makes on pause (Register) and resume (Clean), which do nothing yet.

#include "client/BaseModule.h"

namespace gameclient {

class NotificationModule : public BaseModule {
  public:
    void Init(std::function<void()> onDone) override { onDone(); }
    void Ready() override {}
    void Destroy() override {}

    void Register() {}  // schedules the registered daily notifications
    void Clean() {}     // cancels every scheduled notification
};

}  // namespace gameclient
