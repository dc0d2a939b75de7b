#pragma once
// TodayService: values that reset when a new local day has begun (the lucky spins used today).
// The reset is checked once, when the service loads.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string_view>
#include <type_traits>

#include "json/JToken.h"
#include "game/services/IService.h"

namespace game {

enum class TodayType { SpinCount = 0 };

std::string_view TodayTypeName(TodayType type);
std::optional<TodayType> TodayTypeFromName(std::string_view name);  // exact case

class TodayService : public IService {
  public:
    // The stored value; when none is stored the default is stored and returned.
    template <class T>
    T GetValue(TodayType type, T defaultValue);
    template <class T>
    void SetValue(TodayType type, T value) {
        _todayValues[type] = kitbase::json::JToken(value);
    }

    void CheckRefresh();  // the daily reset
    void Load() override;
    void Save() override;

    int AddTodayChange(std::function<void()> callback);  // returns an id for removal
    void RemoveTodayChange(int id);

  private:
    std::map<TodayType, kitbase::json::JToken> _todayValues;
    std::map<int, std::function<void()>> OnTodayChange;
    int nextCallbackId_ = 1;
};

template <class T>
T TodayService::GetValue(TodayType type, T defaultValue) {
    auto it = _todayValues.find(type);
    if (it == _todayValues.end()) {
        SetValue(type, defaultValue);
        return defaultValue;
    }
    const kitbase::json::JToken& v = it->second;
    if constexpr (std::is_same_v<T, bool>) {
        return v.OptBool(defaultValue);
    } else if constexpr (std::is_integral_v<T>) {
        return static_cast<T>(v.OptLong(static_cast<int64_t>(defaultValue)));
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(v.OptDouble(static_cast<double>(defaultValue)));
    } else {
        return static_cast<T>(v.OptString(defaultValue));
    }
}

}  // namespace game
