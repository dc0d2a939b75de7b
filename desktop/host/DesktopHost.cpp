/*
 * Plays the native platform's part for the game: Call receives a function name with text
 * arguments, and either returns a value at once or starts something whose result comes later.
 * Later results are queued by Answer with a due time and handed to the callback proxy by Tick,
 * which runs once a frame. Tick also advances now_, the host's own clock in seconds, which times
 * the queue, the ad countdown and the notification checks. At most one ad and one banner exist at
 * a time, and each remembers the callback id to answer when it ends.
 */
#include "desktop/host/DesktopHost.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>

#include "desktop/host/QuitCover.h"
#include "desktop/host/SecretServiceStore.h"
#include "client/TNPassLogin.h"
#include "client/TarnAds.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/native/DeviceId.h"
#include "engine/net/OpenUrl.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/SecretStore.h"
#include "framework/online/update/UpdateManager.h"
#include "framework/online/vango/VangoCenter.h"

namespace desktop {

using kitbase::json::JObject;
using kitbase::json::JToken;
using Args = std::vector<std::string>;

namespace {

constexpr const char* kAnalyticsFile = "analytics.jsonl";

// The host's own function table: its name for each id of the protocol.
const std::map<int, std::string>& FunctionNames() {
    // Call compares its argument with these same spellings, so a name changed only here would fall
    // through to its last branch and be logged as not available. Ids 7 to 9 have no entry, and
    // GetFunc gives an empty string for them.
    static const std::map<int, std::string> names = {
        {0, "ins"},
        {1, "setCallback"},
        {2, "reportEvent"},
        {3, "getChannelName"},
        {4, "getPkgType"},
        {5, "getDeviceID"},
        {6, "getDeviceInfo"},
        {10, "init"},
        {11, "login"},
        {12, "logout"},
        {13, "order"},
        {14, "restore"},
        {15, "openUserCenter"},
        {16, "quit"},
        {17, "openWebView"},
        {18, "review"},
        {19, "moreGame"},
        {20, "initAds"},
        {21, "isVideoAdsReady"},
        {22, "showVideoAds"},
        {23, "showInterAds"},
        {24, "showBannerAds"},
        {25, "hideBannerAds"},
        {26, "showNativeAds"},
        {27, "hideNativeAds"},
        {28, "showFloatAds"},
        {29, "hideFloatAds"},
        {30, "initLeaderboard"},
        {31, "showLeaderboard"},
        {32, "reportLeaderboard"},
        {33, "share"},
        {34, "vibrator"},
        {35, "connectSNS"},
        {36, "localNotification"},
        {37, "cleanNotification"},
        {38, "updatePrice"},
        {39, "home"},
        {40, "checkSubscription"},
        {41, "showBoxAds"},
        {42, "hideBoxAds"},
        {43, "cameraScan"},
        {44, "savePhoto"},
        {45, "checkCloudArchive"},
        {46, "uploadCloudArchive"},
        {47, "downloadCloudArchive"},
        {48, "updateAdsConfig"},
        {49, "queryAuthInfo"},
        {50, "fetchAppLinkData"},
        {51, "showOppoStore"},
        {52, "removeCloudArchive"},
        {53, "checkGoogleOrder"},
        {54, "clearGoogleAccount"},
    };
    return names;
}

const std::string& Arg(const Args& args, size_t i) {
    // Static so that a reference to it can be returned; a missing argument then reads as empty
    // text, and callers need no count check.
    static const std::string empty;
    return i < args.size() ? args[i] : empty;
}

int64_t Number(const Args& args, size_t i, int64_t def) {
    const std::string& text = Arg(args, i);
    int64_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text has to be a number that fits: "12" gives 12, while "12x", an empty text or a
    // value too large for 64 bits gives def.
    return ec == std::errc() && end == text.data() + text.size() ? v : def;
}

int Id(const Args& args, size_t i) {
    // A missing or unreadable id becomes -1, which Answer takes to mean that nobody waits for a
    // reply.
    return static_cast<int>(Number(args, i, -1));
}

std::string Status(bool status) {
    return JObject{{"Status", status}}.ToString();
}

}  // namespace

// The notification store's path is taken from the data folder here, so the folder has to be
// settled before a host is built.
DesktopHost::DesktopHost(HostSettings settings, UrlOpener opener)
    : settings_(std::move(settings)),
      opener_(std::move(opener)),
      notifications_(engine::DataFolder::Path() / NotificationStore::kFileName) {
    if (!opener_) opener_ = [](std::string_view url) { return engine::OpenUrl::Open(url); };
}

std::shared_ptr<DesktopHost> DesktopHost::Install(HostSettings settings, UrlOpener opener) {
    auto host = std::make_shared<DesktopHost>(std::move(settings), std::move(opener));
    engine::NativeBridge::Install(host);
    // The hook holds only a weak reference, so it does not keep the host alive. Once the last
    // owner lets go, the hook finds nothing to lock and does nothing.
    std::weak_ptr<DesktopHost> weak = host;
    engine::Engine::AddFrameHook(engine::FramePhase::PlatformEvents, [weak] {
        if (auto live = weak.lock()) live->Tick(engine::Time::UnscaledDeltaTime());
    });
    return host;
}

std::shared_ptr<DesktopHost> InstallNativeHost(bool windowed) {
    HostSettings settings =
        HostSettings::Load(engine::DataFolder::Path() / HostSettings::kFileName);
    // Overrides whatever the file says: in a window an interstitial stays up after its countdown
    // until the player closes it.
    if (windowed) settings.interWaitsForSkip = true;
    kitbase::vango::VangoSettings platform;
    platform.apiBase = settings.platformApiBase;
    platform.feedbackHost = settings.platformFeedbackHost;
    gameclient::TarnAds::SetBaseUrl(settings.houseAdApiBase);
    gameclient::TNPassLogin::SetSettings({settings.accountApiBase, settings.userCenterUrl,
                                          settings.resetPasswordUrl, settings.accountCaFile});
    engine::SecretStore::Install(SecretServiceStore::Connect());
    kitbase::vango::VangoCenter::SetSettings(std::move(platform));
    kitbase::update::UpdateSettings update;
    update.hotUpdate = settings.hotUpdate;
    kitbase::update::UpdateManager::SetSettings(std::move(update));
    // The settings are moved away here, so everything that reads them has to come before this
    // line.
    auto host = DesktopHost::Install(std::move(settings));
    if (windowed) {
        QuitCover::Register();
        // Without this handler, as in a run without a window, a quit request goes straight to the
        // engine.
        host->onQuit = [] { QuitCover::Show(); };
    }
    return host;
}

std::string DesktopHost::GetFunc(int funcId) {
    const auto& names = FunctionNames();
    auto it = names.find(funcId);
    return it == names.end() ? std::string() : it->second;
}

void DesktopHost::SetCallback(const std::string& function,
                              std::shared_ptr<engine::NativeProxy> proxy) {
    (void)function;
    // One proxy serves all functions: the name is ignored, and a later call replaces the proxy set
    // before.
    proxy_ = std::move(proxy);
}

std::string DesktopHost::FailureContent(std::string_view function) {
    return JObject{{"Status", false},
                   {"Code", -1},
                   {"Msg", std::string(function) + " is not available on the desktop"}}
        .ToString();
}

// --- answers ---

void DesktopHost::Answer(int id, std::string content, double delay) {
    // A negative id means the caller gave no callback, so nothing is queued. Otherwise the answer
    // waits for a Tick even when its delay is 0, so the proxy is never called from inside Call.
    if (id < 0) return;
    pending_.push_back({now_ + delay, id, std::move(content)});
}

void DesktopHost::Fail(std::string_view function, int id) {
    engine::Log::Info("[DesktopHost] " + std::string(function) + " is not available; answered " +
                      "with the failure form");
    Answer(id, FailureContent(function));
}

void DesktopHost::Unavailable(std::string_view function) {
    engine::Log::Info("[DesktopHost] " + std::string(function) + " is not available");
}

void DesktopHost::Tick(double seconds) {
    // A zero or negative step leaves the clock where it is, so time here never runs backwards and
    // a due answer cannot become undue.
    now_ += seconds > 0 ? seconds : 0;
    if (now_ >= nextNotificationCheck_) {
        // Checks are at least one second of ticked time apart. The first Tick checks at once,
        // because the field starts at 0.
        nextNotificationCheck_ = now_ + 1.0;
        ShowDueNotifications();
    }
    // A finished video always closes itself and reports videoCompletes. An interstitial closes
    // itself only when it does not wait for the player; otherwise it stays until CloseAdEarly.
    // This runs before the queue is read, so the finish answer goes out in this same Tick.
    if (ad_ && now_ >= ad_->endsAt) {
        if (ad_->rewarded) {
            FinishAd(settings_.videoCompletes);
        } else if (!settings_.interWaitsForSkip) {
            FinishAd(true);
        }
    }
    // Due answers are moved out before any is delivered, because a callback may call the host
    // again and add to pending_, which would invalidate the iterator. What is added during
    // delivery waits for the next Tick. Answers due together keep the order in which they were
    // queued.
    std::vector<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->at <= now_) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    auto proxy = proxy_;  // an answer may install another proxy
    for (auto& p : due) {
        if (proxy) {
            proxy->onCallback(p.id, p.content);
        } else {
            engine::Log::Warning("[DesktopHost] answer " + std::to_string(p.id) +
                                 " has no callback proxy; dropped");
        }
    }
}

// --- ads ---

double DesktopHost::AdSecondsLeft() const {
    return ad_ ? std::max(0.0, ad_->endsAt - now_) : 0.0;
}

double DesktopHost::AdProgress() const {
    if (!ad_) return 0.0;
    const double length = ad_->endsAt - ad_->startedAt;
    // For an ad running from 100 to 130, a clock at 115 gives 0.5. A length of zero counts as
    // fully run, which avoids dividing by zero.
    return length <= 0 ? 1.0 : std::clamp((now_ - ad_->startedAt) / length, 0.0, 1.0);
}

bool DesktopHost::CanCloseAd() const {
    return ad_ && (ad_->rewarded || now_ >= ad_->endsAt);
}

void DesktopHost::ShowAd(std::string_view function, bool rewarded, int startId, int finishId) {
    if (ad_) {
        // A second ad does not disturb the first. Its finish callback gets the failure form, and
        // its start callback is not called because it never started.
        engine::Log::Warning("[DesktopHost] " + std::string(function) + " while an ad plays");
        Answer(finishId, FailureContent(function));
        return;
    }
    // With adSeconds at 15 and the clock at 50, the ad ends at 65. The start answer leaves on the
    // next Tick; finishId is kept for FinishAd.
    ad_ = PlayingAd{rewarded, finishId, now_, now_ + settings_.adSeconds};
    Answer(startId, "{}");
}

void DesktopHost::FinishAd(bool complete) {
    if (!ad_) return;
    // The id is copied out first, since reset destroys the ad that holds it. Clearing the ad also
    // means it can be answered only once.
    const int id = ad_->finishId;
    ad_.reset();
    Answer(id, Status(complete));
}

bool DesktopHost::CloseAdEarly() {
    if (!CanCloseAd()) return false;
    // A skipped interstitial counts as complete, since CanCloseAd allowed it only after the
    // countdown. A video closed at 10 of 30 seconds reports false. The end test matters for a
    // video of zero length closed before the next Tick, where videoCompletes decides. The argument
    // is worked out before FinishAd clears ad_.
    FinishAd(!ad_->rewarded || (now_ >= ad_->endsAt && settings_.videoCompletes));
    return true;
}

void DesktopHost::ShowBanner(int startId, int finishId, bool isTop) {
    // The old banner's finish answer is queued before the new one's start answer, so the game
    // hears of them in that order.
    HideBanner();  // one banner at a time: the new one takes the strip
    banner_ = Banner{isTop, finishId};
    Answer(startId, "{}");
}

void DesktopHost::HideBanner() {
    if (!banner_) return;
    const int id = banner_->finishId;
    banner_.reset();
    Answer(id, Status(true));
}

// --- the rest ---

void DesktopHost::OpenAddress(std::string_view function, const std::string& url) {
    // Checked before the opener is called, so a custom opener gets only allowed addresses as well.
    // Neither a refusal nor a failed start is reported to the game, only logged.
    if (!engine::OpenUrl::IsAllowed(url)) {
        engine::Log::Warning("[DesktopHost] " + std::string(function) +
                             ": only http(s) addresses are opened");
        return;
    }
    if (!opener_(url)) {
        engine::Log::Warning("[DesktopHost] " + std::string(function) +
                             ": the browser could "
                             "not be started");
    }
}

void DesktopHost::ReportEvent(const Args& args) {
    // The third argument is parsed, so the parameters are written as a nested object and not as
    // quoted text. The time comes from the engine's clock, so a shifted clock shows up in the log.
    const JObject line{{"time", static_cast<long long>(engine::Clock::Current().NowUnixSeconds())},
                       {"platform", Arg(args, 0)},
                       {"id", Arg(args, 1)},
                       {"params", JObject::OptParse(Arg(args, 2))}};
    const auto file = engine::DataFolder::Path() / kAnalyticsFile;
    std::ofstream out(file, std::ios::app | std::ios::binary);
    out << line.ToString() << '\n';
    // Also catches a file that could not be opened, because a failed open leaves the stream in a
    // failed state and the write does nothing.
    if (!out) engine::Log::Error("[DesktopHost] could not append to " + file.string());
}

void DesktopHost::StoreAnswer(std::string_view function, const std::string& info, int id) {
    const JObject order = JObject::OptParse(info);
    const std::string storeId = order["storeID"].OptString();
    const std::string productId = order["id"].OptString();
    using Outcome = StoreSettings::Outcome;
    // The store setting is used without a check here and below; Call comes here only when it is
    // set.
    const Outcome outcome = settings_.store->For(storeId, productId);
    JObject answer;
    // A subscription check succeeds even when the outcome is Cancelled, with IsAvailable false.
    // Only Failed goes on to the last branch, because there the question itself could not be
    // answered.
    if (function == "checkSubscription" && outcome != Outcome::Failed) {
        answer = JObject{{"Status", true}, {"IsAvailable", outcome == Outcome::Paid}};
    } else if (outcome == Outcome::Paid) {
        answer = JObject{{"Status", true},
                         {"id", static_cast<long long>(order["id"].OptLong(0))},
                         {"storeID", storeId}};
        if (function == "order") {
            const std::string orderId = order["orderId"].OptString();
            // The game's own order id is returned if it sent one. Otherwise ids are made up as
            // "desktop-1", "desktop-2" and so on, counted per host, so they start again with a new
            // one.
            answer["orderId"] =
                orderId.empty() ? "desktop-" + std::to_string(++orderCount_) : orderId;
        }
    } else if (outcome == Outcome::Cancelled) {
        answer = JObject{{"Status", false}, {"Code", 1}, {"Msg", "cancelled by the player"}};
    } else {
        answer = JObject{{"Status", false}, {"Code", -1}, {"Msg", "the store declined"}};
    }
    engine::Log::Info("[DesktopHost] " + std::string(function) + " of " +
                      (storeId.empty() ? productId : storeId) + ": " +
                      (answer["Status"].OptBool(false) ? "answered" : "refused"));
    Answer(id, answer.ToString(), settings_.store->delay);
}

void DesktopHost::ShowDueNotifications() {
    // Due times are compared with the engine's clock, not with now_, so notifications follow real
    // dates and also a clock that was set to start elsewhere.
    for (const auto& n : notifications_.TakeDue(engine::Clock::Current().NowUnixMs())) {
        if (!notifier_.Show(n.title, n.message))
            engine::Log::Info("[DesktopHost] notification: " + n.title + " - " + n.message);
    }
}

std::string DesktopHost::DeviceInfo() const {
    JObject info{{"os", "linux"}, {"model", "desktop"}, {"version", settings_.version}};
    info.Merge(settings_.deviceInfo);
    return info.ToString();
}

// Queries return their text directly, and everything else returns an empty string, with any result
// following through Answer. The branches are tried in order, and the position of the callback id
// among the arguments differs between functions.
std::string DesktopHost::Call(const std::string& f, const Args& args) {
    // identity
    if (f == "getChannelName") return settings_.channelName;
    if (f == "getPkgType") return settings_.pkgType;
    if (f == "getDeviceID")
        return settings_.deviceId ? *settings_.deviceId : engine::DeviceId::Get();
    if (f == "getDeviceInfo") return DeviceInfo();
    if (f == "reportEvent") {
        ReportEvent(args);
        return {};
    }
    if (f == "init") {
        // With no login data set, the answer still has the LoginData key, holding JSON null.
        const JToken login = settings_.loginData ? JToken(*settings_.loginData) : JToken(nullptr);
        Answer(Id(args, 0), JObject{{"Config", settings_.config}, {"LoginData", login}}.ToString());
        return {};
    }
    // ads
    if (f == "initAds") return {};
    if (f == "updateAdsConfig") {
        // Only recorded, for RemoveAds to report; the ad and banner branches below do not look at
        // it.
        removeAds_ = JObject::OptParse(Arg(args, 0))["IsRemoveAds"].OptBool(false);
        return {};
    }
    if (f == "isVideoAdsReady") return settings_.videoReady ? "true" : "false";
    if (f == "showVideoAds" || f == "showInterAds") {
        ShowAd(f, f == "showVideoAds", Id(args, 1), Id(args, 2));
        return {};
    }
    if (f == "showBannerAds") {
        // Only the exact text "true" puts the banner at the top; anything else, or no argument,
        // puts it at the bottom.
        ShowBanner(Id(args, 1), Id(args, 2), Arg(args, 3) == "true");
        return {};
    }
    if (f == "hideBannerAds") {
        HideBanner();
        return {};
    }
    // Such ads are never shown here, so there is nothing to hide and no log line is needed.
    if (f == "hideNativeAds" || f == "hideFloatAds" || f == "hideBoxAds") return {};
    if (f == "showNativeAds" || f == "showFloatAds" || f == "showBoxAds") {
        Unavailable(f);
        return {};
    }
    // app
    if (f == "quit") {
        if (onQuit) {
            onQuit();
        } else {
            engine::Engine::RequestQuit();
        }
        return {};
    }
    if (f == "openWebView") {
        OpenAddress(f, Arg(args, 0));
        return {};
    }
    if (f == "share") {
        // The address to share is the third argument, where openWebView has it first.
        OpenAddress(f, Arg(args, 2));
        return {};
    }
    if (f == "review" || f == "moreGame") {
        const std::string& url = f == "review" ? settings_.reviewUrl : settings_.moreGameUrl;
        if (url.empty()) {
            Unavailable(f);
        } else {
            OpenAddress(f, url);
        }
        return {};
    }
    // notifications
    if (f == "localNotification") {
        // A third argument that is missing or not a whole number becomes 0, and the flag is set
        // only by the exact text "true".
        notifications_.Add(
            {Arg(args, 0), Arg(args, 1), Number(args, 2, 0), Arg(args, 3) == "true"});
        return {};
    }
    if (f == "cleanNotification") {
        notifications_.Clear();
        return {};
    }
    // Has to stay above the failure branch, which lists the same three names and would otherwise
    // answer them first. Without the store setting they fall through to it.
    if (settings_.store && (f == "order" || f == "restore" || f == "checkSubscription")) {
        StoreAnswer(f, Arg(args, 0), Id(args, 1));
        return {};
    }
    // callbacks the desktop cannot serve
    if (f == "login" || f == "order" || f == "restore" || f == "checkSubscription" ||
        f == "connectSNS" || f == "checkCloudArchive" || f == "uploadCloudArchive" ||
        f == "downloadCloudArchive" || f == "removeCloudArchive") {
        Fail(f, Id(args, 1));
        return {};
    }
    if (f == "checkGoogleOrder" || f == "cameraScan" || f == "savePhoto" ||
        f == "fetchAppLinkData") {
        // These take their callback id as the first argument, while the group above has it second;
        // moving a name between the two would answer the wrong id or none.
        Fail(f, Id(args, 0));
        return {};
    }
    if (f == "vibrator" || f == "showOppoStore") return {};
    // Reached by names no branch knows, including the empty one GetFunc gives for an unknown id.
    // They are logged, and no callback is answered.
    Unavailable(f);
    return {};
}

}  // namespace desktop
