#include "framework/online/rpc/RPCRouter.h"

#include <optional>
#include <stdexcept>
#include <utility>

namespace kitbase::rpc {
namespace {

struct Split {
    std::string_view module;
    std::string_view method;
};

// Two parts or none: "A.b.c" and "Ab" are not actions.
std::optional<Split> SplitAction(std::string_view action) {
    const size_t dot = action.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    if (action.find('.', dot + 1) != std::string_view::npos) return std::nullopt;
    return Split{action.substr(0, dot), action.substr(dot + 1)};
}

}  // namespace

void RPCRouter::Register(std::string_view module, std::string_view method, OnRPCReq handler) {
    auto mod = table_.find(module);
    if (mod == table_.end()) mod = table_.emplace(std::string(module), Methods{}).first;
    mod->second.insert_or_assign(std::string(method), std::move(handler));
}

void RPCRouter::Register(std::string_view action, OnRPCReq handler) {
    const std::optional<Split> parts = SplitAction(action);
    if (!parts) throw std::invalid_argument(std::string(kBadAction));
    Register(parts->module, parts->method, std::move(handler));
}

OnRPCReq RPCRouter::Get(std::string_view action) const {
    const std::optional<Split> parts = SplitAction(action);
    if (!parts) return {};
    auto mod = table_.find(parts->module);
    if (mod == table_.end()) return {};
    auto handler = mod->second.find(parts->method);
    return handler == mod->second.end() ? OnRPCReq{} : handler->second;
}

void RPCRouter::Remove(std::string_view module) {
    auto mod = table_.find(module);
    if (mod != table_.end()) table_.erase(mod);
}

void RPCRouter::Remove(std::string_view module, std::string_view method) {
    auto mod = table_.find(module);
    if (mod == table_.end()) return;
    auto handler = mod->second.find(method);
    if (handler != mod->second.end()) mod->second.erase(handler);
}

void RPCRouter::RemoveAll() {
    table_.clear();
}

}  // namespace kitbase::rpc
