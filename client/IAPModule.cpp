/*
 * Loads products from the order list and carries paid goods from the platform to the game. Goods
 * take one path: a query at Ready or on a result event goes through KeepResults and UpdateResults
 * into pending_, is saved, and leaves through DeliverPending once a receiver is set. Asynchronous
 * answers check alive_ before touching the module, because they can come after Destroy or
 * deletion.
 */
#include "client/IAPModule.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "client/Client.h"
#include "client/Defines.h"
#include "client/NativeModule.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"
#include "framework/online/UResources.h"
#include "framework/security/PlayerPrefsAES.h"

namespace gameclient {

using kitbase::json::JArray;
using kitbase::json::JObject;
using kitbase::json::JToken;
using kitbase::security::PlayerPrefsAES;
using kitbase::vango::VangoPayOrder;

namespace {

std::string OfflineList() {
    try {
        if (auto asset = kitbase::UResources::Load<engine::TextAsset>("OfflineIAP")) {
            return std::string(asset->Text());
        }
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("[IAP] OfflineIAP is not a text asset: ") + e.what());
    }
    return {};
}

// False both when the module is deleted, which frees the flag, and when Destroy has set it false
// while the object still exists.
bool Alive(const std::weak_ptr<bool>& alive) {
    auto flag = alive.lock();
    return flag && *flag;
}

}  // namespace

IAPModule::IAPModule() = default;

IAPModule::~IAPModule() {
    *alive_ = false;
}

void IAPModule::Init(std::function<void()> onDone) {
    // Read before the handlers go in, because a result event appends to pending_ and saves the
    // whole list; loading afterwards would discard those goods.
    pending_ = JArray::OptParse(PlayerPrefsAES::GetStringOrDefault(kPendingGoodsKey, "[]"));
    if (Client* client = Client::Ins(); client && client->Native) {
        NativeModule& native = *client->Native;
        const std::string update(Defines::IAPUpdateEvent);
        const std::string result(Defines::IAPResultEvent);
        handlers_.emplace_back(update, native.RegisterEvent(update, [](const NativeAnswer& p) {
            Client* c = Client::Ins();
            if (!c || !c->Config || !p) return;
            // Merged over a copy, so products absent from this push keep their earlier price and
            // the configuration changes only through UpdateNativeConfig.
            JObject prices = (*c->Config)["IAPPrice"].GetObject().value_or(JObject()).Copy();
            prices.Merge(*p);
            c->Config->UpdateNativeConfig(JObject{{"IAPPrice", prices}});
        }));
        std::weak_ptr<bool> alive = alive_;
        handlers_.emplace_back(result,
                               native.RegisterEvent(result, [this, alive](const NativeAnswer&) {
                                   // The event's own content is ignored; it only prompts a fresh
                                   // query.
                                   if (!Alive(alive)) return;
                                   QueryResults([this, alive](const std::optional<JArray>& paid) {
                                       if (Alive(alive)) KeepResults(paid);
                                   });
                               }));
    }
    if (onDone) onDone();
}

void IAPModule::Ready() {
    std::weak_ptr<bool> alive = alive_;
    QueryResults([this, alive](const std::optional<JArray>& paid) {
        if (Alive(alive)) KeepResults(paid);
    });
    // Goods left from an earlier run need not wait for the query just started.
    DeliverPending();
    UpdateProducts([this, alive] {
        if (!Alive(alive)) return;
        JObject types;
        for (const auto& [id, product] : Products) {
            types[product->StoreID] = static_cast<int>(product->Type);
        }
        if (Client* client = Client::Ins(); client && client->Native) {
            client->Native->UpdatePrice(types);
        }
    });
}

void IAPModule::Destroy() {
    *alive_ = false;
    if (Client* client = Client::Ins(); client && client->Native) {
        for (const auto& [name, handle] : handlers_) client->Native->RemoveEvent(name, handle);
    }
    handlers_.clear();
}

void IAPModule::UpdateProducts(std::function<void()> onDone) {
    std::weak_ptr<bool> alive = alive_;
    VangoPayOrder::GetOrderList(
        [this, alive,
         onDone = std::move(onDone)](std::vector<std::shared_ptr<VangoPayOrder>> orders) {
            if (!Alive(alive)) return;
            Products.clear();
            for (auto& order : orders) {
                // Read before the move below: the right side of that assignment is evaluated first
                // and would leave order null.
                const int32_t id = order->ID;
                Products[id] = std::make_shared<IAPProduct>(std::move(order));
            }
            if (onDone) onDone();
        },
        OfflineList());
}

std::vector<std::shared_ptr<IAPProduct>> IAPModule::GetProductList() const {
    std::vector<std::shared_ptr<IAPProduct>> list;
    for (const auto& [id, product] : Products) list.push_back(product);
    // Products is walked by ascending ID and the sort is stable, so equal OrderIndex values stay
    // in ID order: IDs 3, 5, 9 with indexes 2, 1, 2 give 5, 3, 9.
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a->OrderIndex < b->OrderIndex; });
    return list;
}

void IAPModule::QueryResults(VangoPayOrder::PayResultCallback cb) {
    VangoPayOrder::GetPayResult(std::move(cb));
}

void IAPModule::UpdateResults(const JArray& results, bool isRestore) {
    (void)isRestore;
    if (results.Count() == 0) return;
    for (const JToken& goods : results) pending_.Add(goods.Copy());
    // Saved before delivery, so these goods are still stored if the process ends while the
    // receiver runs.
    SavePending();
    engine::Log::Info("[IAP] " + std::to_string(results.Count()) + " paid goods kept");
    DeliverPending();
}

void IAPModule::KeepResults(const std::optional<JArray>& results) {
    if (!results) {
        engine::Log::Info("[IAP] no pay results (the platform did not answer)");
        return;
    }
    UpdateResults(*results, false);
}

void IAPModule::SetGoodsReceiver(GoodsReceiver receiver) {
    receiver_ = std::move(receiver);
    DeliverPending();
}

void IAPModule::DeliverPending() {
    if (!receiver_ || pending_.Count() == 0) return;
    const JArray goods = pending_;
    // Emptied before the call, so goods that arrive while the receiver runs start a new list and
    // the batch in hand is not delivered again.
    pending_ = JArray();
    try {
        receiver_(goods);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[IAP] the goods receiver failed; goods kept: ") + e.what());
        // The failed batch goes back in front of newer goods: A, B failing while C waits gives A,
        // B, C.
        JArray again = goods;
        for (const JToken& g : pending_) again.Add(g);
        pending_ = again;
        return;
    }
    // One commit with whatever the receiver stored for the player.
    SavePending();
}

void IAPModule::SavePending() {
    PlayerPrefsAES::SetString(kPendingGoodsKey, pending_.ToString());
    engine::Prefs::Save();
}

}  // namespace gameclient
