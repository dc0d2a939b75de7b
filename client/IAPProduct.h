#pragma once
// IAPProduct: one purchasable product as the game sees it, made from a platform pay order. It
// buys one unit (Consumable), restores a bought product and checks a subscription through the
// native side. A native answer that is not an object, or says "Status": false (cancelled or
// failed), is a failure: the callback gets none, never goods. A product made without a pay
// order answers every operation with its failure value at once.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "client/NativeDelegate.h"
#include "framework/online/vango/VangoPayOrder.h"
#include "json/JArray.h"
#include "json/JObject.h"

namespace gameclient {

enum class IAPProductType : int32_t { Consumable = 0, NonConsumable = 1, Subscription = 2 };

class IAPProduct : public std::enable_shared_from_this<IAPProduct> {
  public:
    using GoodsCallback = std::function<void(const std::optional<kitbase::json::JArray>& goods)>;

    explicit IAPProduct(std::shared_ptr<kitbase::vango::VangoPayOrder> order);

    int32_t ID = 0;
    std::string Name;     // the order info's "name"
    std::string Desc;     // "desc"
    std::string ImgName;  // "img"
    IAPProductType Type = IAPProductType::Consumable;
    std::optional<kitbase::json::JArray> Goods;  // the order's payload (shared, not copied)
    float CNPrice = 0;
    float USPrice = 0;
    int32_t OrderIndex = 0;
    std::string StoreID;
    bool IsAvailable = false;  // set by CheckSubscription
    std::shared_ptr<kitbase::vango::VangoPayOrder> PayOrder;
    kitbase::json::JObject OtherInfo;  // {"productType", "desc", "payType"}

    // The store's price text for StoreID from the configuration's "IAPPrice", else "$" and the
    // US price ("￥" and the Chinese price when the language is Simplified Chinese).
    std::string LocalPrice() const;

    // Buys one unit. Goods: an offline product's payload once the store answers; isOnline false:
    // the platform's undelivered payloads (then the product list is fetched again; without a
    // callback the module keeps them for its goods receiver); isOnline true: an empty array (the
    // goods come through the module's delivery).
    void Consumable(GoodsCallback cb, bool isOnline);
    // Non-consumables and subscriptions: Goods once the store confirms the purchase.
    void Restore(GoodsCallback cb);
    // cb(true) when the store answered; IsAvailable then says whether the subscription is on.
    void CheckSubscription(std::function<void(bool)> cb);

    // A native answer that reports success.
    static bool Succeeded(const NativeAnswer& answer);
};

}  // namespace gameclient
