#pragma once
// NotificationModule: local notifications through the native side. Daily reminders added with
// AddRepeat are armed when the game goes to the background (Register) and every scheduled
// notification is cancelled when it comes back (Clean) and at start-up.

#include <vector>

#include "client/BaseModule.h"
#include "client/NotificationTime.h"

namespace gameclient {

class NativeModule;

class NotificationModule : public BaseModule {
  public:
    void Init(std::function<void()> onDone) override;  // Clean, then onDone
    void Ready() override {}
    void Destroy() override {}

    void AddRepeat(const NotificationInfo& info);  // once per distinct record
    void Send(NotificationInfo info);              // schedules it once
    void Schedule(const std::string& title, const std::string& message, NotificationTime time,
                  bool isRepeatDay);
    void Register();  // schedules every daily reminder
    void Clean();     // cancels every scheduled notification

    const std::vector<NotificationInfo>& RepeatDayMessage() const { return repeatDayMessage_; }

  private:
    NativeModule* Native();  // null (logged once) without a running client

    std::vector<NotificationInfo> repeatDayMessage_;
    bool warnedNoNative_ = false;
};

}  // namespace gameclient
