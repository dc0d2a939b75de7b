// The account settings of native-host.json reach the account client at start-up, an unsafe
// address is dropped, and without a session bus no secret store is installed.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "client/TNPassLogin.h"
#include "desktop/host/DesktopHost.h"
#include "desktop/host/HostSettings.h"
#include "engine/Platform.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/SecretStore.h"
#include "tests/support/TempFolder.h"

namespace desktop {
namespace {

// Starts the platform headless on a temporary data folder, installs the native host and reads what
// reached the account client through its static calls. The client settings, secret store and
// native bridge are shared by the whole process, so the fixture resets them around each test. The
// session bus address is taken out of the environment before the host is installed and put back at
// the end.
class AccountSettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetQuiet(true);
        // Copied into a string before the variable is removed, since the pointer from getenv may
        // not outlive that. The optional stays empty if there was no variable, and TearDown then
        // leaves it unset.
        if (const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS")) savedBus_ = bus;
        ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
        engine::PlatformOptions options;
        options.dataDir = dir_.Path().string();
        options.assetsDir = TILESTACK_SOURCE_DIR "/assets";
        options.headless = true;
        options.logFile = false;
        engine::Platform::Start(options);
        gameclient::TNPassLogin::Reset();
    }
    void TearDown() override {
        gameclient::TNPassLogin::Reset();
        // The store and bridge are uninstalled while the engine and platform are still up, and
        // both of those are stopped afterwards.
        engine::SecretStore::Install(nullptr);
        engine::NativeBridge::Install(nullptr);
        engine::Engine::Shutdown();
        engine::Platform::Stop();
        if (savedBus_) ::setenv("DBUS_SESSION_BUS_ADDRESS", savedBus_->c_str(), 1);
        engine::Log::SetQuiet(false);
    }

    testing_support::TempFolder dir_;
    std::optional<std::string> savedBus_;
};

TEST_F(AccountSettingsTest, TheHostHandsTheAccountAddressesToTheAccountClient) {
    // Must be written before InstallNativeHost, which picks the settings up.
    dir_.Write(HostSettings::kFileName,
               R"({"accountApiBase": "https://accounts.example/", "userCenterUrl":
                   "http://center.example", "resetPasswordUrl": "http://127.0.0.1:8443",
                   "accountCaFile": "/tmp/ca.pem"})");
    // With a store already in place, the null check at the end shows that installing the host
    // removed it, not that the slot was empty all along.
    engine::SecretStore::Install(std::make_shared<engine::MemorySecretStore>());
    auto host = InstallNativeHost(false);
    const auto& s = gameclient::TNPassLogin::Settings();
    // The trailing slash of the configured address is trimmed.
    EXPECT_EQ(s.apiBase, "https://accounts.example");
    EXPECT_EQ(s.userCenterUrl, "") << "plain http off the loopback is dropped";
    // Plain http is kept here because the host is the loopback address; the port stays too.
    EXPECT_EQ(s.resetPasswordUrl, "http://127.0.0.1:8443");
    EXPECT_EQ(s.caFile, "/tmp/ca.pem");
    EXPECT_EQ(engine::SecretStore::Current(), nullptr) << "no session bus, no kept password";
}

TEST_F(AccountSettingsTest, WithoutTheSettingsTheAccountServiceIsOff) {
    // No settings file is written in this test, so the host finds none in the fresh data folder.
    auto host = InstallNativeHost(false);
    EXPECT_FALSE(gameclient::TNPassLogin::HasService());
    EXPECT_FALSE(gameclient::TNPassLogin::HasUserCenter());
    EXPECT_FALSE(gameclient::TNPassLogin::HasFindPassword());
}

}  // namespace
}  // namespace desktop
