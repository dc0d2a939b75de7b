#include "framework/online/update/UpdateManager.h"

#include "engine/core/Log.h"

namespace kitbase::update {

void UpdateManager::Init(int versionCode, bool enableUpdate) {
    versionCode_ = versionCode;
    enabled_ = enableUpdate;
}

void UpdateManager::CheckUpdate(const std::string& url, const kitbase::json::JObject& customData,
                                IUpdateListener* listener) {
    (void)customData;
    (void)listener;
    ++checkRequests_;
    if (!enabled_) return;
    engine::Log::Info("[UpdateManager] update check of " + url + " is not available");
}

void UpdateManager::GoToMainUpdate() {
    engine::Log::Info("[UpdateManager] the main update page is not available");
}

void UpdateManager::GotoPatchUpdate() {
    engine::Log::Info("[UpdateManager] patch downloads are not available");
}

void UpdateManager::Reset() {
    enabled_ = false;
    versionCode_ = 0;
    checkRequests_ = 0;
}

}  // namespace kitbase::update
