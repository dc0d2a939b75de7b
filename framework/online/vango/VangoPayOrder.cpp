#include "framework/online/vango/VangoPayOrder.h"

#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "framework/online/vango/VangoCenter.h"

namespace kitbase::vango {

using json::JArray;
using json::JObject;
using json::JToken;

namespace {

void Warn(std::string_view line) {
    engine::Log::Warning("[VangoPayOrder] " + std::string(line));
}

JToken Uid() {
    return JToken(VangoCenter::CurUid);
}

// "appId", "pkgType", "udid", "uid": every order request starts with them.
JObject BaseParams() {
    const auto& config = VangoCenter::AppConfig;
    return JObject{{"appId", config ? config->AppID() : std::string()},
                   {"pkgType", config ? config->PkgType() : std::string()},
                   {"udid", config ? config->UDID() : std::string()},
                   {"uid", Uid()}};
}

int ProductType(const JObject& otherInfo) {
    const JToken type = otherInfo["productType"];
    return type.IsNumber() ? type.OptInt(0) : 0;
}

std::string Desc(const JObject& otherInfo) {
    return otherInfo["desc"].IsValid() ? otherInfo["desc"].OptString() : std::string();
}

}  // namespace

VangoPayOrder::VangoPayOrder(const JObject& json)
    : ID(json["id"].AsInt()),
      Name(json["name"].AsString()),
      Payload(json["payload"].AsArray()),
      Info(json["info"].AsObject()),
      UsPrice(json["usPrice"].AsFloat()),
      CnPrice(json["cnPrice"].AsFloat()),
      OrderIndex(json["order"].AsInt()),
      StoreID(json["googlePlayID"].IsValid() ? json["googlePlayID"].OptString() : std::string()) {}

std::shared_ptr<VangoPayOrder> VangoPayOrder::TryRead(const JToken& element,
                                                      std::string_view source) {
    try {
        return std::make_shared<VangoPayOrder>(element.AsObject());
    } catch (const std::exception& e) {
        Warn("a malformed product of the " + std::string(source) + " list is skipped: " + e.what());
        return nullptr;
    }
}

void VangoPayOrder::GetOrderList(ListCallback cb, std::string_view offlineList) {
    if (offlineList.empty()) {
        VangoCenter::RequestAPI(
            "Order.GetList", BaseParams(),
            [cb = std::move(cb)](const std::optional<std::string>&,
                                 const std::optional<std::string>&, const JToken& result) {
                std::vector<std::shared_ptr<VangoPayOrder>> list;
                if (!result.IsNone() && !result.IsNull()) {
                    for (const JToken& element : result.OptArray()) {
                        if (auto order = TryRead(element, "platform")) list.push_back(order);
                    }
                }
                if (cb) cb(std::move(list));
            });
        return;
    }
    std::vector<std::shared_ptr<VangoPayOrder>> list;
    for (const JToken& element : JArray::OptParse(offlineList)) {
        if (auto order = TryRead(element, "offline")) {
            order->isOffine = true;
            list.push_back(order);
        }
    }
    if (cb) cb(std::move(list));
}

void VangoPayOrder::StartPay(int32_t count, const JObject& otherInfo, NativePayFunc nativePayFunc,
                             ResultCallback cb) const {
    const std::string desc = Desc(otherInfo);
    const int type = ProductType(otherInfo);
    if (isOffine) {
        JObject info{{"id", ID},       {"name", Name},       {"storeID", StoreID},
                     {"uid", Uid()},   {"usPrice", UsPrice}, {"cnPrice", CnPrice},
                     {"count", count}, {"desc", desc},       {"type", type}};
        if (nativePayFunc) {
            nativePayFunc(info, std::move(cb));
        } else if (cb) {
            cb(std::nullopt);
        }
        return;
    }
    JObject params = BaseParams();
    params["id"] = ID;
    params["count"] = count;
    params["payType"] = otherInfo["payType"].IsValid() ? otherInfo["payType"].OptString() : "";
    VangoCenter::RequestAPI(
        "Order.CreateOrder", params,
        [id = ID, name = Name, storeId = StoreID, count, desc, type,
         nativePayFunc = std::move(nativePayFunc),
         cb = std::move(cb)](const std::optional<std::string>&, const std::optional<std::string>&,
                             const JToken& result) mutable {
            const std::optional<JObject> reply = result.GetObject();
            if (!reply) {
                if (cb) cb(std::nullopt);
                return;
            }
            JObject info;
            try {
                const float usPrice = (*reply)["usPrice"].AsFloat();
                const float cnPrice = (*reply)["cnPrice"].AsFloat();
                const std::string orderId = (*reply)["orderId"].AsString();
                info = JObject{{"id", id},
                               {"name", name},
                               {"storeID", storeId},
                               {"uid", Uid()},
                               {"usPrice", usPrice},
                               {"cnPrice", cnPrice},
                               {"orderId", orderId},
                               {"count", count},
                               {"desc", desc},
                               {"type", type},
                               {"ext", (*reply)["ext"].GetObject().value_or(JObject())}};
            } catch (const std::exception& e) {
                Warn(std::string("a malformed order reply; no payment started: ") + e.what());
                if (cb) cb(std::nullopt);
                return;
            }
            if (nativePayFunc) {
                nativePayFunc(info, std::move(cb));
            } else if (cb) {
                cb(std::nullopt);
            }
        });
}

void VangoPayOrder::GetPayResult(PayResultCallback cb) {
    VangoCenter::RequestAPI(
        "Order.GetPayResult", BaseParams(),
        [cb = std::move(cb)](const std::optional<std::string>&, const std::optional<std::string>&,
                             const JToken& result) {
            const std::optional<JArray> paid = result.GetArray();
            if (!paid) {
                if (cb) cb(std::nullopt);
                return;
            }
            JArray payloads;
            try {
                for (const JToken& element : *paid) {
                    const JArray payload = element["payload"].AsArray();
                    const int count = element["count"].AsInt();
                    if (count > kMaxResultCount) {
                        throw json::JsonException("a count of " + std::to_string(count) +
                                                  " is above " + std::to_string(kMaxResultCount));
                    }
                    for (int i = 0; i < count; ++i) {
                        for (const JToken& item : payload) payloads.Add(item);
                    }
                }
            } catch (const std::exception& e) {
                Warn(std::string("a malformed pay-result reply: ") + e.what());
                if (cb) cb(std::nullopt);
                return;
            }
            if (cb) cb(payloads);
        });
}

JObject VangoPayOrder::ToJson() const {
    return JObject{{"id", ID},     {"name", Name},       {"storeID", StoreID},
                   {"uid", Uid()}, {"usPrice", UsPrice}, {"cnPrice", CnPrice}};
}

}  // namespace kitbase::vango
