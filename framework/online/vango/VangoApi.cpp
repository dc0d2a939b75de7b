/*
 * Queues platform calls, polls them once a frame and turns each HTTP reply into the three callback
 * arguments. Send packs and posts a call, or records a failure when no address is set; Poll later
 * removes the finished or late ones, and Answer sorts their outcome. Callbacks run from Poll and
 * not from Send or Clear, so a caller is not re-entered while it is still sending.
 */
#include "framework/online/vango/VangoApi.h"

#include <cctype>
#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "json/JsonException.h"
#include "framework/util/Deflate.h"

namespace kitbase::vango {

std::string VangoApi::WithSlash(std::string_view base) {
    std::string out(base);
    if (!out.empty() && out.back() != '/') out += '/';
    return out;
}

std::string VangoApi::ActionUrl(std::string_view base, std::string_view action) {
    if (base.empty()) return {};
    std::string path;
    for (char c : action) {
        // The cast to unsigned char is needed because tolower is undefined for negative char
        // values.
        path += c == '.' ? '/' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return WithSlash(base) + "api/" + path;
}

bool VangoApi::CheckAddress(const VangoSettings& settings) {
    if (!settings.apiBase.empty()) return true;
    if (!noAddressLogged_) {
        engine::Log::Warning("[VangoCenter] no platform address is set; nothing is sent");
        noAddressLogged_ = true;
    }
    return false;
}

void VangoApi::Send(const VangoSettings& settings, std::string_view action,
                    const json::JObject& params, ApiCallback callback) {
    auto call = std::make_shared<Call>();
    call->action = std::string(action);
    call->callback = std::move(callback);
    call->startTime = engine::Time::RealtimeSinceStartup();
    // Never without one: a hung call would hold the upload flag for ever.
    call->timeout = settings.requestTimeout > 0 ? settings.requestTimeout : kDefaultTimeout;
    // Without an address the call is queued with a null www, which Poll counts as done, so the
    // failure takes the same path as any other answer.
    if (!CheckAddress(settings)) {
        call->failure = std::string(kNoAddressError);
    } else {
        json::JObject body{{"P", params}};
        std::vector<uint8_t> packed = util::Deflate(body.ToString());
        call->www = engine::HttpRequest::PostRaw(
            ActionUrl(settings.apiBase, action), std::string(packed.begin(), packed.end()),
            {{"Content-Type", "application/json"}, {"Content-Encoding", "deflate"}});
    }
    calls_.push_back(std::move(call));
}

void VangoApi::Poll() {
    const double now = engine::Time::RealtimeSinceStartup();
    // By index: an answer may send the next call.
    for (size_t i = 0; i < calls_.size();) {
        // The copied pointer keeps the call alive after the erase. Erasing before Answer lets the
        // callback send new calls or clear the list; i stays put because the next call has moved
        // into its place.
        std::shared_ptr<Call> call = calls_[i];
        const bool done = !call->www || call->www->IsDone();
        // A reply that is already complete wins over the time-out, even when the frame that
        // notices it comes late.
        const bool late = !done && call->timeout > 0 && now - call->startTime >= call->timeout;
        if (!done && !late) {
            ++i;
            continue;
        }
        calls_.erase(calls_.begin() + static_cast<std::ptrdiff_t>(i));
        if (late) {
            call->www->Abort();
            call->failure = std::string(kTimeoutError);
        }
        Answer(*call);
    }
}

void VangoApi::Clear() {
    std::vector<std::shared_ptr<Call>> calls;
    calls.swap(calls_);
    for (const auto& call : calls) {
        if (call->www) call->www->Abort();
    }
}

void VangoApi::Answer(const Call& call) {
    std::optional<std::string> netErr = call.failure;
    std::optional<std::string> err;
    json::JToken result;
    // A recorded failure is tested first, since www may be null then.
    if (!netErr && !call.www->Error().empty()) netErr = call.www->Error();
    if (!netErr) {
        std::optional<json::JObject> reply;
        try {
            reply = json::JObject::Parse(call.www->Text());
        } catch (const json::JsonException&) {
            reply.reset();
        }
        if (!reply) {
            // Only a string "E" counts as an error; a reply with "E" null or a number is read as a
            // success with its "P".
            err = std::string(kFormatError);
        } else if (json::JToken e = (*reply)["E"]; e.IsString()) {
            err = e.AsString();
        } else {
            result = (*reply)["P"];
        }
    }
    // An exception must not leave here, or Poll would stop before the remaining calls.
    if (!call.callback) return;
    try {
        call.callback(netErr, err, result);
    } catch (const std::exception& e) {
        engine::Log::Error("[VangoCenter] " + call.action + " answer failed: " + e.what());
    } catch (...) {
        engine::Log::Error("[VangoCenter] " + call.action + " answer failed");
    }
}

}  // namespace kitbase::vango
