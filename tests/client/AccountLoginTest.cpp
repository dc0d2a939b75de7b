// The account client against a real TLS peer on 127.0.0.1: the form fields in their order, the
// reply envelopes, real-name binding, the automatic login at start-up (bound or not), the
// addresses as settings, the password kept only in the secret store, and a log free of secrets.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "client/ClientConfig.h"
#include "client/EventManager.h"
#include "client/LoginModule.h"
#include "client/TNPassLogin.h"
#include "client/TNPassScreens.h"
#include "engine/net/HttpRequest.h"
#include "engine/storage/SecretStore.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/security/PlayerPrefsAES.h"
#include "tests/client/AccountPeer.h"
#include "tests/client/ClientFixture.h"

namespace gameclient::testing {
namespace {

using kitbase::json::JObject;
using kitbase::security::PlayerPrefsAES;
using testing_support::AccountPeer;

// The paths serve twice: as the keys under which the peer's replies are set and as the paths
// expected in the recorded requests.
constexpr const char* kLoginPath = "/ucenter/user/login_with_username";
constexpr const char* kRegisterPath = "/ucenter/user/register_with_username";
constexpr const char* kVisitorPath = "/ucenter/user/login_with_visitor";
constexpr const char* kBindPath = "/ucenter/user/bind_card";

// A reply of a successful login carrying every account value.
std::string Success(bool bound) {
    // The password in this reply differs from the ones the tests type, so a test can tell which of
    // the two was kept.
    return JObject{{"code", 0},
                   {"msg", "ok"},
                   {"data", JObject{{"username", "player_01"},
                                    {"password", "Secr3t+pw"},
                                    {"open_id", "open-42"},
                                    {"token", "tok-98765"},
                                    {"id_card", bound}}}}
        .ToString();
}

// Runs the account client against a local peer, with an in-memory secret store and screens that
// only record what they are asked to show. TNPassLogin and TNPassScreens keep static state, so
// both are reset before and after each test.
class AccountLoginTest : public ClientFixture {
  protected:
    void SetUp() override {
        ClientFixture::SetUp();
        // Lets HTTP requests make progress during the frames that Step runs; the waits in Until
        // count on it.
        engine::Engine::AddFrameHook(engine::FramePhase::PlatformEvents,
                                     [] { engine::HttpRequest::PollAll(); });
        peer_.emplace(dir_.Path());
        TNPassLogin::Reset();
        TNPassScreens::Reset();
        // The peer must exist by now, since its origin serves as all three addresses and its CA
        // file makes its certificate acceptable to the client.
        ASSERT_TRUE(TNPassLogin::SetSettings(
            {peer_->Origin(), peer_->Origin(), peer_->Origin(), peer_->CaFile()}));
        // The fixture keeps its own pointer, so tests can fill and inspect the store behind the
        // client's back.
        secrets_ = std::make_shared<engine::MemorySecretStore>();
        engine::SecretStore::Install(secrets_);
        auto& screens = TNPassScreens::Set();
        screens.tip = [this](const std::string& text) { tips_.push_back(text); };
        // Show adds one and hide takes one away, so zero means balanced calls and a rest counts
        // indicators left up.
        screens.showWait = [this] { ++waits_; };
        screens.hideWait = [this] { --waits_; };
        // Records the requested page and keeps the callback without calling it.
        screens.showPanel = [this](const std::string&, LoginCallback onLogin, int page) {
            pages_.push_back(page);
            panelCallback_ = std::move(onLogin);
        };
        screens.showQRCode = [this](const std::string& url) { qrCodes_.push_back(url); };
        allLines_ = engine::Log::AddSink(
            [this](engine::LogLevel, std::string_view line) { lines_.emplace_back(line); });
    }
    // The log sink and the screen functions hold a pointer to this fixture, so they are removed
    // while it is still whole. The peer goes last and remains reachable while the base class tears
    // down.
    void TearDown() override {
        engine::Log::RemoveSink(allLines_);
        TNPassScreens::Reset();
        TNPassLogin::Reset();
        engine::SecretStore::Install(nullptr);
        ClientFixture::TearDown();
        peer_.reset();
    }

    // Frames (with real pauses for the peer's thread) until done() holds; false after `frames`.
    template <class F>
    bool Until(F done, int frames = 900) {
        // The condition is tested before each frame, so one that already holds costs no frame. The
        // default of 900 frames with 2 ms pauses gives up after 1.8 seconds or more of real time.
        for (int i = 0; i < frames && !done(); ++i) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Asks once more, so a reply that arrives in the last frame still counts.
        return done();
    }

    // The login result of one call, after its reply.
    struct Outcome {
        // Kept apart from the result because an empty result is itself an answer, namely a failed
        // login.
        bool answered = false;
        LoginResult result;
    };
    LoginCallback Into(Outcome& out) {
        // Writes through a reference, so the Outcome must live until the callback has run.
        return [&out](const LoginResult& r) {
            out.answered = true;
            out.result = r;
        };
    }
    Outcome LoginOnce(const std::string& name = "player_01", const std::string& pwd = "pw+1234") {
        Outcome out;
        TNPassLogin::Login(name, pwd, Into(out));
        // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_TRUE(Until([&] { return out.answered; }));
        return out;
    }

    // Optional because the peer is built in SetUp, from the fixture's directory, and ended at a
    // chosen point in TearDown.
    std::optional<AccountPeer> peer_;
    std::shared_ptr<engine::MemorySecretStore> secrets_;
    std::vector<std::string> tips_;
    int waits_ = 0;
    std::vector<int> pages_;
    LoginCallback panelCallback_;
    std::vector<std::string> qrCodes_;
    std::vector<std::string> lines_;
    int allLines_ = 0;
};

TEST_F(AccountLoginTest, EachOperationPostsItsFieldsInOrderOverVerifiedTls) {
    StartClient();
    TNPassLogin::SetAppID("app-7");
    // The device id comes from the running client, so the expected bodies are put together at run
    // time.
    const std::string device = Client::Ins()->Native->GetDeviceID();
    // Bodies are compared as whole strings, which fixes the order of the fields as well as their
    // encoding. A plus sign must arrive as %2B, since a bare one means a space in form data.
    struct Case {
        const char* path;
        std::function<void(bool&)> call;
        std::string body;
    } cases[] = {
        {kLoginPath,
         [](bool& done) {
             TNPassLogin::Login("player_01", "pw+1234", [&done](auto&) { done = true; });
         },
         "username=player_01&pwd=pw%2B1234&appid=app-7&device=" + device + "&version=1000000"},
        {kRegisterPath,
         [](bool& done) {
             // The at sign and the brackets are reserved characters and have to arrive as %40, %5B
             // and %5D.
             TNPassLogin::Register("new_user", "a@b[c]d", [&done](auto&) { done = true; });
         },
         "username=new_user&pwd=a%40b%5Bc%5Dd&appid=app-7&device=" + device + "&version=1000000"},
        {kVisitorPath, [](bool& done) { TNPassLogin::QuickLogin([&done](auto&) { done = true; }); },
         "appid=app-7&device=" + device + "&version=1000000"},
        {kBindPath,
         [](bool& done) {
             // Binding sends the current token, and the replies to the earlier cases carry a
             // different one, so it is set right before the call.
             TNPassLogin::Token = "tok-1";
             // The name is escaped byte by byte in UTF-8: two characters of three bytes each
             // become six escapes.
             TNPassLogin::BindCard("张三", "11010519491231002X", [&done](bool) { done = true; });
         },
         "cardname=%E5%BC%A0%E4%B8%89&cardid=11010519491231002X&token=tok-1"},
    };
    for (const Case& c : cases) {
        peer_->Answer(c.path, {200, Success(true)});
        // The peer's list grows across the cases, so each case counts from here; exactly one more
        // also rules out a repeated request.
        const size_t before = peer_->Requests().size();
        bool done = false;
        c.call(done);
        ASSERT_TRUE(Until([&] { return done; })) << c.path;
        const auto requests = peer_->Requests();
        ASSERT_EQ(requests.size(), before + 1) << c.path;
        EXPECT_EQ(requests.back().path, c.path);
        EXPECT_EQ(requests.back().body, c.body) << c.path;
    }
    // Login and binding take down what they put up, while the other two each leave one: 0 + 1 + 1
    // + 0 = 2.
    EXPECT_EQ(waits_, 2) << "register and visitor login leave the busy indicator to the panel";
}

TEST_F(AccountLoginTest, TheReplyEnvelopeDecidesTheResultAndTheTip) {
    StartClient();
    TNPassLogin::SetAppID("app-7");
    const std::string key = "GAMECLIENT_TNPASSLOGIN_REQUESTCALLBACK";
    const std::string networkKey = key + "_1";
    // A missing code counts as a failure even when data is present, and a 500 status fails
    // although its body says code 0. That last case has a tip of its own, which tells a network
    // failure from a refused login.
    struct Case {
        const char* name;
        AccountPeer::Reply reply;
        bool success;
        std::string tip;  // "" for none
    } cases[] = {
        {"code 0 with data", {200, Success(false)}, true, ""},
        {"code 0 without data", {200, R"({"code":0})"}, true, ""},
        {"code 1 with msg", {200, R"({"code":1,"msg":"密码错误"})"}, false, "密码错误"},
        {"code 1 without msg", {200, R"({"code":1})"}, false, key},
        {"code missing", {200, R"({"msg":"","data":{"token":"t"}})"}, false, key},
        {"not JSON", {200, "<html>busy</html>"}, false, key},
        {"server error", {500, R"({"code":0})"}, false, networkKey},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Restored for every case, because a successful reply with data replaces the stored
        // account. The case without data then shows whether the old values survive.
        PlayerPrefsAES::SetString(TNPassLogin::TNPASS_USERNAME, "kept_name");
        secrets_->Store(TNPassLogin::TNPASS_PASSWORD, "kept-pw");
        // Stale ids make it visible that a reply without data empties them and does not just leave
        // them alone.
        TNPassLogin::OpenID = TNPassLogin::Token = "stale";
        tips_.clear();
        peer_->Answer(kLoginPath, c.reply);
        const Outcome out = LoginOnce();
        EXPECT_EQ(out.result.has_value(), c.success);
        if (c.tip.empty()) {
            EXPECT_TRUE(tips_.empty());
        } else {
            std::string expected = c.tip;
            // The two keys are shown as localized text, whereas a message from the server has to
            // appear word for word.
            if (c.tip == key || c.tip == networkKey)
                expected = kitbase::localization::LocalizedUtil::T(c.tip);
            EXPECT_EQ(tips_, std::vector<std::string>{expected});
        }
        // The checks below read the result, which a failed login does not have.
        if (!c.success) continue;
        const JObject& r = *out.result;
        EXPECT_EQ(r["type"].AsString(), "tarn");
        EXPECT_EQ(r["appid"].AsString(), "app-7");
        if (std::string(c.name) == "code 0 with data") {
            EXPECT_EQ(r["openid"].AsString(), "open-42");
            EXPECT_EQ(r["token"].AsString(), "tok-98765");
            EXPECT_FALSE(TNPassLogin::isBindCard);
            EXPECT_EQ(TNPassLogin::Username(), "player_01");
            // The password from the reply is the one kept, not the one LoginOnce typed.
            EXPECT_EQ(TNPassLogin::Password(), "Secr3t+pw");
        } else {
            // Without data the stored account stays and the ids are empty.
            EXPECT_EQ(r["openid"].AsString(), "");
            EXPECT_EQ(r["token"].AsString(), "");
            EXPECT_EQ(TNPassLogin::Username(), "kept_name");
            EXPECT_EQ(TNPassLogin::Password(), "kept-pw");
        }
    }
}

TEST_F(AccountLoginTest, TransportFailuresAndTimeOutsAnswerNoneWithTheNetworkTip) {
    StartClient();
    const std::string tip =
        kitbase::localization::LocalizedUtil::T("GAMECLIENT_TNPASSLOGIN_REQUESTCALLBACK_1");
    // Refused connection.
    testing_support::RawSocket closed(false);
    std::string refused = closed.Url("");
    // Swaps the first four characters, so the text must begin with "http"; the port stays the
    // closed one.
    refused.replace(0, 4, "https");
    ASSERT_TRUE(TNPassLogin::SetSettings({refused, "", "", peer_->CaFile()}));
    Outcome out = LoginOnce();
    EXPECT_FALSE(out.result);
    // Exactly one tip is expected, so a failure reported twice would show up here.
    EXPECT_EQ(tips_, std::vector<std::string>{tip});
    // A certificate the client does not trust: verification stays on.
    ASSERT_TRUE(TNPassLogin::SetSettings({peer_->Origin(), "", "", ""}));
    peer_->Answer(kLoginPath, {200, Success(true)});
    tips_.clear();
    out = LoginOnce();
    EXPECT_FALSE(out.result);
    EXPECT_EQ(tips_, std::vector<std::string>{tip});
    // Twenty seconds without an answer.
    ASSERT_TRUE(TNPassLogin::SetSettings({peer_->Origin(), "", "", peer_->CaFile()}));
    // The third field makes the peer hold its answer until Release is called at the end of the
    // test.
    peer_->Answer(kLoginPath, {200, Success(true), true});
    tips_.clear();
    Outcome late;
    // Called directly because LoginOnce would wait for an answer that is not coming yet.
    TNPassLogin::Login("player_01", "pw+1234", Into(late));
    // The untrusted peer never saw a request: the handshake failed first.
    ASSERT_TRUE(Until([&] { return peer_->Requests().size() == 1; }));
    // Nineteen seconds must pass without an answer; the one after them completes the twenty and
    // brings the failure.
    Step(19.0f);
    EXPECT_FALSE(late.answered);
    Step(1.0f);
    ASSERT_TRUE(late.answered);
    EXPECT_FALSE(late.result);
    EXPECT_EQ(tips_, std::vector<std::string>{tip});
    peer_->Release();
}

TEST_F(AccountLoginTest, BindingAnswersTrueOnlyForCodeZero) {
    StartClient();
    struct Case {
        const char* name;
        std::optional<AccountPeer::Reply> reply;  // none: the peer is not reachable
        bool bound;
        std::string tip;
    } cases[] = {
        {"code 0", AccountPeer::Reply{200, R"({"code":0})"}, true, ""},
        {"code 1 with msg", AccountPeer::Reply{200, R"({"code":1,"msg":"身份证号已被使用"})"},
         false, "身份证号已被使用"},
        {"code 1 without msg", AccountPeer::Reply{200, R"({"code":1})"}, false, "实名认证失败"},
        {"not JSON", AccountPeer::Reply{200, "oops"}, false, "实名认证失败"},
        {"transport error", std::nullopt, false, "HTTP 502"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A case without a reply becomes a 502 with an empty body, so the request still reaches
        // the peer and the expected tip names that status.
        peer_->Answer(kBindPath, c.reply.value_or(AccountPeer::Reply{502, ""}));
        tips_.clear();
        // Starts as the opposite of the expected value, so the client has to write the flag in
        // both directions for the check to pass.
        TNPassLogin::isBindCard = !c.bound;
        // An unset optional tells "not answered yet" from an answer of false.
        std::optional<bool> answer;
        TNPassLogin::BindCard("张三", "110105194912310021", [&](bool b) { answer = b; });
        // Checked before any frame has run: the busy indicator goes up within the call itself.
        EXPECT_EQ(waits_, 1);
        ASSERT_TRUE(Until([&] { return answer.has_value(); }));
        EXPECT_EQ(waits_, 0);
        EXPECT_EQ(*answer, c.bound);
        EXPECT_EQ(TNPassLogin::isBindCard, c.bound);
        if (c.tip.empty()) {
            EXPECT_TRUE(tips_.empty());
        } else {
            ASSERT_EQ(tips_.size(), 1u);
            // The server's message wins when there is one; the fixed text stands in for an absent
            // message or an unreadable reply.
            EXPECT_EQ(tips_[0], c.tip);
        }
    }
}

// Goes through the four combinations of name and password; an empty stored name counts as no name.
TEST_F(AccountLoginTest, AutoLoginNeedsBothAStoredNameAndAKeptPassword) {
    StartClient();
    peer_->Answer(kLoginPath, {200, Success(true)});
    struct Case {
        const char* name;
        const char* password;  // null: none kept
        bool posts;
    } cases[] = {{"", nullptr, false},
                 {"player_01", nullptr, false},
                 {"", "pw+1234", false},
                 {"player_01", "pw+1234", true}};
    for (const Case& c : cases) {
        // Name and password are both written or removed in every round, so nothing carries over
        // from the case before.
        PlayerPrefsAES::SetString(TNPassLogin::TNPASS_USERNAME, c.name);
        if (c.password)
            secrets_->Store(TNPassLogin::TNPASS_PASSWORD, c.password);
        else
            secrets_->Remove(TNPassLogin::TNPASS_PASSWORD);
        const size_t before = peer_->Requests().size();
        Outcome out;
        TNPassLogin::AutoLogin(Into(out));
        if (!c.posts) {
            // No frame has run since the call, so the refusal must come from within AutoLogin.
            EXPECT_TRUE(out.answered) << "answered at once";
            EXPECT_FALSE(out.result);
            // A few more frames would bring out a request that was merely queued.
            Steps(5);
            EXPECT_EQ(peer_->Requests().size(), before);
            continue;
        }
        ASSERT_TRUE(Until([&] { return out.answered; }));
        EXPECT_TRUE(out.result);
        ASSERT_EQ(peer_->Requests().size(), before + 1);
        // rfind with position 0 matches at the start of the body alone. The app id, device and
        // version after it are left out of the comparison.
        EXPECT_EQ(peer_->Requests().back().body.rfind("username=player_01&pwd=pw%2B1234&", 0), 0u);
    }
}

TEST_F(AccountLoginTest, StartUpLogsInAutomaticallyAndAsksOnlyAnUnboundAccountToBind) {
    for (bool bound : {true, false}) {
        SCOPED_TRACE(bound ? "bound" : "unbound");
        // Two clients run one after the other in this test, and the recorded pages belong to the
        // fixture, not to a client.
        pages_.clear();
        PlayerPrefsAES::SetString(TNPassLogin::TNPASS_USERNAME, "player_01");
        // Stored anew in each round because the reply of the first login replaces the password.
        secrets_->Store(TNPassLogin::TNPASS_PASSWORD, "pw+1234");
        peer_->Answer(kLoginPath, {200, Success(bound)});
        // The stored name switches the account service on though the configuration has it off.
        host_->AutoAnswer("init", 0, {Mode::AtOnce, R"({"Config":{"TarnAppID":"app-9"}})"});
        Client* client = Client::Create();
        client->Init(nullptr);
        Steps(2);
        // Two frames have run by now, so a start-up that ignored the pending login could already
        // have finished.
        EXPECT_FALSE(Client::IsInited()) << "the start-up waits for the automatic login";
        ASSERT_TRUE(Until([] { return Client::IsInited(); }));
        EXPECT_TRUE(client->Config->UseTarn);
        ASSERT_TRUE(client->Login->LoginData);
        // The app id comes from the init answer above, which shows that the configuration was
        // applied before the login.
        EXPECT_EQ((*client->Login->LoginData)["appid"].AsString(), "app-9");
        EXPECT_EQ((*client->Login->LoginData)["openid"].AsString(), "open-42");
        EXPECT_TRUE(pages_.empty()) << "the binding page waits for the home screen";
        EventManager::MainBoardShow.Trigger();
        // The second trigger shows that the question is put once: the unbound account must end
        // with a single page, not two.
        EventManager::MainBoardShow.Trigger();
        if (bound)
            EXPECT_TRUE(pages_.empty());
        else
            EXPECT_EQ(pages_, std::vector<int>{static_cast<int>(TNPassUIType::BindCard)});
        // The client is destroyed and given two frames before the loop creates the next one.
        client->Destroy();
        Steps(2);
    }
}

TEST_F(AccountLoginTest, WithoutAnAddressEveryCallAnswersItsFailureAtOnce) {
    StartClient();
    // Takes away the addresses that SetUp installed.
    TNPassLogin::Reset();
    // The unary plus turns each lambda into a plain function pointer. Without it the three would
    // have different types and the loop could not deduce one for its list.
    for (auto* call : {+[](LoginCallback cb) { TNPassLogin::Login("player_01", "pw+1234", cb); },
                       +[](LoginCallback cb) { TNPassLogin::Register("player_01", "pw+1234", cb); },
                       +[](LoginCallback cb) { TNPassLogin::QuickLogin(cb); }}) {
        Outcome out;
        call(Into(out));
        EXPECT_TRUE(out.answered);
        EXPECT_FALSE(out.result);
    }
    std::optional<bool> bound;
    TNPassLogin::BindCard("张三", "110105194912310021", [&](bool b) { bound = b; });
    // An optional that was never set is not equal to false, so this also checks that an answer
    // came.
    EXPECT_EQ(bound, false);
    // Without a base address the getters give an empty string and not a bare path.
    EXPECT_TRUE(TNPassLogin::UserCenterAddress().empty());
    EXPECT_TRUE(TNPassLogin::FindPassword().empty());
    EXPECT_TRUE(TNPassLogin::UserAgreement().empty());
    Steps(5);
    EXPECT_TRUE(peer_->Requests().empty());
}

// Needs no running client, since the settings are static.
TEST_F(AccountLoginTest, OnlyHttpsOrLoopbackAddressesAreTaken) {
    // The host has to match loopback as a whole: a longer name that merely begins with the
    // loopback digits is refused. A scheme without a host is refused as well, while an empty
    // address is accepted and means that there is no service.
    struct Case {
        const char* url;
        bool taken;
    } cases[] = {
        {"https://accounts.example.com/", true},
        {"http://127.0.0.1:8080", true},
        {"http://localhost/", true},
        {"http://accounts.example.com", false},
        {"http://127.0.0.1.evil.example", false},
        {"ftp://127.0.0.1", false},
        {"https://", false},
        {"", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TNPassLogin::SetSettings({c.url, c.url, c.url, ""}), c.taken) << c.url;
        // The first refused case follows an accepted one, so this also shows that a refusal does
        // not leave the previous address in force.
        EXPECT_EQ(TNPassLogin::HasService(), c.taken && *c.url) << c.url;
        EXPECT_EQ(TNPassLogin::HasUserCenter(), c.taken && *c.url) << c.url;
    }
    // The trailing slash must not be doubled when the path is added. Both pages come from the
    // first address, as the others are empty.
    TNPassLogin::SetSettings({"https://a.example/", "", "", ""});
    EXPECT_EQ(TNPassLogin::UserAgreement(), "https://a.example/ucenter/user/license.html");
    EXPECT_EQ(TNPassLogin::PrivacyPolicy(), "https://a.example/ucenter/user/privacy.html");
}

TEST_F(AccountLoginTest, TheUserCentreCarriesTheAccountInAnEncodedQueryAsAQRCodeOnTv) {
    StartClient();
    // In TV mode the page is offered as a QR code, which the recording screen catches as a plain
    // address.
    Client::Ins()->Config->TVMode = true;
    TNPassLogin::SetAppID("app-7");
    PlayerPrefsAES::SetString(TNPassLogin::TNPASS_USERNAME, "player_01");
    TNPassLogin::OpenID = "open-42";
    // The token holds characters with a meaning of their own in a query, so it survives only if it
    // is encoded.
    TNPassLogin::Token = "tok+/=&";
    TNPassLogin::OpenUserCenter();
    ASSERT_EQ(qrCodes_.size(), 1u);
    const std::string prefix = peer_->Origin() + "/user/my.html?data=";
    ASSERT_EQ(qrCodes_[0].rfind(prefix, 0), 0u) << qrCodes_[0];
    const std::string query = qrCodes_[0].substr(prefix.size());
    // No brace, quote, separator or slash may stay raw, or the JSON text would break up the query.
    EXPECT_EQ(query.find_first_of("{}\":,&=+/ "), std::string::npos) << query;
    std::string decoded;
    for (size_t i = 0; i < query.size(); ++i) {
        // Undoes the escapes by hand: "%2B" reads "2B" in base 16 as 43, the plus sign. Adding 2
        // here and 1 in the loop steps over the three characters.
        if (query[i] == '%') {
            decoded += static_cast<char>(std::stoi(query.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            decoded += query[i];
        }
    }
    const JObject data = *JObject::Parse(decoded);
    EXPECT_EQ(data["appid"].AsString(), "app-7");
    EXPECT_EQ(data["device"].AsString(), Client::Ins()->Native->GetDeviceID());
    EXPECT_EQ(data["openid"].AsString(), "open-42");
    // Coming back unchanged proves that the token was encoded exactly once.
    EXPECT_EQ(data["token"].AsString(), "tok+/=&");
    EXPECT_EQ(data["username"].AsString(), "player_01");
    EXPECT_EQ(data["redirect"].AsInt(), 0);
}

TEST_F(AccountLoginTest, APasswordLeftInThePreferencesMovesToTheSecretStore) {
    StartClient();
    PlayerPrefsAES::SetString(TNPassLogin::TNPASS_PASSWORD, "old-pw");
    // The read itself does the move: it returns the old value, and the next two checks find the
    // preference gone and the secret store filled.
    EXPECT_EQ(TNPassLogin::Password(), "old-pw");
    // Asked under the key that StoreKey derives, since that is where the preference is held.
    EXPECT_FALSE(engine::Prefs::HasKey(PlayerPrefsAES::StoreKey(TNPassLogin::TNPASS_PASSWORD)));
    EXPECT_EQ(secrets_->Lookup(TNPassLogin::TNPASS_PASSWORD), "old-pw");
    // Without a secret store nothing is kept anywhere.
    engine::SecretStore::Install(nullptr);
    TNPassLogin::SetPassword("new-pw");
    EXPECT_EQ(TNPassLogin::Password(), "");
    EXPECT_FALSE(engine::Prefs::HasKey(PlayerPrefsAES::StoreKey(TNPassLogin::TNPASS_PASSWORD)));
    PlayerPrefsAES::SetString(TNPassLogin::TNPASS_PASSWORD, "older-pw");
    // With no store to move it to, the leftover is neither returned nor kept; reading it removes
    // the preference all the same.
    EXPECT_EQ(TNPassLogin::Password(), "");
    EXPECT_FALSE(engine::Prefs::HasKey(PlayerPrefsAES::StoreKey(TNPassLogin::TNPASS_PASSWORD)));
}

TEST_F(AccountLoginTest, TheLogHoldsNoPasswordTokenIdNumberReplyOrUserCentreAddress) {
    // Turns on the more talkative log so the search covers it too, and is switched back before the
    // lines are checked.
    engine::Log::SetVerbose(true);
    StartClient();
    Client::Ins()->Config->Log = true;
    TNPassLogin::SetAppID("app-7");
    peer_->Answer(kLoginPath, {200, Success(false)});
    // The typed password differs from the one in the reply, so each can be searched for by itself.
    LoginOnce("player_01", "Typed-pw77");
    // The message is a marker text: finding it in the log would mean that a reply body had been
    // written there.
    peer_->Answer(kRegisterPath, {200, R"({"code":3,"msg":"name-taken-body"})"});
    bool done = false;
    TNPassLogin::Register("player_02", "Other-pw88", [&](auto&) { done = true; });
    ASSERT_TRUE(Until([&] { return done; }));
    peer_->Answer(kBindPath, {200, R"({"code":1,"msg":"bind-refused-body"})"});
    std::optional<bool> bound;
    TNPassLogin::BindCard("张三", "11010519491231002X", [&](bool b) { bound = b; });
    ASSERT_TRUE(Until([&] { return bound.has_value(); }));
    Client::Ins()->Config->TVMode = true;
    // Follows a successful login, so the address carries a real session's ids and token.
    TNPassLogin::OpenUserCenter();
    engine::Log::SetVerbose(false);
    // Guards against an empty log, in which the search for secrets would succeed without proving
    // anything.
    bool loggedOperation = false;
    for (const std::string& line : lines_) {
        for (const char* secret :
             {"Typed-pw77", "Other-pw88", "Secr3t+pw", "tok-98765", "11010519491231002X",
              "name-taken-body", "bind-refused-body", "open-42", "/user/my.html", "data="})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        // Operation and user name must stand in the same line; two separate lines would not count.
        if (line.find("[TNPass] Login") != std::string::npos &&
            line.find("player_01") != std::string::npos)
            loggedOperation = true;
    }
    EXPECT_TRUE(loggedOperation) << "with Log on each request names its operation and user";
}

}  // namespace
}  // namespace gameclient::testing
