// The account panel on the real template, headless, against a TLS account peer on 127.0.0.1:
// the checks stop before anything is sent, login and registration close or move on to the
// binding page, OnLogin fires once on every way out, consent is kept only when ticked, the
// password never shows in clear, and buttons without their address hide.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "client/TNPassLogin.h"
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/net/HttpRequest.h"
#include "engine/render/headless/HeadlessRenderer.h"
#include "engine/storage/SecretStore.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UISystem.h"
#include "framework/localization/Localization.h"
#include "framework/security/PlayerPrefsAES.h"
#include "game/screens/account/TNPassUI.h"
#include "tests/client/AccountPeer.h"
#include "tests/game/screens/ScreensFixture.h"

namespace {

using gameclient::LoginResult;
using gameclient::TNPassLogin;
using gameclient::TNPassUIType;
using kitbase::json::JObject;
using testing_support::AccountPeer;
using ui::TNPassUI;

constexpr const char* kLoginPath = "/ucenter/user/login_with_username";
constexpr const char* kRegisterPath = "/ucenter/user/register_with_username";
constexpr const char* kVisitorPath = "/ucenter/user/login_with_visitor";
constexpr const char* kBindPath = "/ucenter/user/bind_card";

std::string Success(bool bound) {
    return JObject{{"code", 0},
                   {"data", JObject{{"username", "player_01"},
                                    {"open_id", "open-42"},
                                    {"token", "tok-98765"},
                                    {"id_card", bound}}}}
        .ToString();
}

class TNPassUITest : public screens_test::ScreensFixture {
  protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        engine::Engine::AddFrameHook(engine::FramePhase::PlatformEvents, [this] {
            engine::HttpRequest::PollAll();
            // Key changes land after the platform's start of the frame, as a real key would.
            if (key_) engine::Input::InjectKey(engine::KeyCode::Escape, *key_);
            key_.reset();
        });
        peer_.emplace(dir_.Path());
        TNPassLogin::Reset();
        TNPassLogin::SetSettings(
            {peer_->Origin(), peer_->Origin(), peer_->Origin(), peer_->CaFile()});
        secrets_ = std::make_shared<engine::MemorySecretStore>();
        engine::SecretStore::Install(secrets_);
    }
    void TearDown() override {
        engine::UISystem::Install(nullptr);
        TNPassUI::SetQRMaker(nullptr);
        engine::SecretStore::Install(nullptr);
        TNPassLogin::Reset();
        ScreensFixture::TearDown();
        peer_.reset();
    }

    // Opens the panel on a page; every OnLogin call lands in calls_.
    TNPassUI* Open(TNPassUIType page) {
        TNPassUI::Show(
            "app-7", [this](const LoginResult& r) { calls_.push_back(r); }, page);
        Step(0.1f);
        return TNPassUI::Opened();
    }
    template <class F>
    bool Until(F done, int frames = 900) {
        for (int i = 0; i < frames && !done(); ++i) {
            engine::Engine::Step(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    static void Type(engine::Ref<engine::InputField>& field, const std::string& text) {
        ASSERT_NE(field.Get(), nullptr);
        field->SetText(text);
    }
    static bool Shows(const engine::Ref<engine::Node>& node) {
        return node.Get() && node->ActiveInHierarchy();
    }
    bool Press(TNPassUI* panel, const char* path) {
        engine::UISystem::RebuildNow();
        return Click(panel, path);
    }
    // Logs in from the login page with the box ticked; the peer answers with reply.
    void LogIn(TNPassUI* panel, const std::string& reply) {
        peer_->Answer(kLoginPath, {200, reply});
        Type(panel->inpLoginUserName, "player_01");
        Type(panel->inpLoginPassword, "pw+1234");
        panel->togLoginCheck->SetIsOn(true);
        const size_t before = peer_->Requests().size();
        ASSERT_TRUE(Press(panel, "Content/Login/LoginBtn"));
        ASSERT_TRUE(Until([&] { return peer_->Requests().size() > before; }));
        Step(0.3f);
    }

    std::optional<AccountPeer> peer_;
    std::shared_ptr<engine::MemorySecretStore> secrets_;
    std::vector<LoginResult> calls_;
    std::optional<bool> key_;  // an Escape change for the next frame
    engine::HeadlessRenderer renderer_;
};

TEST_F(TNPassUITest, FailedChecksShowTheirTipKeepThePageAndSendNothing) {
    struct Case {
        const char* page;  // "Login" or "Register"
        bool agreed;
        const char *name, *password, *repeated, *key;
    } cases[] = {
        {"Login", false, "player_01", "pw+1234", "", "UI_TNPASSUI_DOCHECK"},
        {"Login", true, "", "pw+1234", "", "UI_TNPASSUI_DOLOGIN"},
        {"Login", true, "player_01", "", "", "UI_TNPASSUI_DOLOGIN_1"},
        {"Register", false, "player_01", "pw+1234", "pw+1234", "UI_TNPASSUI_DOCHECK"},
        {"Register", true, "", "pw+1234", "pw+1234", "UI_TNPASSUI_DOLOGIN"},
        {"Register", true, "player_01", "", "", "UI_TNPASSUI_DOLOGIN_1"},
        {"Register", true, "player_01", "pw+1234", "", "UI_TNPASSUI_DOREGISTER"},
        {"Register", true, "abc", "pw+1234", "pw+1234", "UI_TNPASSUI_DOREGISTER_1"},
        {"Register", true, "player_01", "pw 1234", "pw 1234", "UI_TNPASSUI_DOREGISTER_2"},
        {"Register", true, "player_01", "pw+1234", "pw+4321", "UI_TNPASSUI_DOREGISTER_3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " " + c.key);
        const bool login = std::string(c.page) == "Login";
        TNPassUI* panel = Open(TNPassUIType::Login);
        ASSERT_NE(panel, nullptr);
        if (!login) ASSERT_TRUE(Press(panel, "Content/Login/RegisterBtn"));
        ClearTip();
        if (login) {
            Type(panel->inpLoginUserName, c.name);
            Type(panel->inpLoginPassword, c.password);
            panel->togLoginCheck->SetIsOn(c.agreed);
            ASSERT_TRUE(Press(panel, "Content/Login/LoginBtn"));
        } else {
            Type(panel->inpRegisterUserName, c.name);
            Type(panel->inpRegisterPassword, c.password);
            Type(panel->inpRegisterCheck, c.repeated);
            panel->togRegiserCheck->SetIsOn(c.agreed);
            ASSERT_TRUE(Press(panel, "Content/Register/RegisterBtn"));
        }
        Step(0.2f);
        EXPECT_EQ(ShownTip(), T(c.key));
        EXPECT_EQ(Shows(panel->goLogin), login);
        EXPECT_EQ(Shows(panel->goRegister), !login);
        Step(0.5f);
        EXPECT_TRUE(peer_->Requests().empty());
        EXPECT_TRUE(calls_.empty());
        panel->OnClose();
        Step(0.2f);
        calls_.clear();
    }
}

TEST_F(TNPassUITest, AValidRegistrationPostsAndABoundAccountClosesThePanelWithItsResult) {
    TNPassUI* panel = Open(TNPassUIType::Register);
    ASSERT_NE(panel, nullptr);
    peer_->Answer(kRegisterPath, {200, Success(true)});
    Type(panel->inpRegisterUserName, "abc_12");
    Type(panel->inpRegisterPassword, "Abc+123");
    Type(panel->inpRegisterCheck, "Abc+123");
    panel->togRegiserCheck->SetIsOn(true);
    ASSERT_TRUE(Press(panel, "Content/Register/RegisterBtn"));
    ASSERT_TRUE(Until([&] { return !calls_.empty(); }));
    ASSERT_EQ(peer_->Requests().size(), 1u);
    EXPECT_EQ(peer_->Requests()[0].path, kRegisterPath);
    ASSERT_EQ(calls_.size(), 1u);
    ASSERT_TRUE(calls_[0]);
    EXPECT_EQ((*calls_[0])["openid"].AsString(), "open-42");
    Step(0.2f);
    EXPECT_EQ(TNPassUI::Opened(), nullptr);
    EXPECT_EQ(Top<TNPassUI>(), nullptr);
    EXPECT_EQ(calls_.size(), 1u);
    EXPECT_TRUE(TNPassLogin::UserAgree());
}

TEST_F(TNPassUITest, AnUnboundLoginMovesToBindingAndClosingThenAnswersNone) {
    TNPassUI* panel = Open(TNPassUIType::Login);
    ASSERT_NE(panel, nullptr);
    LogIn(panel, Success(false));
    ASSERT_EQ(TNPassUI::Opened(), panel);
    EXPECT_TRUE(Shows(panel->goBindCard));
    EXPECT_FALSE(Shows(panel->goLogin));
    EXPECT_TRUE(calls_.empty());
    ASSERT_TRUE(Press(panel, "Content/CloseBtn"));
    Step(0.2f);
    EXPECT_EQ(TNPassUI::Opened(), nullptr);
    ASSERT_EQ(calls_.size(), 1u);
    EXPECT_FALSE(calls_[0]);
}

TEST_F(TNPassUITest, ABindingAfterLoginClosesWithTheLoginResult) {
    TNPassUI* panel = Open(TNPassUIType::Login);
    ASSERT_NE(panel, nullptr);
    LogIn(panel, Success(false));
    ASSERT_TRUE(Shows(panel->goBindCard));
    // A failed check sends nothing.
    Type(panel->inpCardName, "Zhang San");
    Type(panel->inpCardID, "11010519491231002X");
    ASSERT_TRUE(Press(panel, "Content/BindCard/BindBtn"));
    Step(0.2f);
    EXPECT_EQ(ShownTip(), "您输入的姓名不正确");
    EXPECT_EQ(peer_->Requests().size(), 1u);
    peer_->Answer(kBindPath, {200, R"({"code":0})"});
    Type(panel->inpCardName, "张三");
    ASSERT_TRUE(Press(panel, "Content/BindCard/BindBtn"));
    ASSERT_TRUE(Until([&] { return !calls_.empty(); }));
    ASSERT_EQ(peer_->Requests().size(), 2u);
    EXPECT_EQ(peer_->Requests()[1].body,
              "cardname=%E5%BC%A0%E4%B8%89&cardid=11010519491231002X&token=tok-98765");
    Step(0.2f);
    EXPECT_EQ(ShownTip(), "实名注册成功");
    ASSERT_EQ(calls_.size(), 1u);
    ASSERT_TRUE(calls_[0]);
    EXPECT_EQ((*calls_[0])["token"].AsString(), "tok-98765");
    EXPECT_EQ(TNPassUI::Opened(), nullptr);
}

TEST_F(TNPassUITest, OnLoginFiresExactlyOnceOnEveryWayOut) {
    enum Way { CloseButton, BackKey, StackBack, DoneWithoutLogin, BoundLogin, ClosedTwice };
    struct Case {
        const char* name;
        Way way;
        bool withResult;
    } cases[] = {
        {"close button", CloseButton, false},
        {"back key", BackKey, false},
        {"the stack's back", StackBack, false},
        {"completed without a login", DoneWithoutLogin, false},
        {"bound login", BoundLogin, true},
        {"closed twice", ClosedTwice, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls_.clear();
        TNPassUI* panel = Open(TNPassUIType::Login);
        ASSERT_NE(panel, nullptr);
        switch (c.way) {
            case CloseButton:
                ASSERT_TRUE(Press(panel, "Content/CloseBtn"));
                break;
            case BackKey:
                key_ = true;
                Step(1.0f / 60.0f);
                key_ = false;
                break;
            case StackBack:
                Menu()->Back(true);
                break;
            case DoneWithoutLogin:
                panel->DoClose();
                break;
            case BoundLogin:
                LogIn(panel, Success(true));
                break;
            case ClosedTwice:
                panel->OnClose();
                panel->DoClose();
                break;
        }
        Step(0.5f);
        EXPECT_EQ(TNPassUI::Opened(), nullptr);
        ASSERT_EQ(calls_.size(), 1u);
        EXPECT_EQ(calls_[0].has_value(), c.withResult);
    }
}

TEST_F(TNPassUITest, ConsentIsKeptOnlyWhenItsBoxWasTicked) {
    peer_->Answer(kVisitorPath, {200, R"({"code":5,"msg":"busy"})"});
    TNPassUI* panel = Open(TNPassUIType::Login);
    ASSERT_NE(panel, nullptr);
    panel->togLoginCheck->SetIsOn(false);
    ASSERT_TRUE(Press(panel, "Content/Login/QuickLoginBtn"));
    ASSERT_TRUE(Until([&] { return peer_->Requests().size() == 1; }));
    Step(0.3f);
    EXPECT_FALSE(TNPassLogin::UserAgree()) << "a visitor login without the box ticked";
    EXPECT_EQ(TNPassUI::Opened(), panel) << "a failure stays on the page";
    // A failed login with the box ticked still records the consent.
    LogIn(panel, R"({"code":2})");
    EXPECT_TRUE(TNPassLogin::UserAgree());
    EXPECT_EQ(TNPassUI::Opened(), panel);
    EXPECT_TRUE(calls_.empty());
    panel->ShowUI(TNPassUIType::Register);
    EXPECT_TRUE(panel->togRegiserCheck->IsOn()) << "the boxes show the kept consent";
}

TEST_F(TNPassUITest, TheKeptPasswordFillsTheFieldMaskedAndNeverShowsInClear) {
    kitbase::security::PlayerPrefsAES::SetString(TNPassLogin::TNPASS_USERNAME, "player_01");
    secrets_->Store(TNPassLogin::TNPASS_PASSWORD, "Kept+pw9");
    TNPassUI* panel = Open(TNPassUIType::Login);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->inpLoginUserName->Text(), "player_01");
    EXPECT_EQ(panel->inpLoginPassword->Text(), "Kept+pw9");
    EXPECT_EQ(panel->inpLoginPassword->DisplayText(), "********");
    panel->inpLoginPassword->ActivateInputField();  // editing shows no more
    Step(0.1f);
    engine::UISystem::Install(&renderer_);
    Step(0.1f);
    engine::HeadlessRenderer* renderer = &renderer_;
    EXPECT_TRUE(renderer->IsTextVisible("player_01"));
    EXPECT_TRUE(renderer->IsTextVisible("********"));
    EXPECT_EQ(renderer->FindText("Kept+pw9"), nullptr);
    // The registration fields mask too.
    panel->ShowUI(TNPassUIType::Register);
    Type(panel->inpRegisterPassword, "Other+pw");
    Type(panel->inpRegisterCheck, "Other+pw");
    Step(0.1f);
    EXPECT_EQ(renderer->FindText("Other+pw"), nullptr);
}

TEST_F(TNPassUITest, ButtonsWithoutTheirAddressHide) {
    Config().SupportQRCode = true;
    Config().TypeName = "test";
    struct Case {
        bool service, reset;
        const char* typeName;
    } cases[] = {{true, true, "test"},
                 {false, false, "test"},
                 {true, true, "google_play"},
                 {true, false, "test"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typeName) + (c.service ? " service" : "") +
                     (c.reset ? " reset" : ""));
        Config().TypeName = c.typeName;
        TNPassLogin::SetSettings({c.service ? peer_->Origin() : "", "",
                                  c.reset ? peer_->Origin() : "", peer_->CaFile()});
        TNPassUI* panel = Open(TNPassUIType::Login);
        ASSERT_NE(panel, nullptr);
        for (const char* path :
             {"Content/Login/LoginBtn", "Content/Login/QuickLoginBtn", "Content/Login/RegisterBtn"})
            EXPECT_EQ(panel->node()->FindChild(path)->ActiveInHierarchy(), c.service) << path;
        EXPECT_EQ(Shows(panel->goFindPasswordButton), c.reset && std::string(c.typeName) == "test");
        panel->ShowRegister();
        EXPECT_EQ(Shows(panel->goArgeementTip), c.service && std::string(c.typeName) == "test");
        panel->ShowUI(TNPassUIType::About);
        EXPECT_EQ(panel->node()->FindChild("Content/About/TermsBtn")->ActiveInHierarchy(),
                  c.service);
        EXPECT_FALSE(Shows(panel->goFeedBackBtn)) << "no feedback address";
        panel->OnClose();
        Step(0.2f);
    }
}

TEST_F(TNPassUITest, OnTvTheForgotPasswordButtonShowsAQRCodeOfTheResetPage) {
    Config().TVMode = true;
    Config().SupportQRCode = true;
    std::vector<std::string> encoded;
    TNPassUI* panel = Open(TNPassUIType::Login);
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(Shows(panel->goFindPasswordButton)) << "nothing draws the QR code";
    panel->OnClose();
    Step(0.2f);
    TNPassUI::SetQRMaker([&](const std::string& text) {
        encoded.push_back(text);
        return std::shared_ptr<engine::Texture>();
    });
    panel = Open(TNPassUIType::Login);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Shows(panel->txtTip.Get() ? engine::Ref<engine::Node>(panel->txtTip->node())
                                          : engine::Ref<engine::Node>()));
    EXPECT_EQ(panel->txtTip->text, std::string(TNPassLogin::LoginTip));
    ASSERT_TRUE(Press(panel, "Content/Login/FindPasswordBtn"));
    EXPECT_TRUE(Shows(panel->goFindPassword));
    EXPECT_FALSE(Shows(panel->goLogin));
    EXPECT_EQ(encoded,
              std::vector<std::string>{peer_->Origin() + "/ucenter/user/reset_password.html"});
}

TEST_F(TNPassUITest, TheAboutPageShowsTheVersionAndTheChineseNoticeOnlyInChinese) {
    using kitbase::localization::LanguageEnum;
    using kitbase::localization::Localization;
    for (LanguageEnum lang : {LanguageEnum::zh, LanguageEnum::en, LanguageEnum::zht}) {
        Localization::SetLanguage(lang);
        TNPassUI::ShowAbout();
        Step(0.1f);
        TNPassUI* panel = TNPassUI::Opened();
        ASSERT_NE(panel, nullptr);
        EXPECT_TRUE(Shows(panel->goAbout));
        const std::string version = panel->txtVersion->text;
        EXPECT_EQ(version.rfind("v" + Config().Version.value_or("") + "\n<size=25>", 0), 0u)
            << version;
        EXPECT_NE(version.find("2014-"), std::string::npos) << version;
        EXPECT_EQ(panel->node()->FindChild("Content/About/Health")->ActiveInHierarchy(),
                  lang == LanguageEnum::zh);
        panel->OnClose();
        Step(0.2f);
    }
}

}  // namespace
