#pragma once
// RPCInvokeAttribute: names one handler method of a handler object for
// RPCRouter::Register(module, object). C++ has no attributes to look up at run time, so the
// object's class lists its marked methods in a static RPCInvokes():
//
//   class ShopHandler {
//     public:
//       void Buy(const kitbase::rpc::RPCReqPtr& req);
//       static std::vector<kitbase::rpc::RPCInvokeAttribute<ShopHandler>> RPCInvokes() {
//           return {KITBASE_RPC_INVOKE(ShopHandler, Buy)};
//       }
//   };
//   router.Register("Shop", std::make_shared<ShopHandler>());   // serves "Shop.Buy"
//
// A method that does not take one RPCReqPtr and return nothing does not compile.

#include <string_view>

#include "framework/online/rpc/RPCReq.h"

namespace kitbase::rpc {

template <class T>
struct RPCInvokeAttribute {
    std::string_view name;  // the method's own name: the action's method part
    void (T::*method)(const RPCReqPtr& req);
};

}  // namespace kitbase::rpc

// The method's name is taken from the method itself, so the two cannot drift apart.
#define KITBASE_RPC_INVOKE(Class, Method) \
    ::kitbase::rpc::RPCInvokeAttribute<Class> { #Method, &Class::Method }
