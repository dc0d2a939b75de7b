#pragma once
// UpdateManager: the hot update's entry. Only the switch is built here: with updates off (the
// game's configuration) every check request is ignored, so no listener is ever called. The
// update check, the main-package page and the patch downloads are not available yet.

#include <string>

#include "json/JObject.h"
#include "framework/online/update/IUpdateListener.h"

namespace kitbase::update {

class UpdateManager {
  public:
    static void Init(int versionCode, bool enableUpdate);
    static bool Enabled() { return enabled_; }
    static int VersionCode() { return versionCode_; }

    // Ignored while updates are off; with them on, not available yet (logged).
    static void CheckUpdate(const std::string& url, const kitbase::json::JObject& customData,
                            IUpdateListener* listener);
    static void GoToMainUpdate();                          // not available yet
    static void GotoPatchUpdate();                         // not available yet
    static int CheckRequests() { return checkRequests_; }  // requests made (ignored or not)

    static void Reset();  // tests

  private:
    static inline bool enabled_ = false;
    static inline int versionCode_ = 0;
    static inline int checkRequests_ = 0;
};

}  // namespace kitbase::update
