/*
 * Checks RPC requests and responses as JSON frames, with no network: the text they write, what
 * they accept when read, and how an answer gets back to the sender. A request with an OnResp
 * callback is written as "Req", one without as "Push". RetSuccess and RetError build the response
 * that is handed to that callback. Obj and Request are the helpers that make the inputs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "json/JArray.h"
#include "json/JObject.h"
#include "json/JsonException.h"
#include "framework/online/rpc/RPCReq.h"
#include "framework/online/rpc/RPCResp.h"

namespace kitbase::rpc {
namespace {

using json::JObject;
using json::JToken;

// Text that does not parse fails the test but still yields an empty object, so the caller can go
// on without reading an empty result.
JObject Obj(std::string_view text) {
    auto obj = JObject::Parse(text);
    EXPECT_TRUE(obj) << text;
    return obj ? *obj : JObject();
}

RPCReqPtr Request(int32_t id, std::string action, std::optional<JObject> param, bool needsResp) {
    auto req = std::make_shared<RPCReq>(id, std::move(action), std::move(param));
    // The callback may be empty; that it is set at all is what makes this a request that wants an
    // answer.
    if (needsResp) req->OnResp = [](const RPCResp&) {};
    return req;
}

TEST(RPCMessages, WriteTheirFramesMembersInOrder) {
    auto req = Request(1, "Game.Echo", Obj(R"({"x":1,"s":"a"})"), true);
    auto push = Request(3, "Game.Tick", std::nullopt, false);
    JObject ex = Obj(R"({"k":"v"})");
    json::JArray list;
    list.Add(1);
    list.Add(2);
    // Absent and empty are kept apart: no parameters leave "P" out, an empty object writes "P":{},
    // and a null result writes "P":null. An empty error text is written as "E":"" too, and without
    // a request there is no "ID".
    const struct {
        const char* name;
        JObject frame;
        const char* text;
    } cases[] = {
        {"request", req->ToJson(), R"({"T":"Req","ID":1,"A":"Game.Echo","P":{"x":1,"s":"a"}})"},
        {"push without parameters", push->ToJson(), R"({"T":"Push","ID":3,"A":"Game.Tick"})"},
        {"push with empty parameters", Request(4, "A.b", JObject(), false)->ToJson(),
         R"({"T":"Push","ID":4,"A":"A.b","P":{}})"},
        {"error response", RPCResp(req, std::string("Nope"), JToken(), std::nullopt).ToJson(),
         R"({"T":"Resp","ID":1,"E":"Nope"})"},
        {"empty error", RPCResp(req, std::string(), JToken(), std::nullopt).ToJson(),
         R"({"T":"Resp","ID":1,"E":""})"},
        {"result and extra", RPCResp(req, std::nullopt, list, ex).ToJson(),
         R"({"T":"Resp","ID":1,"P":[1,2],"EX":{"k":"v"}})"},
        {"null result", RPCResp(req, std::nullopt, JToken(nullptr), std::nullopt).ToJson(),
         R"({"T":"Resp","ID":1,"P":null})"},
        {"no request", RPCResp(nullptr, std::nullopt, JToken(), std::nullopt).ToJson(),
         R"({"T":"Resp"})"},
    };
    // The frames are compared as text, so the order of the members counts.
    for (const auto& c : cases) EXPECT_EQ(c.frame.ToString(), c.text) << c.name;
}

TEST(RPCMessages, RequestFrameIsItsOwnParameterObject) {
    JObject param = Obj(R"({"x":1})");
    // The parameter is passed by value, yet copies of a JObject refer to the same object.
    auto req = Request(2, "A.b", param, true);
    JObject frame = req->ToJson();
    param.Add("y", 2);  // the frame holds the object itself, not a copy
    EXPECT_EQ(frame.ToString(), R"({"T":"Req","ID":2,"A":"A.b","P":{"x":1,"y":2}})");
}

TEST(RPCMessages, ReadReceivedRequests) {
    RPCReq full(Obj(R"({"T":"Req","ID":9,"A":"Shop.Buy","P":{"n":2}})"));
    EXPECT_EQ(full.ID, 9);
    EXPECT_EQ(full.Action, "Shop.Buy");
    ASSERT_TRUE(full.Param);
    EXPECT_EQ(full.Param->ToString(), R"({"n":2})");
    // False although the frame says "Req": a request read from JSON has no callback set.
    EXPECT_FALSE(full.NeedResp());

    // A missing "P", an array and a text are all read as an empty object, so Param is set in each
    // case. "T" may be absent as well.
    for (const char* text : {R"({"T":"Push","ID":1,"A":"A.b"})", R"({"ID":1,"A":"A.b","P":[1]})",
                             R"({"ID":1,"A":"A.b","P":"x"})"}) {
        RPCReq req(Obj(text));
        ASSERT_TRUE(req.Param) << text;
        EXPECT_EQ(req.Param->ToString(), "{}") << text;
    }
    // "ID" and "A" are required and must have the right type; a null "A" counts as wrong, not as
    // missing.
    for (const char* text : {R"({"A":"A.b"})", R"({"ID":1})", R"({"ID":"one","A":"A.b"})",
                             R"({"ID":1,"A":5})", R"({"ID":1,"A":null})"}) {
        EXPECT_THROW(RPCReq{Obj(text)}, json::JInvalidTypeException) << text;
    }
}

TEST(RPCMessages, ReadReceivedResponses) {
    auto req = Request(7, "A.b", std::nullopt, true);
    RPCResp bare(req, Obj(R"({"T":"Resp","ID":7})"));
    EXPECT_TRUE(bare.Success());
    // None stands for a "P" that is absent, while a "P" of null is read as a null token, as the
    // odd case below shows.
    EXPECT_TRUE(bare.Ret.IsNone());
    EXPECT_FALSE(bare.Extra);
    EXPECT_FALSE(bare.IsNetErr);
    EXPECT_EQ(bare.Req, req);

    // An error is told by the presence of a text, not by its length.
    EXPECT_FALSE(RPCResp(req, Obj(R"({"T":"Resp","ID":7,"E":""})")).Success());

    // Members of an unexpected type are passed over: the number in "E" and the array in "EX" are
    // treated as absent.
    RPCResp odd(req, Obj(R"({"T":"Resp","ID":7,"E":5,"P":null,"EX":[1]})"));
    EXPECT_TRUE(odd.Success());  // "E" that is not a text is no error
    EXPECT_TRUE(odd.Ret.IsNull());
    EXPECT_FALSE(odd.Extra);

    RPCResp full(req, Obj(R"({"T":"Resp","ID":7,"E":"bad","P":{"a":[1]},"EX":{"k":1}})"));
    EXPECT_EQ(full.Error, "bad");
    EXPECT_EQ(full.Ret.ToString(), R"({"a":[1]})");
    ASSERT_TRUE(full.Extra);
    EXPECT_EQ(full.ToJson().ToString(), R"({"T":"Resp","ID":7,"E":"bad","P":{"a":[1]},"EX":{"k":1}})");
}

TEST(RPCMessages, AnswersReachTheCallbackOnce) {
    std::vector<std::string> answers;
    auto req = std::make_shared<RPCReq>(5, "A.b", std::nullopt);
    // Captured by reference: a copy of req held in its own callback would make the request own
    // itself.
    req->OnResp = [&](const RPCResp& resp) {
        EXPECT_EQ(resp.Req, req);
        EXPECT_FALSE(resp.IsNetErr);
        answers.push_back(resp.ToJson().ToString());
    };
    // The first answer wins, so the later error and the second success add nothing to the list.
    req->RetSuccess(JToken(3));
    req->RetError("late");
    req->RetSuccess();
    EXPECT_EQ(answers, (std::vector<std::string>{R"({"T":"Resp","ID":5,"P":3})"}));

    auto second = std::make_shared<RPCReq>(6, "A.b", std::nullopt);
    second->OnResp = [&](const RPCResp& resp) { answers.push_back(resp.ToJson().ToString()); };
    // The second argument travels as "P" beside the error.
    second->RetError("no", JToken("why"));
    EXPECT_EQ(answers.back(), R"({"T":"Resp","ID":6,"E":"no","P":"why"})");

    auto push = std::make_shared<RPCReq>(7, "A.b", std::nullopt);
    push->RetSuccess(JToken(1));  // a push has nobody to answer: nothing happens
    // One answer from each of the two requests with a callback, none from the push.
    EXPECT_EQ(answers.size(), 2u);
}

}  // namespace
}  // namespace kitbase::rpc
