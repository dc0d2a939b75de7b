// The native bridge: callback ids, one-shot delivery a frame later, answers from other threads,
// pushed events, function lookup, device id and the event map sent to the host.

#include <thread>

#include "client/Defines.h"
#include "client/LoginModule.h"
#include "client/NativeBackPress.h"
#include "engine/core/MainThread.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/storage/Prefs.h"
#include "framework/security/PlayerPrefsAES.h"
#include "tests/client/ClientFixture.h"

namespace gameclient::testing {
namespace {

using kitbase::json::JArray;
using kitbase::json::JObject;
using kitbase::security::PlayerPrefsAES;

using NativeBridgeTest = ClientFixture;

TEST_F(NativeBridgeTest, CallbackIdsCountUpForTheWholeProcess) {
    NativeDelegate first;
    // Taken relative to the current counter, because tests that ran earlier in the same process
    // have already used up ids. A fixed expected number would make the result depend on test
    // order.
    const int next = NativeDelegate::LastCallbackId() + 1;
    EXPECT_EQ(first.WrapCallback(nullptr), -1);  // nothing stored, no id used
    EXPECT_TRUE(first.cbList.empty());
    EXPECT_EQ(first.WrapCallback([](const NativeAnswer&) {}), next);
    EXPECT_EQ(first.WrapCallback([](const NativeAnswer&) {}), next + 1);
    NativeDelegate second;  // a new delegate (a new client) does not start again at 1
    EXPECT_EQ(second.WrapCallback([](const NativeAnswer&) {}), next + 2);
}

TEST_F(NativeBridgeTest, AnAnswerFiresOnceOneFrameLater) {
    Client* client = StartClient();
    std::vector<std::string> seen;
    client->Native->ShowInterAds(
        "win", nullptr, [&](const NativeAnswer& a) { seen.push_back(a ? a->ToString() : "none"); });
    const auto call = host_->CallsOf("showInterAds").at(0);
    EXPECT_EQ(call.args.at(0), "win");
    EXPECT_EQ(call.args.at(1), "-1");  // a missing start callback
    // Ids cross the bridge as text. This call carries the placement, the start callback and then
    // the closing callback, so the id to answer sits at index 2.
    const int id = std::stoi(call.args.at(2));

    // Even an answer given at once on the main thread is held until the next frame, so seen is
    // still empty right after the call.
    host_->Respond(id, R"({"Status":true})", Mode::AtOnce);
    EXPECT_TRUE(seen.empty());
    // The id is spent by the first answer, not by the delivery. This second one comes before the
    // frame has run and still must not replace the first, which is why seen holds true and not
    // false after the step.
    host_->Respond(id, R"({"Status":false})", Mode::AtOnce);  // already used: ignored
    Step();
    EXPECT_EQ(seen, (std::vector<std::string>{R"({"Status":true})"}));
    host_->Respond(id, "{}", Mode::AtOnce);
    host_->Respond(987654, "{}", Mode::AtOnce);  // never handed out
    // Delivery takes one frame; stepping two leaves room for a wrongly accepted answer to show up
    // before the count is checked.
    Steps(2);
    EXPECT_EQ(seen.size(), 1u);

    // Text that is no JSON object reaches the callback as none.
    client->Native->ShowInterAds("lose", nullptr, [&](const NativeAnswer& a) {
        seen.push_back(a ? a->ToString() : "none");
    });
    // Index 1 is the second showInterAds call, as the host keeps the first one on record. The text
    // is valid JSON but an array, so the callback still fires, with an empty answer.
    host_->Respond(std::stoi(host_->CallsOf("showInterAds").at(1).args.at(2)), "[1]", Mode::AtOnce);
    Step();
    EXPECT_EQ(seen.back(), "none");
}

TEST_F(NativeBridgeTest, AnswersFromAnotherThreadRunOnTheMainThread) {
    Client* client = StartClient();
    const auto mainThread = std::this_thread::get_id();
    // A default thread id stands for no thread, so the comparison at the end fails if the callback
    // never ran.
    std::thread::id ranOn;
    int callbacks = 0;
    int events = 0;
    client->Native->CameraScan([&](const NativeAnswer&) {
        ++callbacks;
        ranOn = std::this_thread::get_id();
    });
    client->Native->RegisterEvent("IAP.Result", [&](const NativeAnswer&) {
        ++events;
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
    });
    const int id = std::stoi(host_->CallsOf("cameraScan").at(0).args.at(0));
    host_->Respond(id, "{}", Mode::OtherThread);
    host_->Push("IAP.Result", "{}", Mode::OtherThread);
    // Joining makes sure both answers have been sent before the zero checks. Without it the checks
    // could pass merely because the other threads had not started yet.
    host_->JoinThreads();
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(events, 0);
    Step();  // queued answers are handed over; the event runs at once, the callback waits a frame
    EXPECT_EQ(events, 1);
    EXPECT_EQ(callbacks, 0);
    // The callback needs two frames from another thread: one to take the answer off the queue and
    // one for the usual delay of a callback.
    Step();
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(ranOn, mainThread);
}

TEST_F(NativeBridgeTest, LateAnswersNeverReachANewerClient) {
    engine::SceneManager::RegisterScene("Menu", [] {});
    Client* old = StartClient();
    int oldCalls = 0;
    old->Native->CameraScan([&](const NativeAnswer&) { ++oldCalls; });
    const int oldId = std::stoi(host_->CallsOf("cameraScan").at(0).args.at(0));

    Client::RestartGame();
    host_->Respond(oldId, "{}", Mode::AtOnce);  // no client at all now
    EXPECT_TRUE(Logged("arrived without a client; dropped"));

    Client* fresh = StartClient();
    int newCalls = 0;
    fresh->Native->CameraScan([&](const NativeAnswer&) { ++newCalls; });
    // The host's record spans both clients, so the new client's scan is at index 1.
    const int newId = std::stoi(host_->CallsOf("cameraScan").at(1).args.at(0));
    // This is what keeps late answers apart: ids go on counting across clients, so an id of the
    // old client can never equal one handed out by the new one.
    EXPECT_GT(newId, oldId);
    host_->Respond(oldId, "{}", Mode::AtOnce);  // the old id means nothing to the new client
    Steps(2);
    EXPECT_EQ(oldCalls, 0);
    EXPECT_EQ(newCalls, 0);
}

TEST_F(NativeBridgeTest, EventHandlersAllRunInOrderAndSurviveAFailingOne) {
    Client* client = StartClient();
    std::vector<std::string> order;
    // The answer may be empty, so it is tested before being dereferenced.
    client->Native->RegisterEvent("IAP.Update", [&](const NativeAnswer& a) {
        order.push_back("first:" + (a ? (*a)["n"].ToString() : std::string("none")));
    });
    client->Native->RegisterEvent("IAP.Update", [&](const NativeAnswer&) {
        order.push_back("throws");
        throw std::runtime_error("handler failed");
    });
    // RegisterEvent returns a handle, and RemoveEvent needs it together with the event name to
    // drop just this one handler.
    const int third = client->Native->RegisterEvent(
        "IAP.Update", [&](const NativeAnswer&) { order.push_back("third"); });
    host_->Push("IAP.Update", R"({"n":1})", Mode::AtOnce);  // pushed events run at once
    // The exception from the second handler is caught per handler: it is logged, and the third
    // still runs.
    EXPECT_EQ(order, (std::vector<std::string>{"first:1", "throws", "third"}));
    EXPECT_TRUE(Logged("handler failed"));

    order.clear();
    client->Native->RemoveEvent("IAP.Update", third);
    // Text that does not parse does not suppress the event. The remaining handlers run with an
    // empty answer, and the one that threw earlier is still registered.
    client->Native->OnEvent("IAP.Update", "oops");
    EXPECT_EQ(order, (std::vector<std::string>{"first:none", "throws"}));
    host_->Push("Unknown.Event", "{}", Mode::AtOnce);  // nobody listens: nothing happens
}

TEST_F(NativeBridgeTest, FunctionLookupFailsLoudly) {
    Client* client = StartClient();
    // Pins the size of the table, so adding or removing a native function means changing this
    // number too.
    EXPECT_EQ(NativeModule::funcIdMap.size(), 52u);
    EXPECT_EQ(NativeModule::getFunc("showVideoAds"), "showVideoAds");
    try {
        NativeModule::getFunc("teleport");
        // FAIL ends the test here when nothing was thrown; it is not an exception, so the catch
        // below cannot swallow it.
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "NativeFunc teleport not found in dict");
    }
    // Here the name is in the table but the host lacks the function, which gives a different
    // message from the unknown name above.
    host_->HideFunction(18);
    try {
        client->Native->Review();
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "NativeFunc review not found");
    }
}

TEST_F(NativeBridgeTest, InitAnswerFeedsConfigAndLoginData) {
    struct Case {
        const char* answer;
        const char* typeName;
        const char* loginData;  // nullptr: none
    } cases[] = {
        {R"({"Config":{"TypeName":"cn"},"LoginData":{"uid":"7"}})", "cn", R"({"uid":"7"})"},
        {R"({"LoginData":"text"})", "test", nullptr},
        {"not json", "test", nullptr},
    };
    for (const auto& c : cases) {
        // The answer has to be in place before Init runs. An answer without Config leaves the type
        // name at "test", and a LoginData that is text instead of an object counts as none.
        host_->AutoAnswer("init", 0, {Mode::AtOnce, c.answer});
        Client* client = Client::Create();
        client->Init(nullptr);
        Steps(2);
        // Fatal on purpose, since the lines below read modules of a client that must be fully
        // started.
        ASSERT_TRUE(Client::IsInited()) << c.answer;
        EXPECT_EQ(client->Config->TypeName, c.typeName) << c.answer;
        if (c.loginData) {
            ASSERT_TRUE(client->Login->LoginData.has_value()) << c.answer;
            EXPECT_EQ(client->Login->LoginData->ToString(), c.loginData);
        } else {
            EXPECT_FALSE(client->Login->LoginData.has_value()) << c.answer;
        }
        // The next case creates its own client, so this one is taken down and given a frame to
        // finish.
        client->Destroy();
        Step();
    }
}

TEST_F(NativeBridgeTest, VivoChannelLogsInWithNothing) {
    // Set before StartClient because the login call goes out during start-up. It carries an empty
    // object and no callback.
    host_->SetResult("getChannelName", "VIVO");
    StartClient();
    const auto logins = host_->CallsOf("login");
    ASSERT_EQ(logins.size(), 1u);
    EXPECT_EQ(logins[0].args, (std::vector<std::string>{"{}", "-1"}));
}

TEST_F(NativeBridgeTest, DeviceIdComesFromCacheStoreNativeOrEngine) {
    struct Case {
        const char* name;
        const char* stored;  // nullptr: nothing stored
        bool corrupt;        // a stored value that cannot be deciphered
        const char* native;
        const char* expected;
    } cases[] = {
        {"stored wins", "stored-id", false, "native-id", "stored-id"},
        {"native without spaces", nullptr, false, " nat ive-id ", "native-id"},
        {"all zero", nullptr, false, "00000000-0000-0000-0000-000000000000", "engine-device-id"},
        {"empty", nullptr, false, "   ", "engine-device-id"},
        {"undecipherable store", nullptr, true, "native-id", "native-id"},
    };
    Client* client = StartClient();
    for (const auto& c : cases) {
        // The cached id takes precedence over everything else, so without this reset each case
        // would get the id of the one before. The store is wiped for the same reason.
        NativeModule::_deviceID.reset();
        engine::Prefs::DeleteAll();
        if (c.stored) PlayerPrefsAES::SetString(Defines::SettingUDID, c.stored);
        if (c.corrupt) {
            // Writes straight to the preferences under the key the encrypted store uses, so the
            // value is found but cannot be deciphered. The lookup then goes on to the native id.
            engine::Prefs::SetString(PlayerPrefsAES::StoreKey(Defines::SettingUDID),
                                     "#not-cipher#");
        }
        host_->SetResult("getDeviceID", c.native);
        // Spaces are removed everywhere, not just at the ends: " nat ive-id " becomes "native-id",
        // and three spaces become empty, which falls through to the engine's id.
        EXPECT_EQ(client->Native->GetDeviceID(), c.expected) << c.name;
        // Whatever source supplied the id, it ends up encrypted in the store, so the next run
        // finds it there.
        EXPECT_EQ(PlayerPrefsAES::GetString(Defines::SettingUDID), c.expected) << c.name;
        // Cached from now on, whatever the store or the native side say.
        host_->SetResult("getDeviceID", "changed");
        PlayerPrefsAES::SetString(Defines::SettingUDID, "changed");
        EXPECT_EQ(client->Native->GetDeviceID(), c.expected) << c.name;
    }
}

TEST_F(NativeBridgeTest, ReportEventSendsATypedMap) {
    Client* client = StartClient();
    client->Native->ReportEvent("", "NoParams", std::nullopt);
    client->Native->ReportEvent("gp", "Typed",
                                JObject{{"s", "text"},
                                        {"i", 3},
                                        {"b", true},
                                        {"l", 5LL},
                                        {"f", 0.1f},
                                        {"a", JArray{1, "x"}},
                                        {"o", JObject{{"k", 1}}},
                                        {"n", nullptr}});
    const auto calls = host_->CallsOf("reportEvent");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].args, (std::vector<std::string>{"", "NoParams", "{}"}));
    EXPECT_EQ(calls[1].args.at(0), "gp");
    EXPECT_EQ(calls[1].args.at(1), "Typed");
    // The map travels as JSON text in the third argument. It is parsed back to check types, and
    // the raw text is compared as well because parsing would hide how numbers were written.
    const JObject map = JObject::OptParse(calls[1].args.at(2));
    EXPECT_EQ(map["s"].AsString(), "text");
    EXPECT_EQ(map["i"].AsInt(), 3);
    EXPECT_TRUE(map["b"].AsBool());
    // Doubles keep a decimal point on the wire; floats arrive as their shortest text.
    EXPECT_EQ(calls[1].args.at(2),
              R"({"s":"text","i":3,"b":true,"l":5.0,"f":0.1,"a":[1,"x"],"o":"{\"k\":1}","n":""})");
    // Arrays stay arrays, whereas a nested object becomes a string with escaped quotes and null
    // becomes an empty string.
    EXPECT_EQ(map["a"].ToString(), R"([1,"x"])");
    EXPECT_EQ(map["o"].AsString(), R"({"k":1})");  // no number can be made of it: sent as text
    EXPECT_EQ(map["n"].AsString(), "");
}

TEST_F(NativeBridgeTest, ArgumentsFollowTheProtocol) {
    Client* client = StartClient();
    // Drops the calls made during start-up, so that the indices below match the order of the calls
    // made here.
    host_->ClearCalls();
    NativeModule& n = *client->Native;
    n.Login(JObject{{"a", 1}}, nullptr);
    n.ShowBannerAds("home", nullptr, nullptr, true);
    n.LocalNotification("t", "m", 1700000000123LL, false);
    n.Vibrator(50, 128);
    // The bytes go out as Base64: 1, 2, 3 become "AQID". The missing callback is again "-1".
    n.SavePhoto(nullptr, "shot.png", {1, 2, 3});
    n.UpdateAdsConfig(JObject{{"IsRemoveAds", false}});
    host_->SetResult("isVideoAdsReady", "true");
    EXPECT_TRUE(n.IsVideoAdsReady("x"));
    int opened = 0;
    n.ShowOppoStore([&] { ++opened; });
    // No frame is stepped before this check, so the callback has to run inside the call. The same
    // holds for RequestTracking below.
    EXPECT_EQ(opened, 1);
    int tracked = 0;
    n.RequestTracking([&](const NativeAnswer& a) { tracked = (*a)["Status"].AsInt(); });
    EXPECT_EQ(tracked, 1);

    using V = std::vector<std::string>;
    const auto calls = host_->Calls();
    ASSERT_EQ(calls.size(), 8u);  // RequestTracking makes no native call
    EXPECT_EQ(calls[0].args, (V{R"({"a":1})", "-1"}));
    EXPECT_EQ(calls[1].args, (V{"home", "-1", "-1", "true"}));
    EXPECT_EQ(calls[2].args, (V{"t", "m", "1700000000123", "false"}));
    EXPECT_EQ(calls[3].args, (V{"50", "128"}));
    EXPECT_EQ(calls[4].args, (V{"-1", "shot.png", "AQID"}));
    EXPECT_EQ(calls[5].args, (V{R"({"IsRemoveAds":false})"}));
    EXPECT_EQ(calls[6].function, "isVideoAdsReady");
    EXPECT_EQ(calls[7].function, "showOppoStore");
}

TEST_F(NativeBridgeTest, ReleasingTheBackKeyAsksToQuit) {
    StartClient();
    engine::Node::Create("Scene")->AddComponent<NativeBackPress>();
    bool release = false;
    engine::Engine::AddFrameHook(engine::FramePhase::PlatformEvents,
                                 [] { engine::Input::BeginFrame(); });
    // Added after the hook that begins the input frame, so the release is injected into the frame
    // about to be processed. Clearing the flag injects it once, which is why three frames give a
    // single quit.
    engine::Engine::AddFrameHook(engine::FramePhase::PlatformEvents, [&] {
        if (release) engine::Input::InjectKey(engine::KeyCode::Escape, false);
        release = false;
    });
    engine::Input::InjectKey(engine::KeyCode::Escape, true);
    Steps(2);
    EXPECT_TRUE(host_->CallsOf("quit").empty());  // held, not released
    release = true;
    Steps(3);
    EXPECT_EQ(host_->CallsOf("quit").size(), 1u);
    // Input state is static and would otherwise carry over into later tests.
    engine::Input::Reset();
}

}  // namespace
}  // namespace gameclient::testing
