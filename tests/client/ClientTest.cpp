// The client's start-up order, its two phases, failures of single modules and the restart.

#include <typeinfo>

#include "client/AdsModule.h"
#include "client/AnalytcsModule.h"
#include "client/EventManager.h"
#include "client/EventModule.h"
#include "client/IAPModule.h"
#include "client/LoginModule.h"
#include "client/NotificationModule.h"
#include "client/WordFilterModule.h"
#include "engine/core/SceneManager.h"
#include "tests/client/ClientFixture.h"

namespace gameclient::testing {
namespace {

using kitbase::json::JObject;

// A module that records what happens to it and can be told to fail.
struct ProbeModule : BaseModule {
    std::vector<std::string>* journal = nullptr;
    std::string name;
    bool throwInReady = false;
    bool throwInDestroy = false;
    int destroyed = 0;
    std::function<void()> pendingDone;
    bool finishLater = false;

    void Init(std::function<void()> onDone) override {
        journal->push_back(name + ".Init");
        if (finishLater) {
            pendingDone = std::move(onDone);
        } else {
            onDone();
        }
    }
    void Ready() override {
        journal->push_back(name + ".Ready");
        if (throwInReady) throw std::runtime_error("ready failed");
    }
    void Destroy() override {
        ++destroyed;
        journal->push_back(name + ".Destroy");
        if (throwInDestroy) throw std::runtime_error("destroy failed");
    }
};

class ClientTest : public ClientFixture {
  protected:
    std::vector<std::string> journal;  // outlives the client, which is destroyed in TearDown
};

TEST_F(ClientTest, ModulesAreAddedInTheFixedOrder) {
    Client* client = Client::Create();
    client->AddModules();
    ASSERT_EQ(client->modList.size(), 8u);
    const std::vector<const std::type_info*> expected = {
        &typeid(NativeModule),       &typeid(EventModule),     &typeid(AdsModule),
        &typeid(AnalytcsModule),     &typeid(LoginModule),     &typeid(IAPModule),
        &typeid(NotificationModule), &typeid(WordFilterModule)};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(typeid(*client->modList[i]), *expected[i]) << i;
    }
    EXPECT_EQ(client->modList[0], client->Native);
    EXPECT_EQ(client->modList[7], client->WordFilter);
    EXPECT_EQ(client->node()->Name(), "Client");
    EXPECT_TRUE(engine::SceneManager::IsDontDestroyOnLoad(client->node()));
}

TEST_F(ClientTest, NativeInitAnsweredLaterHoldsBackEveryLaterModule) {
    host_->AutoAnswer("init", 0, {Mode::NextFrame, "{}"});
    Client* client = Client::Create();
    int cbRuns = 0;
    size_t callsWhenReady = 0;
    client->Init([&] {
        ++cbRuns;
        EXPECT_FALSE(Client::IsInited());  // set only after the callback
        callsWhenReady = host_->Calls().size();
    });
    // Only the bridge has started: no later module has asked the native side anything.
    EXPECT_EQ(host_->Functions(),
              (std::vector<std::string>{"setCallback", "init", "getChannelName"}));
    EXPECT_EQ(VangoLink::AppConfig(), nullptr);

    Step();  // the answer arrives
    EXPECT_EQ(cbRuns, 0);
    EXPECT_EQ(VangoLink::AppConfig(), nullptr);
    Step();  // and runs one frame later: the rest of the start-up follows inside it
    EXPECT_EQ(cbRuns, 1);
    EXPECT_TRUE(Client::IsInited());
    ASSERT_NE(VangoLink::AppConfig(), nullptr);
    EXPECT_EQ(VangoLink::CurUid(), "engine-device-id");

    // The ad SDKs are asked for only after the whole chain (callback included) has returned.
    const auto functions = host_->Functions();
    ASSERT_FALSE(functions.empty());
    EXPECT_EQ(functions.back(), "initAds");
    EXPECT_EQ(callsWhenReady, functions.size() - 1);
    EXPECT_EQ(std::count(functions.begin(), functions.end(), "initAds"), 1);
}

TEST_F(ClientTest, SynchronousModulesFinishInsideInit) {
    host_->AutoAnswer("init", 0, {Mode::Never, ""});
    Client* client = Client::Create();
    ProbeModule* first = nullptr;
    client->AddModule(first);  // runs before the eight fixed modules
    first->journal = &journal;
    first->name = "probe";
    first->finishLater = true;

    bool done = false;
    client->Init([&] { done = true; });
    EXPECT_EQ(journal, (std::vector<std::string>{"probe.Init"}));
    EXPECT_TRUE(host_->Calls().empty());  // the bridge waits for the probe

    // The probe finishing later runs the rest within its continuation; the native init is
    // never answered, so the chain stops at the bridge without a time-out.
    first->pendingDone();
    EXPECT_EQ(host_->CallsOf("init").size(), 1u);
    Steps(5);
    EXPECT_FALSE(done);
    EXPECT_FALSE(Client::IsInited());
    EXPECT_EQ(journal, (std::vector<std::string>{"probe.Init"}));  // no Ready

    first->pendingDone();  // a second continuation is refused
    EXPECT_TRUE(Logged("finished its Init twice"));
    EXPECT_EQ(host_->CallsOf("init").size(), 1u);
}

TEST_F(ClientTest, AnInitAnswerGivenInsideTheCallRunsNextFrame) {
    host_->AutoAnswer("init", 0, {Mode::AtOnce, "{}"});
    Client* client = Client::Create();
    ProbeModule* probe = nullptr;
    client->AddModule(probe);
    probe->journal = &journal;
    probe->name = "probe";
    bool done = false;
    client->Init([&] { done = true; });
    // Even an answer given inside the call runs one frame later.
    EXPECT_FALSE(done);
    Steps(1);
    EXPECT_TRUE(done);
    EXPECT_TRUE(Client::IsInited());
    EXPECT_EQ(journal, (std::vector<std::string>{"probe.Init", "probe.Ready"}));
}

TEST_F(ClientTest, AFailingReadyOrDestroyDoesNotStopTheOthers) {
    host_->AutoAnswer("init", 0, {Mode::AtOnce, "{}"});
    Client* client = Client::Create();
    ProbeModule* bad = nullptr;
    ProbeModule* good = nullptr;
    client->AddModule(bad);
    client->AddModule(good);
    bad->journal = good->journal = &journal;
    bad->name = "bad";
    good->name = "good";
    bad->throwInReady = bad->throwInDestroy = true;

    bool done = false;
    client->Init([&] { done = true; });
    Steps(1);
    EXPECT_TRUE(done);
    EXPECT_TRUE(Client::IsInited());
    EXPECT_TRUE(Logged("Ready failed: ready failed"));

    journal.clear();
    client->Destroy();
    Steps(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"bad.Destroy", "good.Destroy"}));
    EXPECT_TRUE(Logged("Destroy failed: destroy failed"));
    EXPECT_EQ(Client::Ins(), nullptr);
    EXPECT_FALSE(Client::IsInited());
}

TEST_F(ClientTest, RestartLeavesNothingOfTheOldClient) {
    int menuLoads = 0;
    engine::SceneManager::RegisterScene("Menu", [&] {
        ++menuLoads;
        engine::Node::Create("MenuRoot");
    });
    engine::SceneManager::LoadScene("Menu");
    engine::Node* kept = engine::Node::Create("Services[auto]");
    engine::SceneManager::DontDestroyOnLoad(kept);
    engine::Ref<engine::Node> keptRef(kept);
    engine::Ref<engine::Node> oldRoot(engine::SceneManager::GetRootNodes().front());

    Client* old = StartClient();
    int oldListenerCalls = 0;
    EventManager::Revive.Register(
        [&](const ClientEvent&, const ClientEvent::Args&) { ++oldListenerCalls; });
    EXPECT_EQ(VangoLink::ConfigListenerCount(), 1u);
    engine::Ref<Client> oldRef(old);

    // From inside a frame, as start-up does after a hot update.
    engine::MainThread::Post([] { Client::RestartGame(); });
    Step();
    EXPECT_FALSE(oldRef);
    EXPECT_EQ(Client::Ins(), nullptr);
    EXPECT_FALSE(oldRoot);
    EXPECT_TRUE(keptRef);
    EXPECT_EQ(menuLoads, 2);
    EXPECT_EQ(VangoLink::ConfigListenerCount(), 0u);  // the old configuration left the platform

    // An answer to the old client's bridge finds no client and is dropped.
    host_->Push("Config.Update", R"({"TypeName":"late"})", Mode::AtOnce);
    EXPECT_TRUE(Logged("arrived without a client; dropped"));
    PlatformConfigArrives(JObject{{"TypeName", "between"}});  // no configuration to reach

    // The new client starts afresh; the old listeners are gone with the old bus.
    Client* fresh = StartClient();
    EXPECT_NE(fresh, nullptr);
    EventManager::Revive.Trigger();
    EXPECT_EQ(oldListenerCalls, 0);
    EXPECT_EQ(fresh->Config->TypeName, "test");
    EXPECT_EQ(VangoLink::ConfigListenerCount(), 1u);
    PlatformConfigArrives(JObject{{"TypeName", "server"}});
    EXPECT_EQ(fresh->Config->TypeName, "server");
}

TEST_F(ClientTest, EveryOldModuleIsDestroyedOnceByRestart) {
    engine::SceneManager::RegisterScene("Menu", [] {});
    host_->AutoAnswer("init", 0, {Mode::AtOnce, "{}"});
    Client* client = Client::Create();
    ProbeModule* probe = nullptr;
    client->AddModule(probe);
    probe->journal = &journal;
    probe->name = "probe";
    client->Init(nullptr);
    Steps(1);
    ASSERT_TRUE(Client::IsInited());

    Client::RestartGame();  // outside a frame: at once
    EXPECT_EQ(Client::Ins(), nullptr);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "probe.Destroy"), 1);
    Steps(2);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "probe.Destroy"), 1);
}

}  // namespace
}  // namespace gameclient::testing
