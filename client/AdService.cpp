/*
 * Decides whether an ad may run, hands it to the current client's AdsModule, and turns the
 * module's answers into music changes and the caller's callbacks. A restart can replace the
 * client, so FollowClient moves the configuration subscription to the live one before a request is
 * paced, while the counts per placement stay here and carry over. Ad callbacks and the coroutine
 * of the remove-ads period may outlast the service, so they hold their own copy of the alive_
 * pointer, whose flag the destructor clears.
 */
#include "client/AdService.h"

#include "client/AdsModule.h"
#include "client/Client.h"
#include "client/Defines.h"
#include "client/StatEvent.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/security/PlayerPrefsAES.h"

namespace gameclient {

using kitbase::json::JObject;
using kitbase::security::PlayerPrefsAES;

namespace {

int64_t Now() {
    return engine::Clock::Current().NowUnixSeconds();
}

AdsModule* Ads() {
    Client* client = Client::Ins();
    return client ? client->Ads : nullptr;
}

}  // namespace

AdService::AdService() = default;

AdService::~AdService() {
    *alive_ = false;
    if (configClient_ && configClient_->Config)
        configClient_->Config->RemoveOnChange(configHandle_);
}

void AdService::Load() {
    FollowClient();
    // A value that cannot be deciphered is logged and read as no period.
    _removeAdsTime = PlayerPrefsAES::GetLongOrDefault(Defines::RemoveAdsTime, 0);
    // Zero means no period was stored. One that has already run out still starts the routine,
    // whose first pass reports a value of zero or less and ends it.
    if (_removeAdsTime != 0) StartRemoveAdsRoutine();
}

void AdService::FollowClient() {
    Client* client = Client::Ins();
    if (configClient_.Get() == client) return;
    // The handle belongs to the old client's configuration, so it has to be removed there before
    // configClient_ and configHandle_ are overwritten.
    if (configClient_ && configClient_->Config)
        configClient_->Config->RemoveOnChange(configHandle_);
    configClient_ = client;
    configHandle_ = 0;
    if (client && client->Config) {
        configHandle_ = client->Config->AddOnChange([this] { OnInterConfig(); });
    }
    // The subscription only reports later changes, so the present values are read here; with no
    // client this clears the targets.
    OnInterConfig();
    // A period whose routine ran on a client that a restart destroyed would never end.
    if (RemoveAds && !routineClient_ && client) StartRemoveAdsRoutine();
}

void AdService::OnInterConfig() {
    Client* client = Client::Ins();
    if (!client || !client->Config) {
        _interTargetCount.reset();
        return;
    }
    // Only the targets are replaced; the counts in _interCount run on, so a lowered target can be
    // met by the very next request.
    _interTargetCount = (*client->Config)["InterAd"].GetObject();
}

bool AdService::CheckInter(const std::string& placement) {
    // A restart makes a new client and configuration; pacing follows the live one.
    FollowClient();
    // Without targets, or without a placement name, the request passes and is not counted.
    if (!_interTargetCount || placement.empty()) return true;
    int& count = _interCount[placement];
    ++count;
    // With a target of 3 the first two requests are refused, the third passes and the count starts
    // again at 0. A placement that is not listed reads as 0, so each of its requests passes.
    if (count >= (*_interTargetCount)[placement].OptInt(0)) {
        count = 0;
        return true;
    }
    return false;
}

void AdService::Tip(const std::string& key) {
    ShowTip(kitbase::localization::LocalizedUtil::T(key));
}

void AdService::ShowTip(const std::string& text) {
    engine::Log::Info("[AdService] tip: " + text);
}

void AdService::ShowVideo(std::function<void()> finish, std::function<void()> start,
                          engine::Ref<engine::Object> owner, std::function<void()> failed) {
    AdsModule* ads = Ads();
    // Here failed runs synchronously, before ShowVideo returns to its caller.
    if (!ads || !ads->IsVideoReady("")) {
        Tip("Video_Not_Ready");
        if (failed) failed();
        return;
    }
    // An owner that is destroyed later leaves its Ref empty, just like one never given; this flag,
    // taken now, tells the two apart in the callbacks.
    const bool owned = static_cast<bool>(owner);
    // Shared by the repeated calls of the closing callback, so that a second complete answer
    // cannot pay the reward twice.
    auto rewarded = std::make_shared<bool>(false);
    std::shared_ptr<bool> alive = alive_;
    ads->ShowVideo(
        "",
        [this, alive, start, owner, owned](const NativeAnswer&) {
            if (!*alive) return;
            PauseMusic();
            if (start && (!owned || owner)) start();
        },
        [this, alive, finish, owner, owned, rewarded, failed](const NativeAnswer& result) {
            if (!*alive) return;
            ResumeMusic();
            const bool complete = result && (*result)["Status"].OptBool(false);
            if (!complete) {
                Tip("Video_Not_Complete");
                // An incomplete answer after the reward was granted does not count as a failure.
                // Unlike start and finish, failed is not tied to the owner, so it must not rely on
                // the owner still existing.
                if (failed && !*rewarded) failed();
                return;
            }
            if (*rewarded) return;
            *rewarded = true;
            // The owner is tested when the frame ends, not now, because it may be destroyed in
            // between. The lambda captures no this, so it needs no alive check.
            engine::Engine::AtEndOfFrame([finish, owner, owned] {
                if (owned && !owner) {
                    engine::Log::Info("[AdService] video reward dropped: its screen is gone");
                    return;
                }
                if (finish) finish();
            });
        });
}

bool AdService::ShowInter(const std::string& placement, std::function<void()> finish,
                          std::function<void()> start) {
    FollowClient();
    // The order matters: during a remove-ads period CheckInter is not reached, so those requests
    // do not advance the placement's count.
    if (RemoveAds || !CheckInter(placement)) return false;
    StatEvent::Ad_Is_Play.Trigger(JObject{{placement, 1}});
    if (placement == "win" || placement == "lose") {
        StatEvent::Ad_Is_Level_Play.Trigger(JObject{{"Ad_Is_Level_Play", 1}});
    }
    if (placement == "ReturnGame") {
        StatEvent::Ad_Is_Resume_Play.Trigger(JObject{{"Ad_Is_Resume_Play", 1}});
    }
    engine::Log::Info("[" + placement + "] => ShowInter");
    AdsModule* ads = Ads();
    if (!ads) return true;
    std::shared_ptr<bool> alive = alive_;
    ads->ShowInter(
        placement,
        [this, alive, start](const NativeAnswer&) {
            if (!*alive) return;
            PauseMusic();
            if (start) start();
        },
        [this, alive, finish](const NativeAnswer&) {
            if (!*alive) return;
            ResumeMusic();
            if (finish) finish();
        });
    return true;
}

void AdService::AddRemoveAdsTime() {
    Client* client = Client::Ins();
    const int seconds = client && client->Config ? client->Config->RemoveAdsTime : 300;
    // The end is an absolute time, which lets Load resume it in a later process. A new period
    // replaces the old one rather than adding to it: with 200 seconds left and 300 configured, 300
    // remain, not 500.
    _removeAdsTime = Now() + seconds;
    PlayerPrefsAES::SetLong(Defines::RemoveAdsTime, _removeAdsTime);
    StartRemoveAdsRoutine();
}

int AdService::AddRemoveAdsChange(std::function<void(int64_t)> listener) {
    return removeAdsChange_.Add(std::move(listener));
}

void AdService::RemoveRemoveAdsChange(int handle) {
    removeAdsChange_.Remove(handle);
}

void AdService::StartRemoveAdsRoutine() {
    engine::Routine routine = RemoveAdsRoutine(this, alive_);
    if (Client* client = Client::Ins()) {
        // FollowClient finds this reference empty once the client is gone, and then starts the
        // routine again on the new one.
        routineClient_ = client;
        client->StartRoutine(std::move(routine));
    } else {
        engine::Log::Warning("[AdService] no scheduler to run the remove-ads period on");
    }
}

// Static, with its own copy of the flag, so that after a wait it can tell whether self still
// exists before using it.
engine::Routine AdService::RemoveAdsRoutine(AdService* self, std::shared_ptr<bool> alive) {
    self->RemoveAds = true;
    for (;;) {
        // Worked out afresh from the clock on each pass, so a late wake-up adds no drift and a
        // changed _removeAdsTime is picked up within about a second.
        const int64_t left = self->_removeAdsTime - Now();
        self->removeAdsChange_.Raise("[AdService] RemoveAdsChange", left);
        // A listener may have destroyed the service during the raise, so the flag is tested before
        // self is used again.
        if (!*alive) co_return;
        if (left <= 0) {
            self->RemoveAds = false;
            co_return;
        }
        co_await engine::WaitRealtime(1.0);
        if (!*alive) co_return;
    }
}

}  // namespace gameclient
