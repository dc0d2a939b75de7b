// The screens' statistics and ads reach the client layer once the first scene is up.

#include <gtest/gtest.h>

#include <string>

#include "client/ClientConfig.h"
#include "client/EventManager.h"
#include "client/StatEvent.h"
#include "engine/core/Node.h"
#include "game/services/GameEvents.h"
#include "game/services/Services.h"
#include "json/JObject.h"
#include "tests/game/screens/MenuFixture.h"

namespace menu_test {
namespace {

class ClientReachTest : public MenuFixture {};

TEST_F(ClientReachTest, StatisticsOfTheScreensReachTheNativeSide) {
    Boot();
    // Start-up makes calls of its own; clearing them leaves only what follows the event.
    host_->ClearCalls();
    kitbase::json::JObject params;
    params["LV1"] = 7;
    gameclient::StatEvent::Level_Success.Trigger(params);
    Step();
    bool seen = false;
    // The event name is looked for in every argument of every call, so the test does not depend on
    // its position.
    for (const auto& call : host_->CallsOf("reportEvent")) {
        for (const auto& arg : call.args)
            seen = seen || arg.find("Level_Success") != std::string::npos;
    }
    EXPECT_TRUE(seen) << "no reportEvent carried Level_Success";
}

TEST_F(ClientReachTest, RemoteSettingsComeFromTheClientConfiguration) {
    Boot();
    const gameclient::ClientConfig* config = gameclient::Client::Ins()->Config.get();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->InterIntervalAfterGame, 3);
    EXPECT_EQ(config->InterPauseCD, 300);
}

// The reward is tied to the node passed to ShowVideo: a live one is rewarded once although the
// host answers twice, a destroyed one not at all.
TEST_F(ClientReachTest, AWatchedVideoRewardsOnceAndOnlyALiveDialog) {
    Boot();
    struct Case {
        const char* name;
        bool closeDialog;
        int rewards;
    } cases[] = {{"dialog open", false, 1}, {"dialog closed meanwhile", true, 0}};
    for (const auto& c : cases) {
        engine::Node* dialog = engine::Node::Create("ReviveDialog");
        int rewards = 0;
        game::Services::Ad->ShowVideo([&] { ++rewards; }, {}, engine::Ref<engine::Object>(dialog));
        // The list still holds the previous case's call, so the last entry is the one just made.
        const auto shows = host_->CallsOf("showVideoAds");
        ASSERT_FALSE(shows.empty()) << c.name;
        // The third argument carries, as text, the number under which the host's answer is sent
        // back.
        const int finish = std::stoi(shows.back().args.at(2));
        // Destroy is followed by a frame, so the node is gone before the answer arrives.
        if (c.closeDialog) engine::Destroy(dialog);
        Step();
        host_->Respond(finish, R"({"Status":true})", Mode::AtOnce);
        host_->Respond(finish, R"({"Status":true})", Mode::AtOnce);  // a second answer
        Run(0.1f);
        EXPECT_EQ(rewards, c.rewards) << c.name;
        if (!c.closeDialog) engine::Destroy(dialog);
    }
}

TEST_F(ClientReachTest, GameEventsReachTheClientsEventBus) {
    Boot();
    int heard = 0;
    // The listener captures heard by reference, so it has to be removed before the test returns.
    const int handle = gameclient::EventManager::SquareClick.Register(
        [&](const gameclient::ClientEvent&, const gameclient::ClientEvent::Args&) { ++heard; });
    game::GameEvents::Trigger("SquareClick");
    // A name with no matching client event must pass without reaching this listener, which keeps
    // the count at 1.
    game::GameEvents::Trigger("NotAClientEvent");
    EXPECT_EQ(heard, 1);
    gameclient::EventManager::SquareClick.Remove(handle);
}

}  // namespace
}  // namespace menu_test
