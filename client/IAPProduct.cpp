/*
 * Turns a platform pay order into a product and runs purchase, restore and subscription checks on
 * it. The constructor takes over the order's fields and builds the extra payment info; the
 * operations then send the order through the native module and judge its answer with Succeeded
 * before any goods are passed on. Callbacks may be empty, and pending answers do not keep the
 * product itself alive, since a rebuild of the product list can free it meanwhile.
 */
#include "client/IAPProduct.h"

#include <charconv>
#include <utility>

#include "client/Client.h"
#include "client/IAPModule.h"
#include "client/NativeModule.h"
#include "engine/core/Log.h"
#include "framework/localization/Localization.h"

namespace gameclient {

using kitbase::json::JArray;
using kitbase::json::JObject;
using kitbase::json::JToken;
using kitbase::vango::VangoPayOrder;

namespace {

// Gives the shortest text that reads back as the same float: 0.99f gives 0.99 and 6.0f gives 6,
// without the trailing zeros of std::to_string.
std::string Shortest(float value) {
    char buffer[32];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

NativeModule* Native() {
    Client* client = Client::Ins();
    return client ? client->Native : nullptr;
}

// The native bridge's order operation, as the pay order's native pay function.
void NativeOrder(const JObject& info, VangoPayOrder::ResultCallback cb) {
    NativeModule* native = Native();
    if (!native) {
        engine::Log::Warning("[IAP] no client for the store payment");
        if (cb) cb(std::nullopt);
        return;
    }
    native->Order(info, [cb = std::move(cb)](const NativeAnswer& answer) {
        if (cb) cb(answer);
    });
}

}  // namespace

// Only an explicit false or 0 in Status marks an object as a failure; a missing Status, or one of
// another type, counts as success. So {"Status": 0} fails, while {"IsAvailable": false} succeeds.
bool IAPProduct::Succeeded(const NativeAnswer& answer) {
    if (!answer) return false;
    const JToken status = (*answer)["Status"];
    if (status.IsBool()) return status.OptBool(false);
    if (status.IsNumber()) return status.OptDouble(0) != 0;
    return true;
}

IAPProduct::IAPProduct(std::shared_ptr<VangoPayOrder> order) : PayOrder(std::move(order)) {
    if (!PayOrder) return;
    const VangoPayOrder& o = *PayOrder;
    ID = o.ID;
    auto text = [&](const char* key) {
        const JToken t = o.Info[key];
        return t.IsValid() ? t.OptString() : std::string();
    };
    Name = text("name");
    Desc = text("desc");
    ImgName = text("img");
    Type = static_cast<IAPProductType>(o.Info["type"].OptInt(0));
    Goods = o.Payload;
    CNPrice = o.CnPrice;
    USPrice = o.UsPrice;
    OrderIndex = o.OrderIndex;
    StoreID = o.StoreID;
    Client* client = Client::Ins();
    const std::string typeName =
        client && client->Config ? client->Config->TypeName : std::string("test");
    OtherInfo =
        JObject{{"productType", static_cast<int>(Type)}, {"desc", Desc}, {"payType", typeName}};
}

std::string IAPProduct::LocalPrice() const {
    using kitbase::localization::LanguageEnum;
    using kitbase::localization::Localization;
    // Used whenever there is no usable store price for StoreID: a USPrice of 0.99 then shows as
    // $0.99.
    const std::string fallback = Localization::Language() == LanguageEnum::zh
                                     ? "￥" + Shortest(CNPrice)
                                     : "$" + Shortest(USPrice);
    Client* client = Client::Ins();
    if (!client || !client->Config) return fallback;
    const std::optional<JObject> prices = (*client->Config)["IAPPrice"].GetObject();
    if (!prices) return fallback;
    const JToken price = (*prices)[StoreID];
    return price.IsValid() ? price.OptString(fallback) : fallback;
}

void IAPProduct::Consumable(GoodsCallback cb, bool isOnline) {
    auto answer = [cb](const std::optional<JArray>& goods) {
        if (cb) cb(goods);
    };
    if (!PayOrder) return answer(std::nullopt);
    // Held by the callback so the order outlives this product, which UpdateProducts may replace
    // while the payment runs.
    std::shared_ptr<VangoPayOrder> order = PayOrder;
    PayOrder->StartPay(
        1, OtherInfo, &NativeOrder,
        [order, isOnline, cb, answer](const std::optional<JObject>& result) {
            if (!Succeeded(result)) {
                engine::Log::Info("[IAP] purchase of " + std::to_string(order->ID) +
                                  " not completed");
                return answer(std::nullopt);
            }
            // An offline order carries its goods itself, so the platform is not asked.
            if (order->isOffine) return answer(order->Payload);
            // Empty but present, so the caller can tell success from the none that means failure.
            if (isOnline) return answer(JArray());
            VangoPayOrder::GetPayResult([cb, answer](const std::optional<JArray>& paid) {
                if (!paid) return answer(std::nullopt);
                Client* client = Client::Ins();
                if (!client || !client->IAP) return answer(paid);
                // Nobody to take them here: the module keeps them for delivery.
                if (!cb) client->IAP->UpdateResults(*paid, false);
                // The answer waits for the refresh, so Products is already rebuilt when the caller
                // handles the goods. With a callback the goods are not stored here, and handing
                // them out is the caller's part.
                client->IAP->UpdateProducts([answer, paid] { answer(paid); });
            });
        });
}

void IAPProduct::Restore(GoodsCallback cb) {
    auto answer = [cb](const std::optional<JArray>& goods) {
        if (cb) cb(goods);
    };
    if (!PayOrder) return answer(std::nullopt);
    if (Type == IAPProductType::Consumable) {
        answer(std::nullopt);
        engine::Log::Info("This Product is Consumable, can not restore!");
        return;
    }
    NativeModule* native = Native();
    if (!native) return answer(std::nullopt);
    native->Restore(PayOrder->ToJson(), [answer, goods = Goods](const NativeAnswer& result) {
        answer(Succeeded(result) ? goods : std::nullopt);
    });
}

void IAPProduct::CheckSubscription(std::function<void(bool)> cb) {
    auto answer = [cb](bool answered) {
        if (cb) cb(answered);
    };
    if (!PayOrder || Type != IAPProductType::Subscription) return answer(false);
    NativeModule* native = Native();
    if (!native) return answer(false);
    // Weak, so a pending check does not keep a replaced product alive. It needs a product owned by
    // a shared_ptr, as UpdateProducts makes them; otherwise IsAvailable stays unchanged though cb
    // still gets true.
    std::weak_ptr<IAPProduct> weak = weak_from_this();
    native->CheckSubscription(PayOrder->ToJson(), [weak, answer](const NativeAnswer& result) {
        if (!Succeeded(result)) return answer(false);
        if (auto self = weak.lock()) self->IsAvailable = (*result)["IsAvailable"].OptBool(false);
        answer(true);
    });
}

}  // namespace gameclient
