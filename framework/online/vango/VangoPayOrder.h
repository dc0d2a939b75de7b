#pragma once
// VangoPayOrder: one product of the game-service platform and the three operations a purchase
// takes: fetching the product list, starting a payment, and collecting what was paid for but
// not yet handed out. The platform is reached through VangoCenter::RequestAPI; the payment
// itself is made by a native pay function the caller passes in. Products come from the
// platform ("Order.GetList") or from a packaged offline list; an offline product is paid for
// without asking the platform for an order.
//
// Answers are checked before they count: a malformed product is skipped with a log line and
// the rest reach the callback; a malformed order or pay-result reply gives the callback null.
// Every operation calls its callback exactly once (network failures included). Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "json/JArray.h"
#include "json/JObject.h"

namespace kitbase::vango {

class VangoPayOrder {
  public:
    // The most units one pay-result element may deliver; more is a malformed reply.
    static constexpr int kMaxResultCount = 1000;

    using ResultCallback = std::function<void(const std::optional<json::JObject>& result)>;
    // Starts the platform payment with the order information and calls back with its result
    // object (or null), at any later time, on the main thread.
    using NativePayFunc = std::function<void(const json::JObject& info, ResultCallback cb)>;
    using ListCallback = std::function<void(std::vector<std::shared_ptr<VangoPayOrder>>)>;
    using PayResultCallback = std::function<void(const std::optional<json::JArray>& payloads)>;

    // Reads "id", "name", "payload", "info", "usPrice", "cnPrice", "order" strictly (a missing
    // key or a value of another kind throws json::JInvalidTypeException) and "googlePlayID"
    // leniently (empty when missing).
    explicit VangoPayOrder(const json::JObject& json);

    int32_t ID = 0;
    std::string Name;
    json::JArray Payload;  // what one unit delivers; the caller's elements
    json::JObject Info;    // further product information for the caller
    float UsPrice = 0;
    float CnPrice = 0;
    int32_t OrderIndex = 0;
    std::string StoreID;  // the app store's product id
    bool isOffine = false;

    // offlineList empty: the platform's list (a failed request gives an empty list later);
    // otherwise the packaged JSON array of products, answered before this returns.
    static void GetOrderList(ListCallback cb, std::string_view offlineList);
    // Pays for `count` units. otherInfo gives "payType" (online), "desc" and "productType".
    void StartPay(int32_t count, const json::JObject& otherInfo, NativePayFunc nativePayFunc,
                  ResultCallback cb) const;
    // The payloads of paid orders still to be delivered, each element repeated by its count;
    // null when the request failed or the reply is malformed.
    static void GetPayResult(PayResultCallback cb);

    // {"id", "name", "storeID", "uid", "usPrice", "cnPrice"}.
    json::JObject ToJson() const;

    // The product made from one list element, or none (logged) when it is malformed.
    static std::shared_ptr<VangoPayOrder> TryRead(const json::JToken& element,
                                                  std::string_view source);
};

}  // namespace kitbase::vango
