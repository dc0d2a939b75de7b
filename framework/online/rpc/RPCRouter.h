#pragma once
// RPCRouter: the handlers of the server's requests, by action "Module.Method" (module table,
// then method name; compared exactly, case included). An action is split at every '.' and
// must give exactly two parts; empty parts are kept ("A." is module "A", method ""). Main
// thread only.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/online/rpc/RPCInvokeAttribute.h"
#include "framework/online/rpc/RPCReq.h"

namespace kitbase::rpc {

class RPCRouter {
  public:
    static constexpr std::string_view kBadAction = "RPC action should be Module.Method";

    // Stores the handler under module and method, replacing one stored before.
    void Register(std::string_view module, std::string_view method, OnRPCReq handler);
    // Throws std::invalid_argument(kBadAction), storing nothing, unless action has two parts.
    void Register(std::string_view action, OnRPCReq handler);
    // Every method T::RPCInvokes() lists, bound to the object (which the router keeps alive).
    template <class T>
    void Register(std::string_view module, std::shared_ptr<T> handlerObject) {
        for (const RPCInvokeAttribute<T>& invoke : T::RPCInvokes()) {
            auto method = invoke.method;
            Register(module, invoke.name,
                     [handlerObject, method](const RPCReqPtr& req) {
                         ((*handlerObject).*method)(req);
                     });
        }
    }

    // The handler of action, or an empty function.
    OnRPCReq Get(std::string_view action) const;

    void Remove(std::string_view module);                          // the whole module
    void Remove(std::string_view module, std::string_view method);  // one handler
    void RemoveAll();

  private:
    using Methods = std::map<std::string, OnRPCReq, std::less<>>;
    std::map<std::string, Methods, std::less<>> table_;
};

}  // namespace kitbase::rpc
