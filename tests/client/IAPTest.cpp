// In-app purchase: prices, store answers for purchases, restores and subscriptions, products
// from the packaged offline list or the platform, and paid goods handed on exactly once.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/IAPModule.h"
#include "client/IAPProduct.h"
#include "engine/net/HttpRequest.h"
#include "engine/storage/Prefs.h"
#include "framework/localization/Localization.h"
#include "framework/online/ResManager.h"
#include "framework/online/vango/VangoCenter.h"
#include "framework/security/PlayerPrefsAES.h"
#include "tests/client/ClientFixture.h"
#include "tests/framework/online/ResFixture.h"
#include "tests/framework/online/vango/PlatformPeer.h"

namespace gameclient::testing {
namespace {

using kitbase::json::JArray;
using kitbase::json::JObject;
using kitbase::localization::LanguageEnum;
using kitbase::localization::Localization;
using kitbase::vango::VangoPayOrder;
using kitbase::vango::testing_peer::Kind;
using kitbase::vango::testing_peer::PlatformPeer;
using Goods = std::optional<JArray>;

// A pay order of the platform's form; `type` is the product type in its "info".
std::string Order(int id, const std::string& storeId, int type, int orderIndex = 0) {
    // The payload depends on the id, so goods can be traced to their product: id 1 gives 100
    // coins, id 2 gives 200. The outer "name" differs from the one in "info" to show which of them
    // a product takes.
    return JObject{{"id", id},
                   {"name", "order name"},
                   {"payload", JArray{JObject{{"coin", 100 * id}}}},
                   {"info", JObject{{"name", "Bag " + std::to_string(id)},
                                    {"desc", "coins"},
                                    {"img", "bag"},
                                    {"type", type}}},
                   {"usPrice", 0.99},
                   {"cnPrice", 6},
                   {"order", orderIndex},
                   {"googlePlayID", storeId}}
        .ToString();
}

// Builds the order through the same JSON form the platform uses, then sets the flag that picks the
// purchase path: offline products answer their own payload, the others go through the platform's
// order and result calls.
std::shared_ptr<IAPProduct> Product(int id, const std::string& storeId, int type,
                                    bool offline = true) {
    auto order = std::make_shared<VangoPayOrder>(*JObject::Parse(Order(id, storeId, type)));
    order->isOffine = offline;
    return std::make_shared<IAPProduct>(order);
}

// Store answers used throughout: one confirmed payment and one refusal with a code and a message.
constexpr const char* kPaid = R"({"Status": true, "orderId": "d-1"})";
constexpr const char* kCancelled = R"({"Status": false, "Code": 1, "Msg": "cancelled"})";

// Plays both outside parties of a purchase: host_ answers as the native store, and peer_ as the
// platform reached over HTTP. Tests that need the platform call Connect first; without it the
// client has no platform address.
class IAPTest : public ClientFixture {
  protected:
    void SetUp() override {
        ClientFixture::SetUp();
        // Finished transfers are handed over by PollAll, so without this hook no platform answer
        // would reach the client however many frames are stepped.
        engine::Engine::AddFrameHook(engine::FramePhase::PlatformEvents,
                                     [] { engine::HttpRequest::PollAll(); });
    }
    void TearDown() override {
        // The language is global and the price test changes it, so it is put back for the next
        // test.
        Localization::SetLanguage(LanguageEnum::en);
        ClientFixture::TearDown();
    }
    // The platform stand-in as the game-service platform's address.
    void Connect() {
        // Has to run before StartClient, because the client asks for the product list and for
        // undelivered goods during start-up.
        kitbase::vango::VangoSettings settings;
        settings.apiBase = peer_.Base();
        kitbase::vango::VangoCenter::SetSettings(settings);
    }
    // The packaged-list replacement: a downloaded "OfflineIAP" the resource manager takes.
    void OfflineList(const std::string& json) {
        // Also to be called before StartClient, which reads the list while starting. The resource
        // manager has to be told to read the folder again, or it would not know of the archive
        // just written.
        const std::filesystem::path dir = kitbase::ResManager::FullDownloadDir();
        std::filesystem::create_directories(dir);
        dir_.Write("Update/OfflineIAP", testing_support::MakeZip({{"OfflineIAP.json", json}}));
        kitbase::ResManager::GetOrCreate().ReadDownloadDir();
    }
    // Frames without moving time, with short real sleeps, until pred holds (the platform answers
    // over sockets).
    bool WaitFor(const std::function<bool()>& pred) {
        // The condition is tested after a step, so at least one frame runs even if it holds
        // already. 3000 rounds of 2 ms give roughly six seconds before the answer is false.
        for (int i = 0; i < 3000; ++i) {
            engine::Engine::Step(0.0f);
            if (pred()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }
    // Collects the argument at one position from each recorded call of a function, oldest first.
    // at() throws if a call had fewer arguments, so a changed signature fails the test instead of
    // reading past the end.
    std::vector<std::string> ArgsOf(const std::string& function, size_t index) const {
        std::vector<std::string> out;
        for (const auto& call : host_->CallsOf(function)) out.push_back(call.args.at(index));
        return out;
    }

    PlatformPeer peer_;
};

TEST_F(IAPTest, LocalPriceFollowsTheLanguageUntilTheStoreNamesOne) {
    Client* client = StartClient();
    auto coins = Product(1, "coins_100", 0);
    coins->USPrice = 0.99f;
    coins->CNPrice = 6;
    auto gems = Product(2, "gems", 0);
    // A whole price, to show that it is written as "$6" without decimals.
    gems->USPrice = 6;
    struct Case {
        LanguageEnum language;
        std::shared_ptr<IAPProduct> product;
        std::string price;
    };
    const auto check = [](const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            Localization::SetLanguage(c.language);
            EXPECT_EQ(c.product->LocalPrice(), c.price) << static_cast<int>(c.language);
        }
    };
    // Simplified Chinese shows CNPrice in yuan; English and traditional Chinese both show USPrice
    // in dollars.
    check({{LanguageEnum::zh, coins, "￥6"},
           {LanguageEnum::en, coins, "$0.99"},
           {LanguageEnum::zht, coins, "$0.99"},
           {LanguageEnum::en, gems, "$6"}});
    // The store's own price text is looked up by store id and then wins in both languages tried.
    // "gems" has no entry and keeps its local price, here the order's cnPrice of 6.
    client->Config->UpdateNativeConfig(JObject{{"IAPPrice", JObject{{"coins_100", "€1,09"}}}});
    check({{LanguageEnum::zh, coins, "€1,09"},
           {LanguageEnum::en, coins, "€1,09"},
           {LanguageEnum::zh, gems, "￥6"}});
    // A value that is not an object cannot be searched for a store id, so the price falls back to
    // the local one instead of failing.
    client->Config->UpdateThirdConfig(JObject{{"IAPPrice", "not an object"}});
    check({{LanguageEnum::en, coins, "$0.99"}});
}

TEST_F(IAPTest, PricePushesAccumulateInTheConfiguration) {
    Client* client = StartClient();
    // The pushes are merged member by member: the second adds "b" beside "a", the third replaces
    // "a" and leaves "b". They take effect inside Push, so no frame is stepped before the check.
    host_->Push("IAP.Update", R"({"a": "1"})", Mode::AtOnce);
    host_->Push("IAP.Update", R"({"b": "2"})", Mode::AtOnce);
    host_->Push("IAP.Update", R"({"a": "3"})", Mode::AtOnce);
    EXPECT_EQ((*client->Config)["IAPPrice"].ToString(), R"({"a":"3","b":"2"})");
    // Unreadable text leaves the prices gathered so far as they were.
    host_->Push("IAP.Update", "not json", Mode::AtOnce);
    EXPECT_EQ((*client->Config)["IAPPrice"].ToString(), R"({"a":"3","b":"2"})");
}

TEST_F(IAPTest, RestoreAnswersGoodsOnlyForAConfirmedNonConsumable) {
    StartClient();
    // Starts with a value, so that finding it empty proves the callback ran and did not merely
    // stay silent.
    Goods got = JArray{"untouched"};
    Product(1, "coins", 0)->Restore([&](const Goods& g) { got = g; });
    EXPECT_FALSE(got.has_value());  // consumable: at once, without asking the store
    EXPECT_TRUE(host_->CallsOf("restore").empty());

    struct Case {
        std::string answer;
        bool goods;
    };
    // An object without "Status" counts as confirmed, while false and 0 both refuse. Text that is
    // no JSON and JSON that is no object, such as [1], give no goods either.
    const Case cases[] = {
        {kPaid, true},       {R"({"id": 2})", true},  // no status: an answer is a success
        {kCancelled, false}, {R"({"Status": 0})", false}, {"not an object", false}, {"[1]", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        host_->AutoAnswer("restore", 1, {Mode::AtOnce, c.answer});
        // Two layers of optional: the outer one tells whether an answer came, the inner one
        // whether it brought goods.
        std::optional<Goods> answered;
        // The caller's only pointer to the product ends with this statement, while the answer runs
        // in a later frame. The pending restore therefore cannot count on the caller to keep the
        // product.
        Product(2, "no_ads", 1)->Restore([&](const Goods& g) { answered = g; });
        Steps(2);
        ASSERT_TRUE(answered.has_value());
        EXPECT_EQ(answered->has_value(), c.goods);
        if (c.goods) {
            EXPECT_EQ((*answered)->ToString(), R"([{"coin":200}])");
        }
    }
    // The store gets the order's own name, not the one from "info", and the device id as uid. The
    // order's cnPrice of 6 goes out as 6.0.
    EXPECT_EQ(JObject::OptParse(host_->CallsOf("restore")[0].args[0]).ToString(),
              R"({"id":2,"name":"order name","storeID":"no_ads","uid":"engine-device-id",)"
              R"("usPrice":0.99,)"
              R"("cnPrice":6.0})");
}

TEST_F(IAPTest, SubscriptionCheckSetsAvailabilityOnlyWhenTheStoreAnswers) {
    StartClient();
    // A non-consumable is no subscription: the answer is false inside the call and the store is
    // not asked.
    auto noAds = Product(2, "no_ads", 1);
    bool answered = true;
    noAds->CheckSubscription([&](bool a) { answered = a; });
    EXPECT_FALSE(answered);
    EXPECT_TRUE(host_->CallsOf("checkSubscription").empty());

    auto vip = Product(3, "vip", 2);
    struct Case {
        std::string answer;
        bool answered;
        bool available;
    };
    // The cases share one product, so their order matters. The third sets availability back to
    // true, which lets the two failures after it show that it is kept. The last is an answer
    // without "IsAvailable" and does set it to false.
    const Case cases[] = {{R"({"Status": true, "IsAvailable": true})", true, true},
                          {R"({"IsAvailable": false})", true, false},
                          {R"({"Status": true, "IsAvailable": true})", true, true},
                          {kCancelled, false, true},  // no answer: availability stays
                          {"oops", false, true},
                          {R"({"Status": true})", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        host_->AutoAnswer("checkSubscription", 1, {Mode::AtOnce, c.answer});
        std::optional<bool> result;
        vip->CheckSubscription([&](bool a) { result = a; });
        Steps(2);
        EXPECT_EQ(result, c.answered);
        EXPECT_EQ(vip->IsAvailable, c.available);
    }
}

TEST_F(IAPTest, OfflinePurchaseAnswersItsPayloadWithoutThePlatform) {
    Connect();
    StartClient();
    // The start-up fetch of the product list must be over before the purchases begin, so that the
    // counts at the end can tell whether a purchase caused another.
    ASSERT_TRUE(WaitFor([&] { return peer_.Requests("/api/order/getlist").size() == 1; }));
    struct Case {
        std::string store;  // the native answer
        std::optional<std::string> goods;
    };
    // Only a confirmed payment brings goods. A cancelled one, one with another code and an empty
    // answer all end in a callback without a value.
    const Case cases[] = {{kPaid, R"([{"coin":100}])"},
                          {kCancelled, std::nullopt},
                          {R"({"Status": false, "Code": -1})", std::nullopt},
                          {"", std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.store);
        host_->AutoAnswer("order", 1, {Mode::AtOnce, c.store});
        std::optional<Goods> got;
        // A fresh product for each case, marked offline by default, so that nothing carries over
        // from the previous answer.
        Product(1, "coins_100", 0)->Consumable([&](const Goods& g) { got = g; }, false);
        Steps(2);
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(got->has_value(), c.goods.has_value());
        if (c.goods) {
            EXPECT_EQ((*got)->ToString(), *c.goods);
        }
    }
    // There is no "orderId" here: an offline purchase creates no platform order, in contrast to
    // the online test below, where the created id is passed to the store.
    EXPECT_EQ(JObject::OptParse(host_->CallsOf("order").at(0).args.at(0)).ToString(),
              R"({"id":1,"name":"order name","storeID":"coins_100","uid":"engine-device-id",)"
              R"("usPrice":0.99,"cnPrice":6.0,"count":1,"desc":"coins","type":0})");
    // Ready's own result query arrives whenever the peer's thread gets to it; then nothing more.
    ASSERT_TRUE(WaitFor([&] { return !peer_.Requests("/api/order/getpayresult").empty(); }));
    Steps(20);
    // Four purchases have run by now, yet the platform has seen no order and just the two start-up
    // requests.
    EXPECT_TRUE(peer_.Requests("/api/order/createorder").empty());
    EXPECT_EQ(peer_.Requests("/api/order/getpayresult").size(), 1u);
    EXPECT_EQ(peer_.Requests("/api/order/getlist").size(), 1u);
}

TEST_F(IAPTest, OnlinePurchaseCollectsThePaidGoodsFromThePlatform) {
    Connect();
    // One order for each of the four purchases below, as the order is created before the store is
    // asked, even when the payment is then refused.
    peer_.Script("/api/order/createorder",
                 {{Kind::Answer, R"({"orderId": "o-1", "usPrice": 0.99, "cnPrice": 6})"},
                  {Kind::Answer, R"({"orderId": "o-2", "usPrice": 0.99, "cnPrice": 6})"},
                  {Kind::Answer, R"({"orderId": "o-3", "usPrice": 0.99, "cnPrice": 6})"},
                  {Kind::Answer, R"({"orderId": "o-4", "usPrice": 0.99, "cnPrice": 6})"}});
    // The second result goes to the first purchase and the third to the last one. The two
    // purchases between them must not ask, or they would use up an answer meant for another.
    peer_.Script("/api/order/getpayresult",
                 {{Kind::Answer, "[]"},  // Ready's
                  {Kind::Answer, R"([{"payload": [{"coin": 100}], "count": 2}])"},
                  {Kind::Answer, R"([{"payload": ["kept"], "count": 1}])"}});
    Client* client = StartClient();
    ASSERT_TRUE(WaitFor([&] { return peer_.Requests("/api/order/getlist").size() == 1; }));

    // Not online: the platform's undelivered goods, after the product list is fetched again.
    host_->AutoAnswer("order", 1, {Mode::AtOnce, kPaid});
    std::optional<Goods> got;
    Product(1, "coins_100", 0, false)->Consumable([&](const Goods& g) { got = g; }, false);
    ASSERT_TRUE(WaitFor([&] { return got.has_value(); }));
    ASSERT_TRUE(got->has_value());
    // The payload is repeated by its count: [{"coin":100}] with count 2 gives two entries.
    EXPECT_EQ((*got)->ToString(), R"([{"coin":100},{"coin":100}])");
    EXPECT_EQ(peer_.Requests("/api/order/getlist").size(), 2u);
    // The id from createorder travels with the store call, which ties the payment to the
    // platform's order.
    EXPECT_EQ(JObject::OptParse(host_->CallsOf("order").back().args[0])["orderId"].OptString(),
              "o-1");

    // Online: an empty array; a refused payment asks the platform for nothing more.
    got.reset();
    // The empty array still has a value, so the caller can tell a paid purchase from a refused
    // one, which has none.
    Product(1, "coins_100", 0, false)->Consumable([&](const Goods& g) { got = g; }, true);
    ASSERT_TRUE(WaitFor([&] { return got.has_value(); }));
    EXPECT_EQ((*got)->ToString(), "[]");
    host_->AutoAnswer("order", 1, {Mode::AtOnce, kCancelled});
    got.reset();
    Product(1, "coins_100", 0, false)->Consumable([&](const Goods& g) { got = g; }, false);
    ASSERT_TRUE(WaitFor([&] { return got.has_value(); }));
    EXPECT_FALSE(got->has_value());
    Steps(20);
    // Still start-up's query and the first purchase's: neither the online purchase nor the refused
    // one added a request.
    EXPECT_EQ(peer_.Requests("/api/order/getpayresult").size(), 2u);

    // Nobody to hand them to: the module keeps them for its goods receiver.
    host_->AutoAnswer("order", 1, {Mode::AtOnce, kPaid});
    // Without a callback the goods collected for this purchase have no taker, and dropping them
    // would lose something already paid for.
    Product(1, "coins_100", 0, false)->Consumable(nullptr, false);
    ASSERT_TRUE(WaitFor([&] { return client->IAP->PendingGoods().Count() == 1; }));
    EXPECT_EQ(client->IAP->PendingGoods().ToString(), R"(["kept"])");

    // No pay order at all: failure values at once.
    IAPProduct none(nullptr);
    got.reset();
    none.Consumable([&](const Goods& g) { got = g; }, false);
    ASSERT_TRUE(got.has_value());
    EXPECT_FALSE(got->has_value());
}

TEST_F(IAPTest, OfflineListGivesTheProductsAndTheStoreTypes) {
    // The list positions are 5, 9, 5 and -2 for ids 3, 1, 2 and 7, so sorting by them must differ
    // from both the file order and the id order. Ids 1 and 2 share the store id "coins" but have
    // different types.
    OfflineList("[" + Order(3, "vip", 2, 5) + "," + Order(1, "coins", 0, 9) + "," +
                Order(2, "coins", 1, 5) + R"(, {"id": 4, "name": "broken"}, )" +
                Order(7, "gems", 0, -2) + "]");
    Client* client = StartClient();
    Steps(2);
    IAPModule& iap = *client->IAP;
    ASSERT_EQ(iap.Products.size(), 4u);  // the broken one is skipped
    std::vector<int> order;
    for (const auto& p : iap.GetProductList()) order.push_back(p->ID);
    ASSERT_EQ(order.size(), 4u);
    EXPECT_EQ(order.front(), 7);
    EXPECT_EQ(order.back(), 1);
    // Ids 3 and 2 have the same position 5, and the order between equals is left open.
    EXPECT_TRUE((order[1] == 3 && order[2] == 2) || (order[1] == 2 && order[2] == 3));
    const IAPProduct& vip = *iap.Products.at(3);
    EXPECT_EQ(vip.Name, "Bag 3");  // from the info, not the order's own name
    EXPECT_EQ(vip.Desc, "coins");
    EXPECT_EQ(vip.ImgName, "bag");
    EXPECT_EQ(vip.Type, IAPProductType::Subscription);
    EXPECT_EQ(vip.OtherInfo.ToString(), R"({"productType":2,"desc":"coins","payType":"test"})");
    EXPECT_TRUE(vip.PayOrder->isOffine);
    // One member per store id (the later product of "coins" wins), in product order.
    ASSERT_EQ(host_->CallsOf("updatePrice").size(), 1u);
    // Going by id, 1 writes "coins" as 0, 2 overwrites it with 1 in the same place, then 3 adds
    // "vip" and 7 adds "gems".
    EXPECT_EQ(ArgsOf("updatePrice", 0)[0], R"({"coins":1,"vip":2,"gems":0})");
}

TEST_F(IAPTest, WithoutProductsTheStoreHearsAnEmptyList) {
    StartClient();  // no platform address, no offline list
    // The call is made even with nothing to sell, with an empty object as its argument.
    ASSERT_EQ(host_->CallsOf("updatePrice").size(), 1u);
    EXPECT_EQ(ArgsOf("updatePrice", 0)[0], "{}");
    EXPECT_TRUE(Client::Ins()->IAP->Products.empty());
}

TEST_F(IAPTest, PaidGoodsAreDeliveredOnceEvenAcrossARestart) {
    Connect();
    // The answers are used up in turn: "a" at the first start, "b" and "c" after the store's push,
    // "d" at the second start. The platform hands each over once, so whatever the client lost
    // could not be fetched again.
    peer_.Script("/api/order/getpayresult",
                 {{Kind::Answer, R"([{"payload": ["a"], "count": 1}])"},  // Ready's
                  {Kind::Answer, R"([{"payload": ["b", "c"], "count": 1}])"},
                  {Kind::Answer, R"([{"payload": ["d"], "count": 1}])"}});
    Client* client = StartClient();
    ASSERT_TRUE(WaitFor([&] { return client->IAP->PendingGoods().Count() == 1; }));
    // A result pushed by the store carries no goods itself; it makes the module ask the platform,
    // whose answer is added behind "a".
    host_->Push("IAP.Result", R"({"Status": true})", Mode::AtOnce);
    ASSERT_TRUE(WaitFor([&] { return client->IAP->PendingGoods().Count() == 3; }));

    // The game goes away before anyone took them; the store on disk still has them.
    client->Destroy();
    Steps(2);
    // Closing and reopening makes the next client read what was really written to disk, not what
    // the old store still held in memory.
    engine::Prefs::Close();
    engine::Prefs::Open(dir_ / "prefs.db");
    Client* again = StartClient();
    EXPECT_EQ(again->IAP->PendingGoods().ToString(), R"(["a","b","c"])");
    // The second start's own query adds "d" to the three restored entries, so old and new goods
    // wait in one list.
    ASSERT_TRUE(WaitFor([&] { return again->IAP->PendingGoods().Count() == 4; }));

    std::vector<std::string> delivered;
    // Setting a receiver hands over everything waiting at once, as a single array in order of
    // arrival.
    again->IAP->SetGoodsReceiver(
        [&](const JArray& goods) { delivered.push_back(goods.ToString()); });
    EXPECT_EQ(delivered, (std::vector<std::string>{R"(["a","b","c","d"])"}));
    EXPECT_EQ(again->IAP->PendingGoods().Count(), 0);
    // The list was emptied by the first delivery, so a second receiver is not called and the count
    // stays at 1.
    again->IAP->SetGoodsReceiver(
        [&](const JArray& goods) { delivered.push_back(goods.ToString()); });
    EXPECT_EQ(delivered.size(), 1u);
    engine::Prefs::Close();
    engine::Prefs::Open(dir_ / "prefs.db");
    // The emptied list must be on disk too; if the old one were still stored, the next start would
    // deliver the same goods again.
    EXPECT_EQ(kitbase::security::PlayerPrefsAES::GetStringOrDefault(IAPModule::kPendingGoodsKey),
              "[]");

    // Later goods go straight to the receiver; one that fails keeps them for the next.
    again->IAP->SetGoodsReceiver([](const JArray&) { throw std::runtime_error("busy"); });
    // The receiver throws, so "e" counts as not delivered and stays in the list; the exception
    // does not reach this caller.
    again->IAP->UpdateResults(JArray{"e"}, false);
    EXPECT_EQ(again->IAP->PendingGoods().ToString(), R"(["e"])");
    again->IAP->SetGoodsReceiver(
        [&](const JArray& goods) { delivered.push_back(goods.ToString()); });
    // The next receiver gets just "e": the goods delivered earlier do not come back with it.
    EXPECT_EQ(delivered.back(), R"(["e"])");
}

}  // namespace
}  // namespace gameclient::testing
