#pragma once
// What the desktop host answers with: identity, the native init answer and how ads behave.
// Read from "<data folder>/native-host.json" when present (every member optional), so a tester
// can change the channel, the configuration layer or the ad outcome without a rebuild.

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "json/JObject.h"

namespace desktop {

// How the desktop's stand-in store answers purchases (order), restores and subscription checks.
struct StoreSettings {
    enum class Outcome { Paid, Cancelled, Failed };

    double delay = 1.0;                       // "delay": seconds before the store answers
    std::map<std::string, Outcome> products;  // "products": store id or product id -> outcome
    Outcome otherwise = Outcome::Failed;      // "default": products not listed

    // "paid", "cancelled" or "failed"; none for any other text.
    static std::optional<Outcome> ParseOutcome(const std::string& text);
    Outcome For(const std::string& storeId, const std::string& productId) const;
};

struct HostSettings {
    std::string channelName = "desktop";              // "channelName"
    std::string pkgType = "desktop";                  // "pkgType"
    std::string version = "1.0.0";                    // "version", reported in the device info
    std::optional<std::string> deviceId;              // "deviceId"; none: the engine's device id
    kitbase::json::JObject deviceInfo;                // "deviceInfo", merged over the host's own
    kitbase::json::JObject config;                    // "config": the init answer's "Config"
    std::optional<kitbase::json::JObject> loginData;  // "loginData"
    double adSeconds = 3.0;      // "adSeconds": how long an interstitial or video plays
    bool videoCompletes = true;  // "videoCompletes": a video left to run is watched to the end
    bool videoReady = true;      // "videoReady": isVideoAdsReady
    // "interWaitsForSkip": after its countdown an interstitial stays until the player skips it
    // (the window); off, it ends by itself (headless runs and tests).
    bool interWaitsForSkip = false;
    std::string moreGameUrl;  // "moreGameUrl": opened by moreGame
    std::string reviewUrl;    // "reviewUrl": opened by review
    // The game-service platform's addresses, handed to the platform client at start-up; empty
    // keeps it off the network.
    std::string platformApiBase;       // "platformApiBase"
    std::string platformFeedbackHost;  // "platformFeedbackHost"
    std::string houseAdApiBase;        // "houseAdApiBase": the house ads' open API (https)
    // The account service and its pages (https origins; a loopback http one for local peers).
    // Unset, the account calls answer their failure form and their buttons hide.
    std::string accountApiBase;    // "accountApiBase": login, registration, binding
    std::string userCenterUrl;     // "userCenterUrl": the user-centre site
    std::string resetPasswordUrl;  // "resetPasswordUrl": the reset-password site
    std::string accountCaFile;     // "accountCaFile": PEM trust anchors for these, not the system's
    // "hotUpdate": the start-up switches the hot update on (it checks the platform's update
    // address and downloads patches).
    bool hotUpdate = false;
    // "store": {"delay", "products": {id: "paid" | "cancelled" | "failed"}, "default"}; without
    // it purchases, restores and subscription checks answer with the failure form.
    std::optional<StoreSettings> store;

    static constexpr const char* kFileName = "native-host.json";

    // Defaults overlaid with the members of a JSON object; a member of the wrong kind keeps its
    // default and is logged by name.
    static HostSettings FromJson(const kitbase::json::JObject& json);
    // FromJson of the file; the defaults when it is missing, and with a log line when it is
    // not a JSON object.
    static HostSettings Load(const std::filesystem::path& file);
};

}  // namespace desktop
