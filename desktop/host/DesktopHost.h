#pragma once
// DesktopHost: the platform side of the native bridge on the desktop, speaking the game's
// protocol (function ids, text arguments, numbered one-shot callbacks, pushed JSON events).
//   ads         a banner takes a strip of the window (AdOverlay draws it); interstitials and
//               rewarded videos cover the window for adSeconds with a countdown. A video that
//               runs to the end reports watched (unless videoCompletes is off), one the player
//               closes early reports not complete; an interstitial can be skipped only once the
//               countdown is over, and with interWaitsForSkip (the window) it then waits for the
//               player; isVideoAdsReady from the settings
//   identity    device id (the engine's, kept in the data folder, unless set), package type,
//               channel name and device info from the settings
//   analytics   reportEvent appends one JSON line to "<data folder>/analytics.jsonl"
//   notifications  what the game schedules is kept in "<data folder>/notifications.json";
//               due ones show through the desktop's notification service, or are logged
//   app         quit goes to onQuit (the window's confirmation cover), else the engine quits
//               at once; moreGame, review, share and openWebView open http(s) addresses in the
//               browser
//   store       with the "store" setting, order, restore and checkSubscription answer after its
//               delay as it says for the product: paid {"Status": true, ...}, cancelled
//               {"Status": false, "Code": 1, ...}, failed {"Status": false, "Code": -1, ...};
//               a subscription check answers {"Status": true, "IsAvailable": paid} unless failed
//   the rest    answered with the failure form {"Status": false, "Code": -1, "Msg": ...} when
//               they take a callback, logged when they do not
// Answers run on the main thread from a frame hook, at the earliest in the next frame.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/host/DesktopNotifier.h"
#include "desktop/host/HostSettings.h"
#include "desktop/host/NotificationStore.h"
#include "engine/native/NativeHost.h"

namespace desktop {

class DesktopHost : public engine::NativeHost, public std::enable_shared_from_this<DesktopHost> {
  public:
    using UrlOpener = std::function<bool(std::string_view url)>;

    using Notification = ScheduledNotification;

    // opener defaults to engine::OpenUrl::Open.
    explicit DesktopHost(HostSettings settings, UrlOpener opener = {});

    // Makes a host, installs it as the bridge's host and hooks it into the frame loop (call after
    // Engine::Reset). Keeps running until another host is installed.
    static std::shared_ptr<DesktopHost> Install(HostSettings settings, UrlOpener opener = {});

    std::string GetFunc(int funcId) override;
    void SetCallback(const std::string& function,
                     std::shared_ptr<engine::NativeProxy> proxy) override;
    std::string Call(const std::string& function, const std::vector<std::string>& args) override;

    // --- the ads on show, for the window's overlay ---
    bool IsAdPlaying() const { return ad_.has_value(); }
    bool IsVideoPlaying() const { return ad_ && ad_->rewarded; }
    double AdSecondsLeft() const;  // of the countdown
    double AdProgress() const;     // 0..1 of the countdown
    bool CanCloseAd() const;       // a video at any time, an interstitial after its countdown
    // The player closes the ad: a video before its end reports not complete. False (nothing
    // happens) when no ad plays or an interstitial's countdown still runs.
    bool CloseAdEarly();
    bool IsBannerShown() const { return banner_.has_value(); }
    bool IsBannerAtTop() const { return banner_ && banner_->isTop; }

    // Advances the host's clock and sends what is due (the frame hook calls it).
    void Tick(double seconds);

    // How a quit request is answered; unset, the engine quits at once (headless).
    std::function<void()> onQuit;

    const HostSettings& Settings() const { return settings_; }
    const std::vector<Notification>& Notifications() const { return notifications_.All(); }
    bool RemoveAds() const { return removeAds_; }

    static std::string FailureContent(std::string_view function);

  private:
    struct Pending {
        double at = 0;
        int id = -1;
        std::string content;
    };
    struct PlayingAd {
        bool rewarded = false;
        int finishId = -1;
        double startedAt = 0;
        double endsAt = 0;
    };
    struct Banner {
        bool isTop = false;
        int finishId = -1;
    };

    void Answer(int id, std::string content, double delay = 0);
    void Fail(std::string_view function, int id);
    void Unavailable(std::string_view function);
    void OpenAddress(std::string_view function, const std::string& url);
    void ShowAd(std::string_view function, bool rewarded, int startId, int finishId);
    void FinishAd(bool complete);
    void ShowBanner(int startId, int finishId, bool isTop);
    void HideBanner();
    void ReportEvent(const std::vector<std::string>& args);
    void StoreAnswer(std::string_view function, const std::string& info, int id);
    std::string DeviceInfo() const;
    void ShowDueNotifications();

    HostSettings settings_;
    UrlOpener opener_;
    std::shared_ptr<engine::NativeProxy> proxy_;
    std::vector<Pending> pending_;
    std::optional<PlayingAd> ad_;
    std::optional<Banner> banner_;
    NotificationStore notifications_;
    DesktopNotifier notifier_;
    double nextNotificationCheck_ = 0;
    bool removeAds_ = false;
    int orderCount_ = 0;
    double now_ = 0;  // seconds of frames ticked
};

// The program's host: settings from "<data folder>/native-host.json", the real browser; in a
// window, interstitials wait for the player to skip them and a quit request asks first
// (QuitCover). The platform client gets its addresses from the same settings.
std::shared_ptr<DesktopHost> InstallNativeHost(bool windowed);

}  // namespace desktop
