#include "framework/online/rpc/RPCResp.h"

#include <utility>

namespace kitbase::rpc {

RPCResp::RPCResp(RPCReqPtr req, std::optional<std::string> error, json::JToken ret,
                 std::optional<json::JObject> extra)
    : Req(std::move(req)), Error(std::move(error)), Ret(std::move(ret)), Extra(std::move(extra)) {}

RPCResp::RPCResp(RPCReqPtr req, const json::JObject& frame)
    : Req(std::move(req)),
      Error(frame["E"].GetString()),
      Ret(frame["P"]),
      Extra(frame["EX"].GetObject()) {}

json::JObject RPCResp::ToJson() const {
    json::JObject obj;
    obj.Add("T", "Resp");
    if (Req) obj.Add("ID", Req->ID);
    if (Error) obj.Add("E", *Error);
    if (!Ret.IsNone()) obj.Add("P", Ret);
    if (Extra) obj.Add("EX", *Extra);
    return obj;
}

}  // namespace kitbase::rpc
