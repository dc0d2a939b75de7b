// The real start-up with a kept account: the automatic login against a TLS peer, and the
// binding page over the home screen for an account without real-name binding only.

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "client/LoginModule.h"
#include "client/TNPassLogin.h"
#include "engine/net/HttpRequest.h"
#include "engine/storage/SecretStore.h"
#include "framework/security/PlayerPrefsAES.h"
#include "game/screens/account/TNPassUI.h"
#include "tests/client/AccountPeer.h"
#include "tests/game/screens/MenuFixture.h"

namespace menu_test {
namespace {

using gameclient::TNPassLogin;

class TNPassStartUpTest : public MenuFixture {
  protected:
    void SetUp() override {
        MenuFixture::SetUp();
        engine::Engine::AddFrameHook(engine::FramePhase::PlatformEvents,
                                     [] { engine::HttpRequest::PollAll(); });
        peer_.emplace(dir_.Path());
        TNPassLogin::Reset();
        TNPassLogin::SetSettings({peer_->Origin(), "", "", peer_->CaFile()});
        secrets_ = std::make_shared<engine::MemorySecretStore>();
        engine::SecretStore::Install(secrets_);
    }
    void TearDown() override {
        engine::SecretStore::Install(nullptr);
        TNPassLogin::Reset();
        MenuFixture::TearDown();
        peer_.reset();
    }

    std::optional<testing_support::AccountPeer> peer_;
    std::shared_ptr<engine::MemorySecretStore> secrets_;
};

TEST_F(TNPassStartUpTest, AnUnboundAccountIsAskedToBindOverTheHomeScreen) {
    for (bool bound : {false, true}) {
        SCOPED_TRACE(bound ? "bound" : "unbound");
        kitbase::security::PlayerPrefsAES::SetString(TNPassLogin::TNPASS_USERNAME, "player_01");
        secrets_->Store(TNPassLogin::TNPASS_PASSWORD, "pw+1234");
        peer_->Answer(
            "/ucenter/user/login_with_username",
            {200, kitbase::json::JObject{{"code", 0},
                                         {"data", kitbase::json::JObject{{"open_id", "open-1"},
                                                                         {"token", "tok-1"},
                                                                         {"id_card", bound}}}}
                      .ToString()});
        ui::MenuScene::Register();
        engine::SceneManager::LoadScene(ui::MenuScene::kName);
        for (int i = 0; i < 900 && !ui::MainBoard::Ins(); ++i) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_NE(ui::MainBoard::Ins(), nullptr);
        Run(0.5f);
        ASSERT_TRUE(gameclient::Client::Ins()->Login->LoginData);
        ui::TNPassUI* panel = ui::TNPassUI::Opened();
        if (bound) {
            EXPECT_EQ(panel, nullptr);
            continue;
        }
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(panel->goBindCard->ActiveInHierarchy());
        // It lies over the home screen, on the same page.
        auto top = ui::ModMenu::Ins()->TopGroup();
        ASSERT_FALSE(top->items.empty());
        EXPECT_EQ(top->items.back().instance.Get(), panel->node());
        EXPECT_EQ(ui::ModMenu::Ins()->CurrentPage()->groups.front(), ui::MainBoard::Group);
        panel->OnClose();
        Run(0.5f);
        gameclient::Client::RestartGame();
        Run(0.2f);
    }
}

}  // namespace
}  // namespace menu_test
