/*
 * Converts RPC records from and to JSON frames and delivers the first answer to the waiting
 * callback. OnResp must be set before ToJson, since it decides between "Req" and "Push".
 */
#include "framework/online/rpc/RPCReq.h"

#include <utility>

#include "engine/core/Log.h"
#include "framework/online/rpc/RPCResp.h"

namespace kitbase::rpc {

RPCReq::RPCReq(int32_t id, std::string action, std::optional<json::JObject> param)
    : ID(id), Action(std::move(action)), Param(std::move(param)) {}

RPCReq::RPCReq(const json::JObject& frame)
    : ID(frame["ID"].AsInt()), Action(frame["A"].AsString()), Param(frame["P"].OptObject()) {}

json::JObject RPCReq::ToJson() const {
    json::JObject obj;
    obj.Add("T", NeedResp() ? "Req" : "Push");
    obj.Add("ID", ID);
    obj.Add("A", Action);
    if (Param) obj.Add("P", *Param);
    return obj;
}

void RPCReq::Ret(std::optional<std::string> error, json::JToken ret) {
    if (!OnResp) return;
    if (answered_) {
        engine::Log::Warning("[RPC] " + Action + " #" + std::to_string(ID) +
                             " was answered already; the later answer is dropped");
        return;
    }
    // Set before the callback runs, so an answer given from inside OnResp is dropped too.
    answered_ = true;
    // For a record not held by a shared pointer, lock() gives null where shared_from_this() would
    // throw.
    RPCResp resp(weak_from_this().lock(), std::move(error), std::move(ret), std::nullopt);
    OnResp(resp);
}

}  // namespace kitbase::rpc
