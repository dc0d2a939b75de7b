#pragma once
// NativeDelegate: the game's book of native answers. One-shot callbacks are kept under numbered
// ids and run one frame after their answer, on the main thread; handlers of pushed events run at
// once, all of a name in registration order. Ids count up for the whole process, so a late
// answer meant for a callback of an earlier client can never fire a newer one.

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "client/Signal.h"
#include "engine/core/Routine.h"
#include "json/JObject.h"

namespace gameclient {

// What a native answer carries: its JSON object, or none when the text is not an object.
using NativeAnswer = std::optional<kitbase::json::JObject>;
using NativeCallback = std::function<void(const NativeAnswer&)>;
using NativeHandler = std::function<void(const NativeAnswer&)>;

class NativeDelegate {
  public:
    // -1 for a missing callback (nothing stored), else the next id (1, 2, 3, ... per process).
    int WrapCallback(NativeCallback callback);
    int RegisterEvent(const std::string& name, NativeHandler handler);  // returns the handle
    void RemoveEvent(const std::string& name, int handle);

    // Main thread. An unknown id (never handed out, or used) is ignored; a known one is removed
    // and its callback runs one frame later from a routine on the client.
    void OnCallback(int id, const std::string& content);
    void OnEvent(const std::string& name, const std::string& content);

    static NativeAnswer ParseAnswer(const std::string& content);

    std::map<std::string, Signal<const NativeAnswer&>> evtList;
    std::map<int, NativeCallback> cbList;
    static int LastCallbackId();  // the last id handed out in this process (0 before any)

  private:
    static engine::Routine CallNextFrame(NativeCallback callback, NativeAnswer answer);
};

}  // namespace gameclient
