// The screens' statistics and ads reach the client layer once the first scene is up.

#include <gtest/gtest.h>

#include <string>

#include "client/EventManager.h"
#include "engine/core/Node.h"
#include "json/JObject.h"
#include "game/services/GameEvents.h"
#include "game/screens/common/PlatformCalls.h"
#include "tests/game/screens/MenuFixture.h"

namespace menu_test {
namespace {

class PlatformLinksTest : public MenuFixture {};

TEST_F(PlatformLinksTest, StatisticsOfTheScreensReachTheNativeSide) {
    Boot();
    host_->ClearCalls();
    kitbase::json::JObject params;
    params["LV1"] = 7;
    game::StatEventTrigger("Level_Success", params);
    Step();
    bool seen = false;
    for (const auto& call : host_->CallsOf("reportEvent")) {
        for (const auto& arg : call.args)
            seen = seen || arg.find("Level_Success") != std::string::npos;
    }
    EXPECT_TRUE(seen) << "no reportEvent carried Level_Success";
}

TEST_F(PlatformLinksTest, RemoteSettingsComeFromTheClientConfiguration) {
    Boot();
    EXPECT_EQ(game::ConfigInt("InterIntervalAfterGame", -1), 3);
    EXPECT_EQ(game::ConfigInt("InterPauseCD", -1), 300);
    EXPECT_EQ(game::ConfigInt("NoSuchSetting", 42), 42);
}

TEST_F(PlatformLinksTest, AWatchedVideoRewardsOnceAndOnlyALiveDialog) {
    Boot();
    struct Case {
        const char* name;
        bool closeDialog;
        int rewards;
    } cases[] = {{"dialog open", false, 1}, {"dialog closed meanwhile", true, 0}};
    for (const auto& c : cases) {
        engine::Node* dialog = engine::Node::Create("ReviveDialog");
        int rewards = 0;
        game::AdServiceShowVideo([&] { ++rewards; }, engine::Ref<engine::Object>(dialog));
        const auto shows = host_->CallsOf("showVideoAds");
        ASSERT_FALSE(shows.empty()) << c.name;
        const int finish = std::stoi(shows.back().args.at(2));
        if (c.closeDialog) engine::Destroy(dialog);
        Step();
        host_->Respond(finish, R"({"Status":true})", Mode::AtOnce);
        host_->Respond(finish, R"({"Status":true})", Mode::AtOnce);  // a second answer
        Run(0.1f);
        EXPECT_EQ(rewards, c.rewards) << c.name;
        if (!c.closeDialog) engine::Destroy(dialog);
    }
}

TEST_F(PlatformLinksTest, GameEventsReachTheClientsEventBus) {
    Boot();
    int heard = 0;
    const int handle = gameclient::EventManager::SquareClick.Register(
        [&](const gameclient::ClientEvent&, const gameclient::ClientEvent::Args&) { ++heard; });
    game::GameEvents::Trigger("SquareClick");
    game::GameEvents::Trigger("NotAClientEvent");
    EXPECT_EQ(heard, 1);
    gameclient::EventManager::SquareClick.Remove(handle);
}

}  // namespace
}  // namespace menu_test
