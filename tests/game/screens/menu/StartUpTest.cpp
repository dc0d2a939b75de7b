// The first scene's start-up on the real assets: the language choice, the dictionaries' order,
// the client before the services, the home screen 0.2 s after the services with MainBoardShow
// after it, the banner, and the update check's timing (updates are switched off).

#include <filesystem>
#include <string>
#include <vector>

#include "client/EventManager.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizedUtil.h"
#include "framework/security/PlayerPrefsAES.h"
#include "game/screens/common/CommonTip.h"
#include "game/screens/menu/LString.h"
#include "tests/game/screens/MenuFixture.h"

namespace menu_test {
namespace {

using kitbase::localization::LanguageEnum;
using kitbase::localization::Localization;
using kitbase::localization::LocalizedUtil;
using kitbase::update::UpdateManager;

class StartUpTest : public MenuFixture {
  protected:
    void ClearScene() {
        for (engine::Node* root : engine::SceneManager::GetRootNodes()) {
            engine::DestroyImmediate(root);
        }
        game::Services::Reset();
    }
};

TEST_F(StartUpTest, LanguageFromThePreferenceElseTheSystemRule) {
    struct Case {
        const char* stored;  // nullptr: no preference
        const char* system;
        LanguageEnum expected;
        const char* play;  // the Play button's text in that language
    } cases[] = {
        {"ZH", "en_US", LanguageEnum::zh, "开始游戏"},
        {"zh", "en_US", LanguageEnum::zh, "开始游戏"},
        {"1001", "en_US", LanguageEnum::zht, "開始遊戲"},
        {"xx", "zh_TW", LanguageEnum::zht, "開始遊戲"},
        {"5", "zh_CN", LanguageEnum::zh, "开始游戏"},  // a number that names no language
        {"fr", "zh_CN", LanguageEnum::fr, nullptr},    // honoured, though no texts exist for it
        {nullptr, "fr_FR", LanguageEnum::en, "Play"},
        {nullptr, "zh_CN", LanguageEnum::zh, "开始游戏"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stored ? c.stored : "(none)") + " / " + c.system);
        ClearScene();
        // An empty value reads as none.
        kitbase::security::PlayerPrefsAES::SetString("lang", c.stored ? c.stored : "");
        Localization::SetSystemLocale(c.system);
        ui::MenuScene::Build();
        Step();
        EXPECT_EQ(Localization::Language(), c.expected);
        EXPECT_EQ(engine::Text::Language(), kitbase::localization::LanguageName(c.expected));
        if (c.play) {
            EXPECT_EQ(LocalizedUtil::T(LString::MainBoard_Center_GameBtn_Text), c.play);
        }
    }
}

TEST_F(StartUpTest, ClientThenServicesThenHomeAfterAFifthOfASecondThenTheEvent) {
    ui::MenuScene::Build();
    ASSERT_NE(ui::ModMenu::Ins(), nullptr);
    Step();
    // Language and texts come first; the client waits for its native init (next frame).
    EXPECT_EQ(LocalizedUtil::T("UI_GAMEBOARD_ONUISHOWARGS", 3), "Level 3");
    ASSERT_NE(gameclient::Client::Ins(), nullptr);
    EXPECT_FALSE(gameclient::Client::IsInited());
    EXPECT_FALSE(game::Services::IsLoaded());

    std::vector<std::string> order;
    gameclient::EventManager::MainBoardShow.Register(
        [&](const gameclient::ClientEvent&, const gameclient::ClientEvent::Args& args) {
            EXPECT_TRUE(args.empty());
            order.push_back(ui::MainBoard::Ins() ? "event after home" : "event before home");
        });
    for (int i = 0; i < 30 && !game::Services::IsLoaded(); ++i) Step();
    ASSERT_TRUE(game::Services::IsLoaded());
    EXPECT_TRUE(gameclient::Client::IsInited());
    const auto banner = host_->CallsOf("showBannerAds");
    ASSERT_EQ(banner.size(), 1u);
    EXPECT_EQ(banner[0].args.at(0), "");  // the empty placement
    // With updates off the one check request is ignored.
    EXPECT_EQ(UpdateManager::CheckRequests(), 1);
    EXPECT_FALSE(UpdateManager::Enabled());

    Run(0.15f);
    EXPECT_EQ(ui::MainBoard::Ins(), nullptr);
    Run(0.1f);
    ASSERT_NE(ui::MainBoard::Ins(), nullptr);
    EXPECT_EQ(order, std::vector<std::string>{"event after home"});
    // The home screen asks for the banner too.
    EXPECT_EQ(host_->CallsOf("showBannerAds").size(), 2u);
}

TEST_F(StartUpTest, APausedGameNeverOpensTheHomeScreen) {
    engine::Time::SetTimeScale(0.0f);
    ui::MenuScene::Build();
    Run(2.0f);
    EXPECT_TRUE(game::Services::IsLoaded());
    EXPECT_EQ(ui::MainBoard::Ins(), nullptr);
    engine::Time::SetTimeScale(1.0f);
    Run(0.3f);
    EXPECT_NE(ui::MainBoard::Ins(), nullptr);
}

TEST_F(StartUpTest, ResumeChecksForUpdatesOnlyAfterThreeHoursSinceAPassedCheck) {
    Boot();
    ui::ModMenu* menu = ui::ModMenu::Ins();
    const int before = UpdateManager::CheckRequests();
    // No passed check yet in this run: a resume sends nothing.
    engine::Engine::SetPaused(true);
    engine::Engine::SetPaused(false);
    EXPECT_EQ(UpdateManager::CheckRequests(), before);

    menu->OnPassUpdate();
    EXPECT_EQ(menu->hasPatch, 0);
    EXPECT_EQ(gameclient::Client::Ins()->Inited, true);  // no restart without a patch
    struct Case {
        int64_t after;
        int requests;
    } cases[] = {{10800, 0}, {10801, 1}};
    const int64_t passed = ui::ModMenu::passUpdateTime;
    for (const auto& c : cases) {
        const int start = UpdateManager::CheckRequests();
        clock_->SetUnixSeconds(passed + c.after);
        engine::Engine::SetPaused(true);
        engine::Engine::SetPaused(false);
        EXPECT_EQ(UpdateManager::CheckRequests() - start, c.requests) << c.after;
    }
}

TEST_F(StartUpTest, APatchFoundThenPassedRestartsOnce) {
    Boot();
    ui::ModMenu* menu = ui::ModMenu::Ins();
    gameclient::Client* first = gameclient::Client::Ins();
    menu->OnFindPatchUpdate("p1", 2.5f);
    EXPECT_EQ(menu->hasPatch, 1);
    menu->OnPassUpdate();
    EXPECT_EQ(menu->hasPatch, 0);
    // The restart reloads the first scene, whose start-up makes a new client and menu.
    for (int i = 0; i < 5; ++i) Step();
    EXPECT_NE(gameclient::Client::Ins(), first);
    EXPECT_NE(ui::ModMenu::Ins(), nullptr);
}

// A store whose changes cannot reach the disk (here a folder stands where its file should be)
// tells the player once, with a tip, when the game has started; later failed saves say nothing.
TEST_F(StartUpTest, AStoreThatCannotSaveTellsThePlayerOnceWithATip) {
    engine::Prefs::Close();
    std::filesystem::remove_all(dir_ / "prefs.db");
    std::filesystem::create_directory(dir_ / "prefs.db");
    engine::Prefs::Open(dir_ / "prefs.db");
    ASSERT_NE(engine::Prefs::SaveProblem(), "");
    Boot();
    ui::CommonTip* tip = ui::CommonTip::Ins();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->node()->ActiveInHierarchy());
    ASSERT_NE(tip->content, nullptr);
    EXPECT_EQ(tip->content->text, "Progress cannot be saved on this device right now");
    Run(3.0f);
    EXPECT_FALSE(tip->node()->ActiveInHierarchy());
    game::Services::Common->ChangeItemAmount(game::ItemType::Coin, 5);  // saves, and fails
    engine::Engine::SetPaused(true);
    engine::Engine::SetPaused(false);
    Step();
    EXPECT_FALSE(tip->node()->ActiveInHierarchy());
}

TEST_F(StartUpTest, DestroyingTheMenuEmptiesTheDictionary) {
    Boot();
    ASSERT_EQ(LocalizedUtil::T(LString::MainBoard_Center_GameBtn_Text), "Play");
    engine::DestroyImmediate(ui::ModMenu::Ins()->node());
    EXPECT_EQ(ui::ModMenu::Ins(), nullptr);
    EXPECT_EQ(LocalizedUtil::T(LString::MainBoard_Center_GameBtn_Text),
              "MainBoard_Center_GameBtn_Text");
}

// The three dictionaries load in the order TarnText, ScriptText, UIPrefabText: a later file
// wins a key two of them share.
class DictionaryOrderTest : public MenuFixture {
  protected:
    std::string AssetsDir() override {
        namespace fs = std::filesystem;
        const fs::path copy = dir_ / "assets";
        fs::copy(TILESTACK_SOURCE_DIR "/assets", copy, fs::copy_options::recursive);
        for (const char* name : {"TarnText", "ScriptText", "UIPrefabText"}) {
            const fs::path file = copy / "en" / (std::string(name) + ".json");
            std::string text = dir_.Read("assets/en/" + std::string(name) + ".json");
            const std::string probes = std::string("{\n  \"ProbeAll\": \"") + name +
                                       "\",\n  \"Probe" + (name[0] == 'U' ? "Late" : "Early") +
                                       "\": \"" + name + "\",";
            text.replace(text.find('{'), 1, probes);
            fs::remove(file);
            dir_.Write("assets/en/" + std::string(name) + ".json", text);
        }
        return copy.string();
    }
};

TEST_F(DictionaryOrderTest, LaterDictionariesWin) {
    ui::MenuScene::Build();
    Step();
    EXPECT_EQ(LocalizedUtil::T("ProbeAll"), "UIPrefabText");
    EXPECT_EQ(LocalizedUtil::T("ProbeEarly"), "ScriptText");
    EXPECT_EQ(LocalizedUtil::T("ProbeLate"), "UIPrefabText");
}

}  // namespace
}  // namespace menu_test
