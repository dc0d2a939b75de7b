#pragma once
// AdService: what screens call for ads. It paces interstitials per placement by the
// configuration object "InterAd" (placement -> every how many requests one is shown), shows
// rewarded videos with the music paused, and runs the timed remove-ads period, whose end is kept
// in the enciphered preference "RemoveAdsTime".
//
// It is a game service (loaded once, living for the process). The music and the tips belong to
// the game layer above: the game's service overrides PauseMusic, ResumeMusic and ShowTip.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "client/Signal.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "json/JObject.h"

namespace gameclient {

class Client;

class AdService {
  public:
    AdService();
    virtual ~AdService();
    AdService(const AdService&) = delete;
    AdService& operator=(const AdService&) = delete;

    // Reads "InterAd" (again on every configuration change) and resumes a stored period.
    void Load();

    // A rewarded video for the empty placement. finish runs at the end of the frame of a
    // complete video, once; with an owner, only while the owner (the widget or dialog that
    // asked) still exists. failed runs instead when no video is ready or it was not watched
    // to the end (a caller that waits for the answer learns it is over).
    void ShowVideo(std::function<void()> finish, std::function<void()> start = {},
                   engine::Ref<engine::Object> owner = {}, std::function<void()> failed = {});
    // False, showing nothing, during a remove-ads period or when pacing says not yet.
    bool ShowInter(const std::string& placement, std::function<void()> finish = {},
                   std::function<void()> start = {});
    bool CheckInter(const std::string& placement);
    // A new period of Config.RemoveAdsTime seconds from now.
    void AddRemoveAdsTime();

    // RemoveAdsChange: the seconds left of the period, once a second; <= 0 when it ends.
    int AddRemoveAdsChange(std::function<void(int64_t)> listener);  // returns the handle
    void RemoveRemoveAdsChange(int handle);

    bool RemoveAds = false;

  protected:
    // Around a video or an interstitial: nothing by default.
    virtual void PauseMusic() {}
    virtual void ResumeMusic() {}
    // A localized tip for the player: a log line by default.
    virtual void ShowTip(const std::string& text);

  private:
    void OnInterConfig();
    void FollowClient();  // (re)subscribes to the configuration of the current client
    void StartRemoveAdsRoutine();
    static engine::Routine RemoveAdsRoutine(AdService* self, std::shared_ptr<bool> alive);
    void Tip(const std::string& key);

    int64_t _removeAdsTime = 0;
    std::map<std::string, int> _interCount;
    std::optional<kitbase::json::JObject> _interTargetCount;
    Signal<int64_t> removeAdsChange_;
    engine::Ref<Client> configClient_;   // whose configuration we listen to
    engine::Ref<Client> routineClient_;  // runs the period's routine (it stops with the client)
    int configHandle_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace gameclient
