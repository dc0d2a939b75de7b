/*
 * Pairs texts from the native side with the functions waiting for them. WrapCallback stores a
 * one-shot callback under a rising id that OnCallback later looks up, while event handlers are
 * found by name and stay until removed. Events run at once; callbacks run a frame later as a
 * client routine.
 */
#include "client/NativeDelegate.h"

#include <exception>

#include "client/Client.h"
#include "engine/core/Log.h"

namespace gameclient {
namespace {

int cbID = 0;  // never reset: see the header

}  // namespace

int NativeDelegate::WrapCallback(NativeCallback callback) {
    // Ids start at 1, so -1 never matches a stored callback.
    if (!callback) return -1;
    const int id = ++cbID;
    cbList[id] = std::move(callback);
    return id;
}

int NativeDelegate::LastCallbackId() {
    return cbID;
}

int NativeDelegate::RegisterEvent(const std::string& name, NativeHandler handler) {
    return evtList[name].Add(std::move(handler));
}

void NativeDelegate::RemoveEvent(const std::string& name, int handle) {
    auto it = evtList.find(name);
    if (it != evtList.end()) it->second.Remove(handle);
}

NativeAnswer NativeDelegate::ParseAnswer(const std::string& content) {
    try {
        return kitbase::json::JObject::Parse(content);
    } catch (const std::exception&) {
        return std::nullopt;  // not JSON at all: reaches the callback as none, like a non-object
    }
}

// Both parameters are taken by value, because the coroutine frame must own them across the wait;
// references would dangle.
engine::Routine NativeDelegate::CallNextFrame(NativeCallback callback, NativeAnswer answer) {
    co_await engine::NextFrame();
    callback(answer);
}

void NativeDelegate::OnCallback(int id, const std::string& content) {
    auto it = cbList.find(id);
    if (it == cbList.end()) return;
    // Taken out before it is scheduled, so a second answer with the same id is ignored.
    NativeCallback callback = std::move(it->second);
    cbList.erase(it);
    Client* client = Client::Ins();
    if (!client ||
        !client->StartRoutine(CallNextFrame(std::move(callback), ParseAnswer(content)))) {
        engine::Log::Warning("[Native] answer " + std::to_string(id) +
                             " arrived while the client cannot run it; dropped");
    }
}

void NativeDelegate::OnEvent(const std::string& name, const std::string& content) {
    auto it = evtList.find(name);
    if (it == evtList.end()) return;
    // The handlers may remove the entry while they run; the signal walks its own snapshot.
    it->second.Raise("[Native] event " + name, ParseAnswer(content));
}

}  // namespace gameclient
