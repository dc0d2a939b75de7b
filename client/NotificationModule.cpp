/*
 * Forwards notification requests to the client's NativeModule and drops them when there is none.
 * Each request passes through Native, which finds the module anew.
 */
#include "client/NotificationModule.h"

#include <algorithm>

#include "client/Client.h"
#include "client/NativeModule.h"
#include "engine/core/Log.h"

namespace gameclient {

NativeModule* NotificationModule::Native() {
    Client* client = Client::Ins();
    if (client && client->Native) return client->Native;
    if (!warnedNoNative_)
        engine::Log::Warning("[Notification] no native module: notifications are dropped");
    warnedNoNative_ = true;
    return nullptr;
}

void NotificationModule::Init(std::function<void()> onDone) {
    Clean();
    // onDone must hold a function; calling an empty one throws std::bad_function_call.
    onDone();
}

void NotificationModule::AddRepeat(const NotificationInfo& info) {
    if (std::find(repeatDayMessage_.begin(), repeatDayMessage_.end(), info) ==
        repeatDayMessage_.end())
        repeatDayMessage_.push_back(info);
}

void NotificationModule::Send(NotificationInfo info) {
    Schedule(info.Title, info.Message, info.Time, false);
}

void NotificationModule::Schedule(const std::string& title, const std::string& message,
                                  NotificationTime time, bool isRepeatDay) {
    // time is this call's own copy, so the fields ToTimeMillis fills in do not reach the stored
    // reminder: an unset hour stays -1 and is taken afresh at the next Register.
    if (NativeModule* native = Native())
        native->LocalNotification(title, message, time.ToTimeMillis(), isRepeatDay);
}

void NotificationModule::Register() {
    for (NotificationInfo& info : repeatDayMessage_)
        Schedule(info.Title, info.Message, info.Time, true);
}

void NotificationModule::Clean() {
    if (NativeModule* native = Native()) native->CleanNotification();
}

}  // namespace gameclient
