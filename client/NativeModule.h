#pragma once
// NativeModule: the only way from the game to the platform side of the app. Each operation looks
// its function up by id (getFunc) on every call and calls it on the installed native host with
// text arguments (engine/native/NativeHost.h); answers come back through the proxy
// AndroidDelegate into the NativeDelegate. Callback ids are -1 for a missing callback.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/BaseModule.h"
#include "client/NativeDelegate.h"
#include "engine/native/NativeHost.h"
#include "json/JObject.h"

namespace gameclient {

class NativeModule : public BaseModule {
  public:
    // The proxy handed to the host. Answers from another thread are queued for the main thread;
    // answers that find no client are dropped with a log line.
    class AndroidDelegate : public engine::NativeProxy {
      public:
        void onCallback(int id, const std::string& content) override;
        void onEvent(const std::string& name, const std::string& content) override;
    };

    // Function name -> id (52 names; ids 7, 8 and 9 are not assigned).
    static const std::map<std::string, int> funcIdMap;
    // The host's function name for one of the names above. Throws std::runtime_error
    // "NativeFunc <name> not found in dict" / "NativeFunc <name> not found".
    static std::string getFunc(const std::string& name);

    // Binds the bridge and sends the native init request; onDone runs when it is answered.
    void Init(std::function<void()> onDone) override;
    void Ready() override {}
    void Destroy() override {}

    // --- identity ---
    std::string GetDeviceID();  // cached, else stored "UDID", else native (or engine) id, stored
    kitbase::json::JObject GetDeviceInfo();  // an empty object when the answer is not one
    std::string GetChannelName();
    std::string GetPkgType();
    // The parameters reach the host as a JSON object of typed values; none sends an empty one.
    void ReportEvent(const std::string& platform, const std::string& actionId,
                     const std::optional<kitbase::json::JObject>& parameters);

    // --- account and store ---
    void Login(const std::optional<kitbase::json::JObject>& ext, NativeCallback cb);
    void Logout();
    void OpenUserCenter();
    void Order(const kitbase::json::JObject& info, NativeCallback cb);
    void Restore(const kitbase::json::JObject& info, NativeCallback cb);
    void CheckSubscription(const kitbase::json::JObject& info, NativeCallback cb);
    void CheckGoogleOrder(NativeCallback cb);
    void ClearGoogleAccount();
    void UpdatePrice(const kitbase::json::JObject& info);

    // --- app ---
    void Quit();
    void Home();
    void OpenNativeView(const std::string& url);
    void Review();
    void MoreGame();
    void ShowOppoStore(std::function<void()> cb);

    // --- ads ---
    void InitAds();
    void UpdateAdsConfig(const kitbase::json::JObject& info);
    bool IsVideoAdsReady(const std::string& placement);
    void ShowVideoAds(const std::string& placement, NativeCallback start, NativeCallback finish);
    void ShowInterAds(const std::string& placement, NativeCallback start, NativeCallback finish);
    void ShowBannerAds(const std::string& placement, NativeCallback start, NativeCallback finish,
                       bool isTop);
    void HideBannerAds();
    void ShowNativeAds(const std::string& placement, const std::string& info);
    void HideNativeAds();
    void ShowFloatAds(const std::string& placement, const std::string& info);
    void HideFloatAds();
    void ShowBoxAds(const std::string& placement, const std::string& info);
    void HideBoxAds();

    // --- social, notifications, files ---
    void InitLeaderboard();
    void ShowLeaderboard(const std::string& id);
    void ReportLeaderboard(const std::string& id, const std::string& score);
    void Share(const std::string& text, const std::string& imagePath, const std::string& url);
    void Vibrator(int duration, int amplitude);
    void ConnectSNS(const std::string& snsName, NativeCallback cb);
    void LocalNotification(const std::string& title, const std::string& message, int64_t time,
                           bool isRepeatDay);
    void CleanNotification();
    void CameraScan(NativeCallback cb);
    void SavePhoto(NativeCallback cb, const std::string& fileName,
                   const std::vector<uint8_t>& image);  // the image goes as Base64
    void CheckCloudArchive(const std::string& fileName, NativeCallback cb);
    void UploadCloudArchive(const std::string& fileName, NativeCallback cb);
    void DownloadCloudArchive(const std::string& fileName, NativeCallback cb);
    void RemoveCloudArchive(const std::string& fileName, NativeCallback cb);
    void QueryAuthInfo(const std::string& bizId, const std::string& uid);
    void FetchAppLinkData(NativeCallback onDone);
    void RequestTracking(NativeCallback cb);  // no native call: cb gets {"Status": 1} at once

    // --- pushed events ---
    int RegisterEvent(const std::string& name, NativeHandler handler);  // returns the handle
    void RemoveEvent(const std::string& name, int handle);
    void OnEvent(const std::string& name, const std::string& content);  // as the proxy does

    std::string ToJsonKey() const { return {}; }
    kitbase::json::JObject ToJsonValue() const { return {}; }

    std::unique_ptr<NativeDelegate> nativeDelegate;
    static std::optional<std::string> _deviceID;  // process-wide cache

  private:
    std::string Call(const std::string& name, const std::vector<std::string>& args = {});
    int Wrap(NativeCallback cb);
    void OnInitAnswer(const NativeAnswer& answer, const std::function<void()>& onDone);
};

}  // namespace gameclient
