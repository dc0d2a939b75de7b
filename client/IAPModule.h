#pragma once
// IAPModule: in-app purchase. It keeps the products (the packaged "OfflineIAP" list when there
// is one, else the platform's), the store's price texts that the native side pushes
// ("IAP.Update", kept as the configuration value "IAPPrice"), and the goods paid for but not yet
// handed to the player.
//
// Paid goods the platform reports (at Ready and on every "IAP.Result") are kept in the enciphered
// preferences store at once and handed to the goods receiver exactly once; without a receiver
// they wait, across restarts, until one is set. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "client/BaseModule.h"
#include "client/IAPProduct.h"
#include "framework/online/vango/VangoPayOrder.h"
#include "json/JArray.h"

namespace gameclient {

class IAPModule : public BaseModule {
  public:
    static constexpr std::string_view kPendingGoodsKey = "IAPPendingGoods";
    using GoodsReceiver = std::function<void(const kitbase::json::JArray& goods)>;

    IAPModule();
    ~IAPModule() override;

    // Registers the "IAP.Update" and "IAP.Result" handlers and reads the waiting goods.
    void Init(std::function<void()> onDone) override;
    // Collects the platform's paid goods, fetches the products and tells the native side which
    // store products exist and of which type.
    void Ready() override;
    void Destroy() override;

    // Rebuilds Products from the offline list or the platform; onDone when they are in.
    void UpdateProducts(std::function<void()> onDone);
    // Every product, by OrderIndex (equal ones in no fixed order).
    std::vector<std::shared_ptr<IAPProduct>> GetProductList() const;
    void QueryResults(kitbase::vango::VangoPayOrder::PayResultCallback cb);
    // Paid goods arrived: kept (saved at once) and handed on when there is a receiver.
    void UpdateResults(const kitbase::json::JArray& results, bool isRestore);

    // Who hands goods to the player. Waiting goods are delivered at once; after the receiver
    // returns they are gone from the store (a receiver that throws keeps them waiting).
    void SetGoodsReceiver(GoodsReceiver receiver);
    const kitbase::json::JArray& PendingGoods() const { return pending_; }

    std::map<int32_t, std::shared_ptr<IAPProduct>> Products;

  private:
    void KeepResults(const std::optional<kitbase::json::JArray>& results);
    void DeliverPending();
    void SavePending();

    kitbase::json::JArray pending_;
    GoodsReceiver receiver_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // answers after Destroy drop
    std::vector<std::pair<std::string, int>> handlers_;
};

}  // namespace gameclient
