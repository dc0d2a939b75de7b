#pragma once
// RPCReq: one request or push of the JSON-RPC link, sent by this side or received from the
// server. Records are shared (RPCReqPtr): a handler may keep one and answer it later, and the
// response it produces names it. Main thread only.
//
// A record with a callback (OnResp) is a request ("Req") and needs a response; one without is
// a push ("Push"). Answering goes through Ret / RetSuccess / RetError: only the first answer
// reaches OnResp, later ones are logged and dropped.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "json/IToJson.h"
#include "json/JObject.h"

namespace kitbase::rpc {

class RPCReq;
class RPCResp;
using RPCReqPtr = std::shared_ptr<RPCReq>;
using OnRPCReq = std::function<void(const RPCReqPtr& req)>;  // serves a server request or push
using OnRPCResp = std::function<void(const RPCResp& resp)>;  // receives a response

class RPCReq final : public json::IToJson, public std::enable_shared_from_this<RPCReq> {
  public:
    RPCReq(int32_t id, std::string action, std::optional<json::JObject> param);
    // From a received frame: "ID" (AsInt) and "A" (AsString) fail with JInvalidTypeException
    // when missing or of another kind; "P" is the member when it is an object, else {}.
    explicit RPCReq(const json::JObject& frame);

    int32_t ID = 0;
    std::string Action;                 // "Module.Method"
    std::optional<json::JObject> Param;  // none: no "P" member
    OnRPCResp OnResp;                   // empty: a push
    double StartTime = 0;               // real seconds when sent; 0 until then

    bool NeedResp() const { return static_cast<bool>(OnResp); }
    // {"T": "Req" or "Push", "ID", "A", "P" when set}; "P" is Param itself, not a copy.
    json::JObject ToJson() const override;

    // Calls OnResp once with {this, error, ret, no extra, not a network error}; nothing for a
    // push. The record must be owned by an RPCReqPtr for the response to name it.
    void Ret(std::optional<std::string> error, json::JToken ret);
    void RetSuccess(json::JToken ret = {}) { Ret(std::nullopt, std::move(ret)); }
    void RetError(std::string error, json::JToken ret = {}) { Ret(std::move(error), std::move(ret)); }

  private:
    bool answered_ = false;
};

}  // namespace kitbase::rpc
