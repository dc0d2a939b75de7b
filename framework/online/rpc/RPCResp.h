#pragma once
// RPCResp: the response to a request, received from the server, made here for a failure
// (IsNetErr: no connection or a time-out), or made by a handler answering a server request.

#include <optional>
#include <string>

#include "json/IToJson.h"
#include "json/JObject.h"
#include "framework/online/rpc/RPCReq.h"

namespace kitbase::rpc {

class RPCResp final : public json::IToJson {
  public:
    RPCResp(RPCReqPtr req, std::optional<std::string> error, json::JToken ret,
            std::optional<json::JObject> extra);
    // From a received "Resp" frame: "E" when it is a text, "P" as it stands (a none token when
    // missing), "EX" when it is an object.
    RPCResp(RPCReqPtr req, const json::JObject& frame);

    RPCReqPtr Req;
    std::optional<std::string> Error;  // none: success; "" is an error too
    json::JToken Ret;                  // none token: no result
    std::optional<json::JObject> Extra;
    bool IsNetErr = false;  // made on this side for want of a connection or for a time-out

    bool Success() const { return !Error.has_value(); }
    // {"T": "Resp", "ID" when Req is set, "E", "P", "EX" each when set}
    json::JObject ToJson() const override;
};

}  // namespace kitbase::rpc
