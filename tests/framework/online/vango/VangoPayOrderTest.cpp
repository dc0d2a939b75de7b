// Pay orders against the platform stand-in: product lists (offline and online), payments with
// the order information handed to the native side, and the paid payloads still to deliver.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/online/vango/VangoPayOrder.h"
#include "tests/framework/online/vango/PlatformPeer.h"
#include "tests/framework/online/vango/VangoFixture.h"

namespace kitbase::vango {
namespace {

using json::JArray;
using json::JObject;
using testing_peer::Kind;
using testing_peer::PlatformPeer;
using Orders = std::vector<std::shared_ptr<VangoPayOrder>>;

// A complete product, of which the tests remove single keys or copy the text into lists. Only
// "googlePlayID" may be missing.
constexpr const char* kProduct =
    R"({"id": 5, "name": "Coins", "payload": [{"coin": 100}], "info": {"type": 0},
        "usPrice": 0.99, "cnPrice": 6, "order": 2, "googlePlayID": "coins_100"})";

// VangoCenter::Init is not called, so SetUp fills AppConfig by hand; the requests take their
// "appId" from there.
class VangoPayOrderTest : public VangoFixture {
  protected:
    void SetUp() override {
        VangoFixture::SetUp();
        Connect(peer_.Base());
        VangoCenter::AppConfig = Config();
    }
    static VangoPayOrder Product(bool offline) {
        VangoPayOrder order(*JObject::Parse(kProduct));
        // No key of the product text sets this flag. The lists set it on the products they hand
        // out, and StartPay goes by it: offline straight to the native side, online through an
        // order first.
        order.isOffine = offline;
        return order;
    }
    // Answers every native payment with `result` at once, remembering the order information.
    VangoPayOrder::NativePayFunc Native(std::optional<JObject> result) {
        // The returned function keeps a copy of `result` but a bare pointer to the fixture, so it
        // must not be called after the test ends. It records the call before answering, so an
        // empty nativeInfo_ proves that no payment was started.
        return [this, result](const JObject& info, VangoPayOrder::ResultCallback cb) {
            nativeInfo_.push_back(info.ToString());
            cb(result);
        };
    }

    PlatformPeer peer_;
    std::vector<std::string> nativeInfo_;
};

TEST_F(VangoPayOrderTest, OfflineListIsAnsweredAtOnceAndSkipsMalformedProducts) {
    struct Case {
        std::string text;
        std::vector<int> ids;
    };
    const std::string good = kProduct;
    const Case cases[] = {
        {"not json", {}},
        {"{\"id\": 5}", {}},  // an object, not a list
        {"[]", {}},
        {"[" + good + "]", {5}},
        // missing cnPrice; a wrong kind; not an object; then a good one
        {R"([{"id": 1, "name": "a", "payload": [], "info": {}, "usPrice": 1, "order": 1},
            {"id": "2", "name": "b", "payload": [], "info": {}, "usPrice": 1, "cnPrice": 1,
             "order": 1}, 7, )" +
             good + "]",
         {5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Stays empty until the callback runs, which tells "never called" apart from "called with
        // an empty list".
        std::optional<Orders> got;
        VangoPayOrder::GetOrderList([&](Orders orders) { got = std::move(orders); }, c.text);
        ASSERT_TRUE(got.has_value());  // before GetOrderList returned
        std::vector<int> ids;
        for (const auto& o : *got) {
            ids.push_back(o->ID);
            EXPECT_TRUE(o->isOffine);
        }
        EXPECT_EQ(ids, c.ids);
    }
    // The three bad entries of the last case: one without "cnPrice", one whose "id" is a text, and
    // the bare 7. A text that is no list at all gives an empty list without adding to this count.
    EXPECT_EQ(LinesWith("malformed product of the offline list"), 3);
    // Gives the engine a turn before the check that no request reached the peer.
    Frame(0.1f);
    EXPECT_TRUE(peer_.Requests().empty());
}

TEST_F(VangoPayOrderTest, ProductReadsEveryKeyStrictlyButTheStoreId) {
    const VangoPayOrder o = Product(false);
    EXPECT_EQ(o.ID, 5);
    EXPECT_EQ(o.Name, "Coins");
    EXPECT_EQ(o.Payload.ToString(), R"([{"coin":100}])");
    // 0.99 has no exact binary form, so the prices are compared with a tolerance of a few float
    // steps.
    EXPECT_FLOAT_EQ(o.UsPrice, 0.99f);
    EXPECT_FLOAT_EQ(o.CnPrice, 6.0f);
    EXPECT_EQ(o.OrderIndex, 2);
    EXPECT_EQ(o.StoreID, "coins_100");
    EXPECT_FALSE(o.isOffine);
    JObject noStore = *JObject::Parse(kProduct);
    noStore.Remove("googlePlayID");
    EXPECT_EQ(VangoPayOrder(noStore).StoreID, "");
    for (const char* key : {"id", "name", "payload", "info", "usPrice", "cnPrice", "order"}) {
        // Parsed afresh each round, so that exactly one key is missing at a time.
        JObject broken = *JObject::Parse(kProduct);
        broken.Remove(key);
        // The braces matter: with round brackets this statement would declare a variable named
        // `broken` instead of building an order from it.
        EXPECT_THROW(VangoPayOrder{broken}, json::JInvalidTypeException) << key;
    }
}

TEST_F(VangoPayOrderTest, OnlineListComesFromThePlatformAndFailuresGiveAnEmptyList) {
    const std::string good = kProduct;
    // The replies are used up in this order, one for each request, and so match `sizes` entry by
    // entry.
    peer_.Script("/api/order/getlist",
                 {{Kind::Answer, "[" + good + R"(, {"id": 9}, )" + good + "]"},
                  {Kind::Status500, ""},
                  {Kind::Error, "no such app"},
                  {Kind::Answer, R"({"not": "a list"})"}});
    // CurUid is static. Other tests here expect a null "uid", so this value must not outlive the
    // test.
    VangoCenter::CurUid = "player-1";
    // The first answer lists three products, and the one with only an "id" is skipped: 3 - 1 = 2.
    // The same product given twice stays in the list twice. A failed request, a platform error and
    // an object in place of the list each give 0.
    const std::vector<size_t> sizes = {2, 0, 0, 0};
    for (size_t expected : sizes) {
        std::optional<Orders> got;
        VangoPayOrder::GetOrderList([&](Orders orders) { got = std::move(orders); }, "");
        // Unlike the offline list, the answer comes only after GetOrderList has returned.
        EXPECT_FALSE(got.has_value());
        ASSERT_TRUE(WaitFor([&] { return got.has_value(); }));
        EXPECT_EQ(got->size(), expected);
        for (const auto& o : *got) EXPECT_FALSE(o->isOffine);
    }
    EXPECT_EQ(LinesWith("malformed product of the platform list"), 1);
    const auto requests = peer_.Requests("/api/order/getlist");
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[0].params,
              R"({"appId":"APP1","pkgType":"desktop","udid":"device-1","uid":"player-1"})");
}

TEST_F(VangoPayOrderTest, OfflinePaymentGoesStraightToTheNativeSide) {
    // The outer optional says whether the callback ran, the inner one is the result it was given.
    std::optional<std::optional<JObject>> result;
    Product(true).StartPay(
        3, JObject{{"desc", "a bag"}, {"productType", 1}, {"payType", "ignored"}},
        Native(JObject{{"Status", true}}), [&](const std::optional<JObject>& r) { result = r; });
    // There is no waiting here: the native function answers at once, and offline StartPay passes
    // that on before it returns.
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ((**result).ToString(), R"({"Status":true})");
    ASSERT_EQ(nativeInfo_.size(), 1u);
    // No account: "uid" is null; no "orderId" and no "ext" offline.
    EXPECT_EQ(nativeInfo_[0],
              R"({"id":5,"name":"Coins","storeID":"coins_100","uid":null,"usPrice":0.99,)"
              R"("cnPrice":6.0,"count":3,"desc":"a bag","type":1})");
    Frame(0.1f);
    EXPECT_TRUE(peer_.Requests().empty());
}

TEST_F(VangoPayOrderTest, OnlinePaymentCreatesAnOrderFirst) {
    // The prices differ from the product's 0.99 and 6 to show that the order reply wins. The
    // second reply has no "ext", which must reach the native side as an empty object.
    peer_.Script("/api/order/createorder",
                 {{Kind::Answer, R"({"orderId": "o-1", "usPrice": 1.99, "cnPrice": 12,
                                     "ext": {"sku": "x"}})"},
                  {Kind::Answer, R"({"orderId": "o-2", "usPrice": 1, "cnPrice": 7})"}});
    VangoCenter::CurUid = "player-1";
    const std::string expected[] = {
        R"({"id":5,"name":"Coins","storeID":"coins_100","uid":"player-1","usPrice":1.99,)"
        R"("cnPrice":12.0,"orderId":"o-1","count":1,"desc":"","type":0,"ext":{"sku":"x"}})",
        R"({"id":5,"name":"Coins","storeID":"coins_100","uid":"player-1","usPrice":1.0,)"
        R"("cnPrice":7.0,"orderId":"o-2","count":1,"desc":"","type":0,"ext":{}})"};
    for (const std::string& info : expected) {
        bool answered = false;
        // The product is a temporary that is gone when this statement ends, before the wait below.
        // The payment still needs its id, name and store id then, so StartPay must not rely on the
        // object staying alive. The "productType" is no number here and becomes type 0.
        Product(false).StartPay(1, JObject{{"payType", "google"}, {"productType", "x"}},
                                Native(JObject{{"Status", true}}),
                                [&](const std::optional<JObject>&) { answered = true; });
        ASSERT_TRUE(WaitFor([&] { return answered; }));
        // Calling back() on an empty vector is undefined, so stop here if no payment arrived.
        ASSERT_FALSE(nativeInfo_.empty());
        EXPECT_EQ(nativeInfo_.back(), info);
    }
    const auto requests = peer_.Requests("/api/order/createorder");
    ASSERT_EQ(requests.size(), 2u);
    // The order request names the product, the count and the "payType"; "productType" is not sent
    // to the platform.
    EXPECT_EQ(requests[0].params,
              R"({"appId":"APP1","pkgType":"desktop","udid":"device-1","uid":"player-1",)"
              R"("id":5,"count":1,"payType":"google"})");
}

TEST_F(VangoPayOrderTest, AFailedOrMalformedOrderGivesNullAndNoPayment) {
    peer_.Script("/api/order/createorder", {{Kind::Status500, ""},
                                            {Kind::Error, "sold out"},
                                            {Kind::Answer, "[1]"},
                                            {Kind::Answer, R"({"usPrice": 1, "cnPrice": 7})"},
                                            {Kind::Answer, R"({"orderId": 3, "usPrice": 1,
                                                             "cnPrice": 7})"}});
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        std::optional<std::optional<JObject>> result;
        Product(false).StartPay(1, JObject(), Native(JObject{{"Status", true}}),
                                [&](const std::optional<JObject>& r) { result = r; });
        ASSERT_TRUE(WaitFor([&] { return result.has_value(); }));
        // The callback must still run, with null, so that the caller is not left waiting.
        EXPECT_FALSE(result->has_value());
    }
    EXPECT_TRUE(nativeInfo_.empty());
    // Five payments give null but only two of these lines appear, so a null result does not always
    // come with one.
    EXPECT_EQ(LinesWith("malformed order reply"), 2);
}

TEST_F(VangoPayOrderTest, PayResultRepeatsEachPayloadByItsCount) {
    struct Case {
        std::string reply;  // the "P" of the answer; "500": a failed request
        std::optional<std::string> payloads;
    };
    // In the first case the whole payload is repeated, a b a b a b and not a a a b b b. Counts of
    // 0 and -1 add nothing, and the object comes once, which makes 7 entries. One bad entry voids
    // the whole answer, even after a good one, whereas the product lists just skip it.
    const Case cases[] = {
        {R"([{"payload": ["a", "b"], "count": 3}, {"payload": ["c"], "count": 0},
             {"payload": ["d"], "count": -1}, {"payload": [{"e": 1}], "count": 1}])",
         R"(["a","b","a","b","a","b",{"e":1}])"},
        {"[]", "[]"},
        {R"([{"payload": ["a"], "count": 1000}])", std::nullopt},  // the most one may give
        {R"([{"payload": ["a"], "count": 1001}])", std::nullopt},
        {R"([{"payload": ["a"], "count": 1}, {"count": 2}])", std::nullopt},
        {R"([{"payload": "a", "count": 1}])", std::nullopt},
        {R"([{"payload": ["a"], "count": "2"}])", std::nullopt},
        {R"({"payload": ["a"], "count": 1})", std::nullopt},
        {"500", std::nullopt},
    };
    // Each call adds one reply behind the earlier ones, so the next loop must walk the cases in
    // the same order.
    for (const Case& c : cases) {
        peer_.Script("/api/order/getpayresult",
                     {c.reply == "500" ? testing_peer::Reply{Kind::Status500, ""}
                                       : testing_peer::Reply{Kind::Answer, c.reply}});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        std::optional<std::optional<JArray>> got;
        VangoPayOrder::GetPayResult([&](const std::optional<JArray>& p) { got = p; });
        ASSERT_TRUE(WaitFor([&] { return got.has_value(); }));
        // The case at the limit has no expected text but must succeed, so it is picked out before
        // the null check below. "1001}" does not match this search.
        if (c.reply.find("1000}") != std::string::npos) {
            ASSERT_TRUE(got->has_value());
            EXPECT_EQ((*got)->Count(), 1000);
        } else if (c.payloads) {
            ASSERT_TRUE(got->has_value());
            EXPECT_EQ((*got)->ToString(), *c.payloads);
        } else {
            EXPECT_FALSE(got->has_value());
        }
    }
    EXPECT_EQ(LinesWith("malformed pay-result reply"), 4);
    EXPECT_EQ(peer_.Requests("/api/order/getpayresult")[0].params,
              R"({"appId":"APP1","pkgType":"desktop","udid":"device-1","uid":null})");
}

TEST_F(VangoPayOrderTest, ToJsonDescribesTheProductForTheStore) {
    EXPECT_EQ(Product(false).ToJson().ToString(),
              R"({"id":5,"name":"Coins","storeID":"coins_100","uid":null,"usPrice":0.99,)"
              R"("cnPrice":6.0})");
    VangoCenter::CurUid = "p";
    // A text token taken by itself prints without quotes, unlike the same value inside an object.
    EXPECT_EQ(Product(true).ToJson()["uid"].ToString(), "p");
}

}  // namespace
}  // namespace kitbase::vango
