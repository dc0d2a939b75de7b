/*
 * Checks how a router stores handlers under module and method names, finds them from one action
 * string and drops them again. A shared recorder builds handlers that append a tag when run, so a
 * lookup is judged by which handler answers, not just by whether one exists. The last case
 * registers a whole object and reaches its methods through the same lookup. No connection is
 * involved: the tests call the handlers they get back directly.
 */
#include "framework/online/rpc/RPCRouter.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace kitbase::rpc {
namespace {

// Which handler ran: each one appends its tag.
struct Calls {
    std::vector<std::string> tags;
    // The closure holds a pointer to this Calls and its own copy of the tag, so the Calls object
    // has to stay alive for as long as a handler may run.
    OnRPCReq Handler(std::string tag) {
        return [this, tag](const RPCReqPtr&) { tags.push_back(tag); };
    }
};

// The tag of the handler Get finds, or "none".
std::string Found(const RPCRouter& router, Calls& calls, std::string_view action) {
    OnRPCReq handler = router.Get(action);
    if (!handler) return "none";
    calls.tags.clear();
    handler(std::make_shared<RPCReq>(1, std::string(action), std::nullopt));
    // "?" means a handler was found but recorded nothing, which keeps that case apart from "none".
    return calls.tags.empty() ? "?" : calls.tags.back();
}

TEST(RPCRouter, LooksUpByModuleAndMethodExactly) {
    Calls calls;
    RPCRouter router;
    router.Register("Shop", "Buy", calls.Handler("buy1"));
    router.Register("Shop", "Buy", calls.Handler("buy2"));  // replaces
    router.Register("Shop.Sell", calls.Handler("sell"));
    router.Register("Game.", calls.Handler("empty method"));
    router.Register(".Tick", calls.Handler("empty module"));
    // Matching is case-sensitive, and an empty part counts as a name: "Game." reaches the handler
    // with the empty method, while "." finds nothing because no handler was stored with both parts
    // empty.
    const struct {
        const char* action;
        const char* found;
    } cases[] = {
        {"Shop.Buy", "buy2"},     {"Shop.Sell", "sell"},       {"Game.", "empty method"},
        {".Tick", "empty module"}, {"shop.Buy", "none"},        {"Shop.buy", "none"},
        {"Shop", "none"},         {"Shop.Buy.Now", "none"},    {"Other.Buy", "none"},
        {"", "none"},             {".", "none"},               {"Game.Tick", "none"},
    };
    for (const auto& c : cases) EXPECT_EQ(Found(router, calls, c.action), c.found) << c.action;
}

TEST(RPCRouter, ActionsThatAreNotTwoPartsAreRefused) {
    Calls calls;
    RPCRouter router;
    // A valid action has exactly one dot. These have none or two, and the last three show that
    // empty parts do not make up for a surplus dot.
    for (const char* action : {"ShopBuy", "Shop.Buy.Now", "", "a.b.", "..", ".a."}) {
        try {
            router.Register(action, calls.Handler("x"));
            ADD_FAILURE() << action << " was accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "RPC action should be Module.Method") << action;
        }
    }
    // Nothing was stored under any split of them.
    for (const char* action : {"ShopBuy.", "Shop.Buy", "a.b", ".", "a."})
        EXPECT_EQ(Found(router, calls, action), "none") << action;
}

TEST(RPCRouter, RemovesOneHandlerAModuleOrAll) {
    Calls calls;
    RPCRouter router;
    router.Register("A", "x", calls.Handler("ax"));
    router.Register("A", "y", calls.Handler("ay"));
    router.Register("B", "x", calls.Handler("bx"));

    router.Remove("A", "x");
    router.Remove("Missing", "x");  // no table: nothing happens
    EXPECT_EQ(Found(router, calls, "A.x"), "none");
    EXPECT_EQ(Found(router, calls, "A.y"), "ay");

    // Dropping module A leaves B.x in place, although A had a method x as well.
    router.Remove("A");
    EXPECT_EQ(Found(router, calls, "A.y"), "none");
    EXPECT_EQ(Found(router, calls, "B.x"), "bx");

    router.RemoveAll();
    EXPECT_EQ(Found(router, calls, "B.x"), "none");
}

class ShopHandler {
  public:
    // The log is borrowed, so it must outlive the handler object and the router that keeps it.
    explicit ShopHandler(std::vector<std::string>* log) : log_(log) {}
    void Buy(const RPCReqPtr& req) { log_->push_back("Buy #" + std::to_string(req->ID)); }
    void Refund(const RPCReqPtr& req) { log_->push_back("Refund #" + std::to_string(req->ID)); }
    void NotServed(const RPCReqPtr&) { log_->push_back("not served"); }

    // Only methods listed here become reachable; NotServed has the same signature but is left out,
    // so its lookup comes back empty.
    static std::vector<RPCInvokeAttribute<ShopHandler>> RPCInvokes() {
        return {KITBASE_RPC_INVOKE(ShopHandler, Buy), KITBASE_RPC_INVOKE(ShopHandler, Refund)};
    }

  private:
    std::vector<std::string>* log_;
};

TEST(RPCRouter, RegistersTheMarkedMethodsOfAnObject) {
    std::vector<std::string> log;
    RPCRouter router;
    {
        router.Register("Shop", std::make_shared<ShopHandler>(&log));  // kept by the router
    }
    ASSERT_TRUE(router.Get("Shop.Buy"));
    router.Get("Shop.Buy")(std::make_shared<RPCReq>(4, "Shop.Buy", std::nullopt));
    router.Get("Shop.Refund")(std::make_shared<RPCReq>(5, "Shop.Refund", std::nullopt));
    EXPECT_FALSE(router.Get("Shop.NotServed"));
    EXPECT_EQ(log, (std::vector<std::string>{"Buy #4", "Refund #5"}));
}

}  // namespace
}  // namespace kitbase::rpc
