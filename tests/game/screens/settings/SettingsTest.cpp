// The settings dialog and its family on the real first scene: the music switch kept across a
// restart, rate-us by rating, the help dialog's hold on game time, the QR code of a page in TV
// mode, the question table of ShowByFunc and the social-network button's answers.

#include <string>
#include <vector>

#include "client/ClientConfig.h"
#include "client/TNPassScreens.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Time.h"
#include "engine/render/QrCode.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "framework/online/vango/VangoCenter.h"
#include "framework/security/PlayerPrefsAES.h"
#include "game/audio/AudioManager.h"
#include "game/puzzle/DataController.h"
#include "game/screens/account/TNPassUI.h"
#include "game/screens/board/GameController.h"
#include "game/screens/board/PauseDialog.h"
#include "game/screens/common/CommonTip.h"
#include "game/screens/settings/EvaluateDialog.h"
#include "game/screens/settings/GameHelpDialog.h"
#include "game/screens/settings/HelpDialog.h"
#include "game/screens/settings/MoreGame.h"
#include "game/screens/settings/MusicBtn.h"
#include "game/screens/settings/NetControlBtn.h"
#include "game/screens/settings/QRCodeDialog.h"
#include "game/screens/settings/SNSButton.h"
#include "game/screens/settings/SettingBtn.h"
#include "game/screens/settings/SettingDialog.h"
#include "game/screens/settings/ShowByFunc.h"
#include "game/screens/skins/ThemeDialog.h"
#include "game/screens/settings/ShowByFuncTable.h"
#include "tests/game/screens/settings/SettingsFixture.h"
#include "tests/support/ZbarDecode.h"

namespace menu_test {
namespace {

constexpr const char* kFeedbackHost = "https://feedback.example.com/";

// Tests boot the first scene, open dialogs by clicking the buttons a player would, and check the
// components on screen, the stored preferences and the calls that reached host_. Config() is the
// live client configuration, so a change made through it reaches listeners that are already on
// screen. Views are looked up again after a restart or a return home, because the old pointers
// belong to closed ones.
class SettingsTest : public SettingsFixture {
  protected:
    // Works from the home screen, where the button is. Null means either that the button took no
    // click or that another view lies on top afterwards.
    ui::SettingDialog* OpenSettings() {
        if (!Click(Find("Top/SettingBtn"))) return nullptr;
        Step();
        return Top<ui::SettingDialog>();
    }
    static gameclient::ClientConfig& Config() { return *gameclient::Client::Ins()->Config; }
    void SetFeedbackHost() {
        kitbase::vango::VangoSettings settings = kitbase::vango::VangoCenter::Settings();
        settings.feedbackHost = kFeedbackHost;
        kitbase::vango::VangoCenter::SetSettings(settings);
    }
    // Lets a function that returns bool record a failure and leave in one statement, as ASSERT
    // cannot be used in it.
    static bool Fail(const char* why) {
        ADD_FAILURE() << why;
        return false;
    }
    // Rates with `stars` and presses the rate button; false when a step could not be done.
    bool Rate(int stars) {
        ui::EvaluateDialog::Show();
        Step();
        auto* rate = Top<ui::EvaluateDialog>();
        if (!rate) return Fail("no rate-us dialog");
        if (rate->StarGroup->Value() != 5) return Fail("the stars do not start at five");
        // Star nodes count from 0, so four stars press Star3. For five the press lands on Star4
        // and the value stays at the 5 it began with.
        if (!ClickPath(rate, "Panel/Stars/Star" + std::to_string(stars - 1)))
            return Fail("the star is not clickable");
        if (rate->StarGroup->Value() != stars) return Fail("the click did not rate");
        if (!ClickPath(rate, "Panel/Rate")) return Fail("the rate button is not clickable");
        Run(0.5f);
        return Top<ui::EvaluateDialog>() == nullptr || Fail("the dialog stays");
    }
};

TEST_F(SettingsTest, TheHomeButtonOpensSettingsAndTheMusicSwitchOffIsKeptAfterARestart) {
    ASSERT_NE(Boot(), nullptr);
    ui::SettingDialog* dialog = OpenSettings();
    ASSERT_NE(dialog, nullptr) << "the settings button opens the settings";
    ASSERT_TRUE(dialog->MusicToggle->IsOn());
    ASSERT_TRUE(dialog->VideoToggle->IsOn());
    ASSERT_TRUE(ClickPath(dialog, "Panel/Music"));
    EXPECT_FALSE(dialog->MusicToggle->IsOn());
    // The default of -1 tells a key that was never written from a stored volume of 0.
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("MusicVol", -1.0f), 0.0f);
    EXPECT_FLOAT_EQ(game::AudioManager::Ins()->musicPlayer->Vol(), 0.0f);
    EXPECT_FALSE(dialog->node()->FindChild("Panel/Music/On")->ActiveSelf());
    EXPECT_TRUE(dialog->node()->FindChild("Panel/Music/Off")->ActiveSelf());
    EXPECT_FLOAT_EQ(game::AudioManager::Ins()->sfxPlayer->Vol(), 1.0f);

    // Restart quits the game, resets the engine and boots again, so the volume and the switch read
    // below must come from what was stored.
    ASSERT_NE(Restart(), nullptr);
    EXPECT_FLOAT_EQ(game::AudioManager::Ins()->musicPlayer->Vol(), 0.0f);
    dialog = OpenSettings();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->MusicToggle->IsOn());
    EXPECT_TRUE(dialog->VideoToggle->IsOn());
    // And on again.
    ASSERT_TRUE(ClickPath(dialog, "Panel/Music"));
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("MusicVol", -1.0f), 1.0f);
}

TEST_F(SettingsTest, ASwitchShowsOnFromATenthOfTheVolume) {
    for (float volume : {0.05f, 0.1f, 0.6f}) {
        // The volume is written to the preferences before the restart, so that the audio manager
        // loads it on boot. 0.05 shows as off, 0.1 and 0.6 as on, and the player keeps the exact
        // volume in each case.
        engine::Prefs::SetFloat("MusicVol", volume);
        ASSERT_NE(Restart(), nullptr);
        ui::SettingDialog* dialog = OpenSettings();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->MusicToggle->IsOn(), volume >= 0.1f) << volume;
        EXPECT_FLOAT_EQ(game::AudioManager::Ins()->musicPlayer->Vol(), volume);
    }
}

TEST_F(SettingsTest, HelpOverAPausedLevelGivesTimeBackWhenTheLevelIsLeft) {
    ASSERT_NE(Boot(), nullptr);
    ASSERT_TRUE(game::GameController::StartLevel(1));
    Run(2.0f);
    game::PauseDialog::Show(false);
    Step();
    auto* pause = Top<game::PauseDialog>();
    ASSERT_NE(pause, nullptr);
    ASSERT_TRUE(ClickPath(pause, "Panel/Help")) << "the pause dialog's help button shows";
    Step();
    ASSERT_NE(Top<ui::HelpDialog>(), nullptr);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    game::GameController::GoHome();  // the whole level goes, the guide with it
    Run(1.0f);
    EXPECT_EQ(Top<ui::HelpDialog>(), nullptr);
    // The level was left without a press that closes the help, so the removal of the dialog itself
    // has to give time back; a scale left at 0 would keep game time stopped on the home screen.
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

TEST_F(SettingsTest, TheAboutPageFollowsTheFeedbackSwitchAndThemeOpensThePicker) {
    ASSERT_NE(Boot(), nullptr);
    ui::SettingDialog* dialog = OpenSettings();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->node()->FindChild("Panel/Theme")->ActiveSelf());
    EXPECT_TRUE(dialog->node()->FindChild("Panel/Help")->ActiveSelf());
    EXPECT_TRUE(dialog->node()->FindChild("Panel/Evaluate")->ActiveSelf());
    ASSERT_TRUE(dialog->Feedback->ActiveSelf());
    // No frame runs between the change and the check, so the dialog must follow within the call
    // itself.
    Config().UpdateThirdConfig(kitbase::json::JObject{{"SupportFeedback", false}});
    EXPECT_FALSE(dialog->Feedback->ActiveSelf()) << "followed while the dialog is open";
    Config().UpdateThirdConfig(kitbase::json::JObject{{"SupportFeedback", true}});
    ASSERT_TRUE(dialog->Feedback->ActiveSelf());
    ASSERT_TRUE(ClickPath(dialog, "Panel/About"));
    Step();
    ASSERT_NE(ui::TNPassUI::Opened(), nullptr) << "the account panel opens";
    EXPECT_TRUE(ui::TNPassUI::Opened()->goAbout->ActiveSelf()) << "on its about page";
    ui::MainBoard::Show();  // back to the home screen alone
    Run(0.5f);
    dialog = OpenSettings();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(ClickPath(dialog, "Panel/Theme"));
    Step();
    EXPECT_NE(Top<game::ThemeDialog>(), nullptr) << "the theme picker opens";
    ui::MainBoard::Show();
    Run(0.5f);
    dialog = OpenSettings();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(ClickPath(dialog, "Panel/Help"));
    Step();
    EXPECT_NE(Top<ui::GameHelpDialog>(), nullptr);
}

TEST_F(SettingsTest, RatingOneToThreeOpensOnlyFeedbackAndFourOrFiveAsksForAReviewFirst) {
    ASSERT_NE(Boot(), nullptr);
    SetFeedbackHost();
    // Taken after the host is set, because the address starts with it. rfind with position 0 asks
    // whether the page begins with the prefix.
    const std::string page = *gameclient::VangoLink::FeedBackURL();
    ASSERT_EQ(page.rfind(kFeedbackHost, 0), 0u);
    for (int stars = 1; stars <= 5; ++stars) {
        // Ratings of four and five set this flag, so it is cleared each turn; without that, five
        // would pass on the value left by four.
        game::DataController::Instance()->IsEvaluate = false;
        host_->ClearCalls();
        ASSERT_TRUE(Rate(stars)) << stars;
        const bool review = stars >= 4;
        EXPECT_EQ(host_->CallsOf("review").size(), review ? 1u : 0u) << stars;
        EXPECT_EQ(game::DataController::Instance()->IsEvaluate, review) << stars;
        // Each rating opens the feedback page exactly once, and the review request for four and
        // five comes in addition to it.
        const auto views = host_->CallsOf("openWebView");
        ASSERT_EQ(views.size(), 1u) << stars;
        EXPECT_EQ(views[0].args.at(0), page);
    }
    // The log is not cleared in the loop, so the two lines match the two ratings that asked for a
    // review.
    EXPECT_EQ(LogCount("我们成功了!"), 2u);
}

TEST_F(SettingsTest, InTVModeTheFeedbackPageIsAQRCodeThatReadsBackToItsAddress) {
    ASSERT_NE(Boot(), nullptr);
    SetFeedbackHost();
    Config().TVMode = true;
    ASSERT_TRUE(Rate(2));
    EXPECT_TRUE(host_->CallsOf("openWebView").empty());
    auto* qr = Top<ui::QRCodeDialog>();
    ASSERT_NE(qr, nullptr);
    EXPECT_EQ(qr->Text(), *gameclient::VangoLink::FeedBackURL());
    ASSERT_TRUE(qr->imgQRCode->IsEnabled());
    const auto& texture = qr->imgQRCode->GetTexture();
    ASSERT_NE(texture, nullptr);
    // Reading the picture back needs the zbarimg tool; where it is absent the test goes on without
    // this step.
    if (testing_support::HasZbarImg()) {
        ASSERT_TRUE(texture->Image().SavePng(dir_ / "qr.png"));
        auto decoded = testing_support::ZbarDecode(dir_ / "qr.png");
        ASSERT_TRUE(decoded.has_value());
        ASSERT_EQ(decoded->size(), 1u);
        EXPECT_EQ((*decoded)[0], qr->Text());
    }
    ASSERT_TRUE(ClickPath(qr, "Panel/Close"));
    Run(0.5f);
    EXPECT_EQ(Top<ui::QRCodeDialog>(), nullptr);

    // The account client's user centre, in TV mode, is a QR code too.
    gameclient::TNPassScreens::ShowQRCode("https://account.example.com/center?token=t%26k");
    Step();
    qr = Top<ui::QRCodeDialog>();
    ASSERT_NE(qr, nullptr);
    // The address must arrive unchanged: with %26 turned into &, the token would end after its t.
    EXPECT_EQ(qr->Text(), "https://account.example.com/center?token=t%26k");
    ASSERT_TRUE(ClickPath(qr, "Panel/Close"));
    Run(0.5f);

    // A text no QR code can hold shows no picture, and says so once.
    const size_t before = LogCount("too long for a QR code");
    // The text has 4021 characters, while the largest QR code holds 2953 bytes. The dialog still
    // opens, only its picture stays off.
    ASSERT_TRUE(ui::QRCodeDialog::Show("https://example.com/?" + std::string(4000, 'a')));
    Step();
    qr = Top<ui::QRCodeDialog>();
    ASSERT_NE(qr, nullptr);
    EXPECT_FALSE(qr->imgQRCode->IsEnabled());
    Run(0.5f);
    EXPECT_EQ(LogCount("too long for a QR code"), before + 1);
}

TEST_F(SettingsTest, HelpStopsGameTimeTurnsItsPageAndGivesBackTheScaleItFound) {
    ASSERT_NE(Boot(), nullptr);
    // An unusual scale is set first, so that giving back the old one can be told from setting it
    // to 1.
    engine::Time::SetTimeScale(0.5f);
    ui::HelpDialog::Show();
    Step();
    auto* help = Top<ui::HelpDialog>();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_TRUE(help->page1Obj->ActiveSelf());
    EXPECT_FALSE(help->page2Obj->ActiveSelf());
    ASSERT_TRUE(Click(help->node()));
    EXPECT_FALSE(help->page1Obj->ActiveSelf());
    EXPECT_TRUE(help->page2Obj->ActiveSelf());
    // Turning to the second page is not enough; the guide counts as done, on the profile and in
    // the stored preferences, only after the press that closes the help.
    EXPECT_FALSE(game::Services::Common->GuideDone);
    ASSERT_TRUE(Click(help->node()));
    Run(0.5f);
    EXPECT_EQ(Top<ui::HelpDialog>(), nullptr);
    EXPECT_EQ(engine::Time::TimeScale(), 0.5f);
    EXPECT_TRUE(game::Services::Common->GuideDone);
    EXPECT_TRUE(kitbase::security::PlayerPrefsAES::GetBool("GuideDone", false));
    // The scale is shared by the whole engine, so it is put back for what runs next.
    engine::Time::SetTimeScale(1.0f);
}

// A component whose questions the table holds for this test.
class Probe : public engine::Behaviour {
  public:
    bool Yes() const { return true; }
    bool No() const { return false; }
    // Returns a number on purpose, to reach the message about questions that do not return bool.
    int Count() const { return 3; }
};

TEST_F(SettingsTest, ShowByFuncAsksOnlyQuestionsOfItsTable) {
    engine::ComponentRegistry::Register<Probe>("Probe");
    ui::ShowByFuncTable::Register("Yes", &Probe::Yes);
    ui::ShowByFuncTable::Register("No", &Probe::No);
    ui::ShowByFuncTable::Register("Count", &Probe::Count);
    // A node is shown when the answer equals Show: No with Show false is shown, Yes with Show
    // false is hidden. An unknown, empty or non-bool question changes nothing, and the empty one
    // is not even logged.
    struct Case {
        const char* func;
        bool show;
        bool withTargets;
        int active;  // 1 shown, 0 hidden, -1 left as it was
        const char* log;
    } cases[] = {
        {"Yes", true, false, 1, nullptr},
        {"Yes", false, false, 0, nullptr},
        {"No", true, false, 0, nullptr},
        {"No", false, false, 1, nullptr},
        {"Yes", true, true, 1, nullptr},
        {"No", true, true, 0, nullptr},
        {"Destroy", true, false, -1, "ShowByFunc: Probe.Destroy not found!"},
        {"", true, false, -1, nullptr},
        {"Count", true, false, -1, "ShowByFunc: Probe.Count should return bool!"},
    };
    engine::Node* root = engine::Node::Create("Root");
    auto* probe = root->AddComponent<Probe>();
    for (const Case& c : cases) {
        // Both starting states are tried, as one alone could not tell a node left as it was from
        // one that was set to the same state.
        for (bool start : {true, false}) {
            engine::Node* holder = engine::Node::Create("Holder", root);
            engine::Node* target = engine::Node::Create("Target", root);
            holder->SetActive(start);
            target->SetActive(start);
            auto* show = holder->AddComponent<ui::ShowByFunc>();
            show->InvokeTarget = engine::Ref<engine::Behaviour>(probe);
            show->FuncName = c.func;
            show->Show = c.show;
            // Once targets are given they are switched in place of the holder, which must then
            // keep its state.
            if (c.withTargets) show->Targets = {engine::Ref<engine::Node>(target)};
            log_.clear();
            show->Apply();
            engine::Node* moved = c.withTargets ? target : holder;
            const bool expected = c.active < 0 ? start : c.active == 1;
            EXPECT_EQ(moved->ActiveSelf(), expected) << c.func << " Show=" << c.show;
            if (c.withTargets) {
                EXPECT_EQ(holder->ActiveSelf(), start) << c.func;
            }
            // The log was cleared just before Apply, so this counts the lines of one call: one
            // where the case names a message, none otherwise.
            EXPECT_EQ(LogCount("ShowByFunc:"), c.log ? 1u : 0u) << c.func;
            if (c.log) {
                EXPECT_EQ(LogCount(c.log), 1u) << c.func;
            }
            engine::DestroyImmediate(holder);
            engine::DestroyImmediate(target);
        }
    }
    engine::DestroyImmediate(root);
    // The questions of the game's own templates are in the table.
    ASSERT_NE(Boot(), nullptr);
    ui::SettingDialog* dialog = OpenSettings();
    ASSERT_NE(dialog, nullptr);
    // Ask gives an empty result for a name the table does not hold, so has_value tells whether a
    // question is known, whatever its answer.
    EXPECT_EQ(ui::ShowByFuncTable::Ask(*dialog, "HasTheme").has_value(), true);
    EXPECT_EQ(ui::ShowByFuncTable::Ask(*dialog, "OnCloseClick").has_value(), false);
}

TEST_F(SettingsTest, TheSocialButtonStoresOnlyAConfirmedConnection) {
    ASSERT_NE(Boot(), nullptr);
    // Only a Status of true counts as connected; a false one, an object without it and a text that
    // is no object are all taken as a failure.
    struct Case {
        const char* answer;
        bool connected;
    } cases[] = {
        {R"({"Status": true})", true},
        {R"({"Status": false})", false},
        {R"({})", false},
        {"not an object", false},
    };
    for (const Case& c : cases) {
        // Clears what an earlier case stored, since a button that is already connected asks
        // nothing when pressed.
        kitbase::security::PlayerPrefsAES::SetBool("SNS_Google", false);
        host_->AutoAnswer("connectSNS", 1, {Mode::NextFrame, c.answer});
        host_->ClearCalls();
        engine::Node* node = engine::Node::Create("SNS", ui::MainBoard::Ins()->node());
        auto* image = node->AddComponent<engine::Image>();
        auto* button = node->AddComponent<engine::Button>();
        auto* sns = node->AddComponent<ui::SNSButton>();
        // The type is chosen before the first frame, so that the button looks up the state of this
        // network and not of the default one.
        sns->type = ui::SNSType::Google;
        Step();
        sns->OnClick();
        sns->OnClick();  // a second press while the first is asked sends nothing
        // The answer is due on the next frame and none has run yet, so the second press fell while
        // the first was still being asked.
        const auto calls = host_->CallsOf("connectSNS");
        ASSERT_EQ(calls.size(), 1u) << c.answer;
        EXPECT_EQ(calls[0].args.at(0), "Google");
        Run(0.2f);
        EXPECT_EQ(kitbase::security::PlayerPrefsAES::GetBool("SNS_Google", false), c.connected)
            << c.answer;
        EXPECT_EQ(image->grey, c.connected) << c.answer;
        EXPECT_EQ(button->interactable, !c.connected) << c.answer;
        if (!c.connected) {
            ASSERT_NE(ui::CommonTip::Ins(), nullptr);
            EXPECT_EQ(ui::CommonTip::Ins()->content->text, ui::SNSButton::kFailTip);
        }
        engine::DestroyImmediate(node);
    }
    // Connected before: grey from the start, and a press asks nothing.
    kitbase::security::PlayerPrefsAES::SetBool("SNS_Google", true);
    host_->ClearCalls();
    engine::Node* node = engine::Node::Create("SNS", ui::MainBoard::Ins()->node());
    auto* image = node->AddComponent<engine::Image>();
    node->AddComponent<engine::Button>();
    auto* sns = node->AddComponent<ui::SNSButton>();
    sns->type = ui::SNSType::Google;
    Step();
    EXPECT_TRUE(image->grey);
    sns->OnClick();
    EXPECT_TRUE(host_->CallsOf("connectSNS").empty());
}

TEST_F(SettingsTest, AnAnswerAfterTheButtonIsGoneStillStoresTheConnection) {
    ASSERT_NE(Boot(), nullptr);
    host_->AutoAnswer("connectSNS", 1, {Mode::NextFrame, R"({"Status": true})"});
    engine::Node* node = engine::Node::Create("SNS", ui::MainBoard::Ins()->node());
    node->AddComponent<engine::Image>();
    auto* sns = node->AddComponent<ui::SNSButton>();
    Step();
    sns->OnClick();
    // The button goes before the frame that brings the answer, so storing the connection must not
    // need the button.
    engine::DestroyImmediate(node);
    Run(0.2f);
    // The type was never set, so the default one is in use, and that is stored under SNS_Facebook.
    EXPECT_TRUE(kitbase::security::PlayerPrefsAES::GetBool("SNS_Facebook", false));
}

TEST_F(SettingsTest, NetButtonsFollowTheirSwitchAndTheMusicButtonFlipsAndKeepsItsPlayer) {
    ASSERT_NE(Boot(), nullptr);
    engine::Node* home = ui::MainBoard::Ins()->node();
    struct Case {
        ui::NetBtnType type;
        const char* key;
    } cases[] = {
        {ui::NetBtnType::Feedback, "SupportFeedback"},
        {ui::NetBtnType::CDKey, "SupportCDKey"},
        {ui::NetBtnType::SNS, "SupportSNS"},
        {ui::NetBtnType::MoreGame, "SupportMoreGame"},
    };
    for (const Case& c : cases) {
        engine::Node* node = engine::Node::Create("Net", home);
        node->AddComponent<ui::NetControlBtn>()->btnType = c.type;
        Config().UpdateThirdConfig(kitbase::json::JObject{{c.key, true}});
        Step();
        EXPECT_TRUE(node->ActiveSelf()) << c.key;
        // No step follows this change or the next, so the button reacts within the call. It must
        // keep listening while inactive, or the switch could hide it but never bring it back.
        Config().UpdateThirdConfig(kitbase::json::JObject{{c.key, false}});
        EXPECT_FALSE(node->ActiveSelf()) << c.key;
        Config().UpdateThirdConfig(kitbase::json::JObject{{c.key, true}});
        EXPECT_TRUE(node->ActiveSelf()) << c.key << ": hidden, it still follows";
        engine::DestroyImmediate(node);
        Config().UpdateThirdConfig(kitbase::json::JObject{{c.key, false}});  // no listener left
    }

    for (bool voice : {false, true}) {
        engine::Node* node = engine::Node::Create("MusicBtn", home);
        // Kept inactive until its fields are set, so that the component does not start up with
        // open and close still empty.
        node->SetActive(false);
        engine::Node* open = engine::Node::Create("Open", node);
        engine::Node* close = engine::Node::Create("Close", node);
        auto* btn = node->AddComponent<ui::MusicBtn>();
        btn->open = engine::Ref<engine::Node>(open);
        btn->close = engine::Ref<engine::Node>(close);
        btn->isVoice = voice;
        node->SetActive(true);
        game::AudioPlayer* player = voice ? game::AudioManager::Ins()->sfxPlayer.Get()
                                          : game::AudioManager::Ins()->musicPlayer.Get();
        EXPECT_TRUE(open->ActiveSelf());
        // Each press flips the player that isVoice selects, from 1 to 0 and back, and the muted
        // volume is stored under that player's own key, SfxVol or MusicVol.
        btn->OnClick();
        EXPECT_FLOAT_EQ(player->Vol(), 0.0f) << voice;
        EXPECT_FLOAT_EQ(engine::Prefs::GetFloat(voice ? "SfxVol" : "MusicVol", -1.0f), 0.0f);
        EXPECT_FALSE(open->ActiveSelf());
        EXPECT_TRUE(close->ActiveSelf());
        btn->OnClick();
        EXPECT_FLOAT_EQ(player->Vol(), 1.0f) << voice;
        EXPECT_TRUE(open->ActiveSelf());
        engine::DestroyImmediate(node);
    }
}

TEST_F(SettingsTest, TheFoldingButtonOpensAndShutsItsPanelInAThirdOfASecond) {
    ASSERT_NE(Boot(), nullptr);
    engine::Node* panel = engine::Node::Create("Panel", ui::MainBoard::Ins()->node());
    panel->sizeDelta = {600, 400};
    engine::Node* arrow = engine::Node::Create("Arrow", ui::MainBoard::Ins()->node());
    engine::Node* holder = engine::Node::Create("Fold", ui::MainBoard::Ins()->node());
    holder->SetActive(false);
    auto* fold = holder->AddComponent<ui::SettingBtn>();
    fold->expandObj = engine::Ref<engine::Node>(panel);
    fold->icon = engine::Ref<engine::Node>(arrow);
    holder->SetActive(true);
    // The panel already has its full height, so the button is told that it is open and the first
    // press shuts it.
    fold->_isExpand = true;
    fold->OnClick();  // shuts
    Run(0.35f);
    EXPECT_FLOAT_EQ(panel->sizeDelta.x, 600.0f);
    EXPECT_FLOAT_EQ(panel->sizeDelta.y, 0.0f);
    EXPECT_FLOAT_EQ(arrow->localRotation, 0.0f);
    fold->OnClick();  // opens
    // 0.15 s is less than half of the third of a second, so the panel must be partway; 0.2 s more
    // passes the end, at 0.35 s in all.
    Run(0.15f);
    EXPECT_GT(panel->sizeDelta.y, 0.0f);
    EXPECT_LT(panel->sizeDelta.y, 400.0f);
    Run(0.2f);
    EXPECT_FLOAT_EQ(panel->sizeDelta.y, 400.0f);
    EXPECT_FLOAT_EQ(arrow->localRotation, -90.0f);
}

TEST_F(SettingsTest, MoreGamesShowsASecondLaterWhenSupported) {
    ASSERT_NE(Boot(), nullptr);
    for (bool supported : {true, false}) {
        Config().UpdateThirdConfig(kitbase::json::JObject{{"SupportMoreGame", supported}});
        engine::Node* node = engine::Node::Create("MoreGame", ui::MainBoard::Ins()->node());
        node->SetActive(false);
        engine::Node* go = engine::Node::Create("Go", node);
        auto* more = node->AddComponent<ui::MoreGame>();
        more->go = engine::Ref<engine::Node>(go);
        node->SetActive(true);
        // Checked at 0.5 s and again at 1.1 s, on either side of the one-second delay. With
        // support off, go stays hidden at both checks.
        Run(0.5f);
        EXPECT_FALSE(go->ActiveSelf());
        Run(0.6f);
        EXPECT_EQ(go->ActiveSelf(), supported);
        host_->ClearCalls();
        more->OnClick();
        // OnClick reaches the host even where the games are not supported and go is hidden.
        EXPECT_EQ(host_->CallsOf("moreGame").size(), 1u);
        // The calls of host_ are cleared each turn but the log is not, so the second turn finds
        // the line of the first as well: 1, then 2.
        EXPECT_EQ(LogCount("moreGame"), supported ? 1u : 2u);
        engine::DestroyImmediate(node);
    }
}

}  // namespace
}  // namespace menu_test
