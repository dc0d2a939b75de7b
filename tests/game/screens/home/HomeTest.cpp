// The home screen and the level list on the real templates and tables: which buttons show,
// the level shown and played, the list's scroll and stars, the spin hint's event, the dimmed
// background and the back key.

#include <optional>
#include <string>
#include <vector>

#include "client/EventManager.h"
#include "engine/assets/Template.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Screen.h"
#include "framework/ui/stack/UIMod.h"
#include "game/screens/board/GameController.h"
#include "game/screens/home/LevelBoard.h"
#include "game/screens/home/LevelItem.h"
#include "game/screens/home/LoadingBoard.h"
#include "game/screens/home/MainBGManager.h"
#include "game/puzzle/DataController.h"
#include "game/services/GameEvents.h"
#include "game/services/Services.h"
#include "tests/game/screens/MenuFixture.h"

namespace menu_test {
namespace {

// The tests share one way in: Boot brings up the home screen, after which a test changes the
// profile through Services, opens or closes pages through ModMenu, and calls Step so the change
// can take effect before anything is read.
class HomeTest : public MenuFixture {
  protected:
    int Total() const { return game::Services::Levels->TotalLevel(); }
    // Shows the list, lets one frame pass, then takes the component from the first item of the top
    // group. The result is null when no group is on the stack or that item is not a LevelBoard, so
    // callers that use the list check it first.
    ui::LevelBoard* OpenList() {
        ui::LevelBoard::Show();
        Step();
        auto top = ui::ModMenu::Ins()->TopGroup();
        return top ? top->items.front().instance->GetComponent<ui::LevelBoard>() : nullptr;
    }
};

// Visibility is read with ActiveInHierarchy, so a button under an inactive parent counts as hidden
// too. Each node is first asserted to exist, because a renamed path would otherwise be a null
// dereference instead of a named failure.
TEST_F(HomeTest, OnlyButtonsWithADialogShow) {
    ui::MainBoard* board = Boot();
    ASSERT_NE(board, nullptr);
    for (const char* hidden : {"Bottom/HelpBtn"}) {
        ASSERT_NE(Find(hidden), nullptr) << hidden;
        EXPECT_FALSE(Find(hidden)->ActiveInHierarchy()) << hidden;
    }
    for (const char* shown :
         {"Center/GameBtn", "Bottom/MenuBtn", "Bottom/MoreGameBtn", "Top/NoAdBtn", "Top/SpinBtn",
          "Top/SignBtn", "Top/SettingBtn", "Top/GiftBtn", "Top/ShopBtn", "Top/ThemeBtn",
          "Top/Coins", "Top/TreasureBox", "Top/TrySkin", "Top/PigProp"}) {
        ASSERT_NE(Find(shown), nullptr) << shown;
        EXPECT_TRUE(Find(shown)->ActiveInHierarchy()) << shown;
    }
    EXPECT_EQ(board->LevelText->text, "Level 1");
    EXPECT_EQ(Find("Center/GameBtn/Text")->GetComponent<engine::Text>()->text, "Play");
    // This button opens no dialog here; its effect is a single moreGame call to the host.
    ASSERT_TRUE(Click(Find("Bottom/MoreGameBtn")));
    EXPECT_EQ(host_->CallsOf("moreGame").size(), 1u);
}

TEST_F(HomeTest, TheHomeScreenShowsCoinsAndPiggyMoneyAndOpensTheirDialogs) {
    Boot();
    // Adds only the difference, so the total is 250 whatever the profile starts with: holding 100,
    // the change is 150. No frame passes before the label is read, so it has to follow the change
    // at once.
    game::Services::Common->ChangeItemAmount(
        game::ItemType::Coin, 250 - game::Services::Common->GetItemAmount(game::ItemType::Coin));
    EXPECT_EQ(Find("Top/Coins/Amount")->GetComponent<engine::Text>()->text, "250");
    // The label is read only after the event, so this checks the refresh through AddPigMoney and
    // not one caused by the assignment.
    game::Services::Common->Money = 40;
    game::GameEvents::Trigger("AddPigMoney");
    EXPECT_EQ(Find("Top/PigProp/Money")->GetComponent<engine::Text>()->text, "40");
    struct Case {
        const char* press;
        const char* opens;
    } cases[] = {{"Top/PigProp", "PiggyBankDialog"}, {"Top/Coins/Plus", "GetCoinDialog"},
                 {"Top/ShopBtn", "ShopDialog"},     {"Top/GiftBtn", "GiftDialog"},
                 {"Top/ThemeBtn", "ThemeDialog"}};
    // Each dialog is closed before the next press, since an open one would lie over the home
    // screen's buttons. The group is held in top, so exactly the one just opened is closed, and
    // two frames pass before the next click.
    for (const auto& c : cases) {
        ASSERT_TRUE(Click(Find(c.press))) << c.press;
        Step();
        auto top = ui::ModMenu::Ins()->TopGroup();
        ASSERT_TRUE(top && !top->items.empty());
        EXPECT_EQ(top->items.back().prefab->Name(), c.opens) << c.press;
        ui::ModMenu::Ins()->BackSpecified(top, true);
        Step();
        Step();
    }
    // No level clock started from the home screen.
    EXPECT_FALSE(game::DataController::Instance()->IsGameStart());
}

TEST_F(HomeTest, GiftButtonShowsWhileTheGiftIsNotTaken) {
    ui::MainBoard* board = Boot();
    // The last false matters: it shows that the button comes back, not only that it can be hidden.
    for (bool taken : {false, true, false}) {
        game::Services::Common->GiftBox = taken;
        board->CheckGiftBox();
        EXPECT_EQ(Find("Top/GiftBtn")->ActiveSelf(), !taken) << taken;
    }
}

// Checks that the level text and the board agree on the same limited level. A profile beyond the
// table, such as Total() + 40, shows and plays Total(), while 1, 7 and Total() itself pass through
// unchanged.
TEST_F(HomeTest, PlayStartsTheShownLevelWithinTheLevelCount) {
    Boot();
    struct Case {
        int profile;
        int played;
    } cases[] = {{1, 1}, {7, 7}, {Total(), Total()}, {Total() + 40, Total()}};
    for (const auto& c : cases) {
        game::Services::Common->Level = c.profile;
        // The level text follows when the home screen comes back.
        ASSERT_NE(OpenList(), nullptr);
        ui::ModMenu::Ins()->Back(true);
        Step();
        EXPECT_EQ(ui::MainBoard::Ins()->LevelText->text, "Level " + std::to_string(c.played));
        ASSERT_TRUE(Click(Find("Center/GameBtn")));
        EXPECT_EQ(BoardLevel(), c.played) << c.profile;
        // The board has to be gone before the next case, which again opens the list over the home
        // screen; BoardLevel reads 0 once no level is on show.
        game::GameController::GoHome();
        Step();
        ASSERT_EQ(BoardLevel(), 0);
    }
}

// Up to level 20 the result is -1, and so it is for an empty list whatever the level. From 21 on
// it is the level minus 9, so 21 gives 12 and 60 gives 51, held to the last index: level 90 of 40
// would give 81 and becomes 39.
TEST_F(HomeTest, ScrollIndexOfTheLevelList) {
    struct Case {
        int level, count, index;
    } cases[] = {{1, 100, -1},  {20, 100, -1}, {21, 100, 12},
                 {60, 100, 51}, {90, 40, 39},  {21, 0, -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(ui::LevelBoard::ScrollIndex(c.level, c.count), c.index)
            << c.level << "/" << c.count;
    }
}

// Covers both sides of the ScrollIndex threshold on the real list: level 20 gives -1 and leaves
// the list at the top, level 21 gives 12 and moves it.
TEST_F(HomeTest, TheListOpensAtTheTopUpToLevelTwentyAndScrollsFromTwentyOne) {
    Boot();
    // Row 12 must exist with enough rows after it for the list to have somewhere to scroll.
    ASSERT_GE(Total(), 30);
    for (int level : {20, 21}) {
        game::Services::Common->Level = level;
        ui::LevelBoard* list = OpenList();
        ASSERT_NE(list, nullptr);
        Step();
        EXPECT_EQ(list->levelScroller->Count(), Total());
        if (level == 20) {
            EXPECT_FLOAT_EQ(list->levelScroller->ScrollPosition(), 0.0f);
            EXPECT_NE(list->levelScroller->ItemAt(0), nullptr);
        } else {
            EXPECT_GT(list->levelScroller->ScrollPosition(), 0.0f);
            // The list keeps cells only for rows in or near its view, so a null item for row 0
            // shows that the top has really been scrolled away.
            EXPECT_EQ(list->levelScroller->ItemAt(0), nullptr);
            ASSERT_NE(list->levelScroller->ItemAt(12), nullptr);
        }
        ui::ModMenu::Ins()->Back(true);
        Step();
    }
    // The header counts the stars won against three per tile-table level.
    game::Services::Common->TotalStar = 5;
    // The list is opened again after the star total changes, so the header is filled from the new
    // value.
    ui::LevelBoard* list = OpenList();
    EXPECT_EQ(list->starText->text,
              "5 / " + std::to_string(game::SquareConfig::Instance()->LevelData().size() * 3));
}

// With the profile at level 4, levels 1 to 3 are reached, 4 is current and 5 upwards are locked.
// One cell is given each case in turn, so every SetData must also undo what the case before it
// switched on.
TEST_F(HomeTest, CellsShowTheBestStarsMarkTheCurrentLevelAndLockTheLevelsNotReached) {
    Boot();
    game::Services::Common->Level = 4;
    auto cell = kitbase::ui::UIMod::GetPrefab("UI/LevelItem");
    ASSERT_NE(cell, nullptr);
    // The cell is created without a parent, so ActiveInHierarchy depends on the cell's own nodes
    // alone. It belongs to no screen, which is why the test destroys it at the end.
    engine::Node* n = cell->Instantiate(nullptr);
    auto* item = n->GetComponent<ui::LevelItem>();
    ASSERT_NE(item->currentObj.Get(), nullptr);
    // Stars as drawn: a star counts only while the reached look that holds it shows.
    auto count = [&](const std::vector<engine::Ref<engine::Node>>& list) {
        int on = 0;
        for (const auto& s : list) on += s->ActiveInHierarchy() ? 1 : 0;
        return on;
    };
    // A reached level splits three stars into gold and grey: 2 won gives 2 gold and 1 grey. The
    // current level draws neither kind, even with 2 stars stored, and a locked one draws none.
    struct Case {
        int level, stars, grey, gold;
        bool current, locked;
    } cases[] = {{1, 0, 3, 0, false, false}, {1, 1, 2, 1, false, false},
                 {2, 2, 1, 2, false, false}, {3, 3, 0, 3, false, false},
                 {4, 0, 0, 0, true, false},  {4, 2, 0, 0, true, false},
                 {5, 0, 0, 0, false, true},  {9, 0, 0, 0, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " with " + std::to_string(c.stars) + " stars");
        item->SetData(game::LeveInfo(c.level, c.stars));
        EXPECT_EQ(count(item->greyStars), c.grey);
        EXPECT_EQ(count(item->stars), c.gold);
        EXPECT_EQ(item->unlockObj->ActiveSelf(), !c.locked);
        EXPECT_EQ(item->lockObj->ActiveSelf(), c.locked);
        EXPECT_EQ(item->currentObj->ActiveInHierarchy(), c.current);
        // A locked cell's number is left unchecked, as its unlocked look is switched off.
        if (!c.locked) {
            EXPECT_EQ(item->levelText->text, std::to_string(c.level));
        }
    }
    engine::DestroyImmediate(n);
}

// Items are indexed from 0 and levels from 1, so with the profile at 3, item 3 is the locked level
// 4 and item 2 is the playable level 3.
TEST_F(HomeTest, ACellClickClosesTheListAndPlaysItsLevelButALockedOneStays) {
    Boot();
    game::Services::Common->Level = 3;
    ui::LevelBoard* list = OpenList();
    ASSERT_NE(list, nullptr);
    Step();
    engine::Node* fourth = list->levelScroller->ItemAt(3);
    ASSERT_NE(fourth, nullptr);
    // The click's own result is not checked; what counts is that no board starts and the list
    // stays on top.
    Click(fourth);
    Step();
    EXPECT_EQ(BoardLevel(), 0);
    EXPECT_EQ(ui::ModMenu::Ins()->TopGroup()->items.front().instance.Get(), list->node());
    engine::Node* third = list->levelScroller->ItemAt(2);
    ASSERT_NE(third, nullptr);
    ASSERT_TRUE(Click(third));
    EXPECT_EQ(BoardLevel(), 3);
    Step();
    // The list is closed: the board's page lies over the home page, which shows only itself.
    const auto& pages = ui::ModMenu::Ins()->Pages();
    ASSERT_EQ(pages.size(), 2u);
    ASSERT_EQ(pages.front()->groups.size(), 1u);
    EXPECT_EQ(pages.front()->groups.front(), ui::MainBoard::Group);
}

// The same event is sent twice in the same resting state, once with the home screen covered and
// once after it returns, so only the enabled state can explain a difference.
TEST_F(HomeTest, TheSpinEventActsOnlyWhileTheHomeScreenIsEnabled) {
    ui::MainBoard* board = Boot();
    ASSERT_GT(game::MiscConfig::SpinCount, 0);
    EXPECT_TRUE(board->SpinAnimating());   // a fresh profile may spin
    game::Services::Spin->WatchAddTime();  // the wheel rests
    // Brings the button in line with the resting wheel, so that a later animation is not left over
    // from the first check.
    board->CheckSpin(false);
    EXPECT_FALSE(board->SpinAnimating());
    ASSERT_NE(OpenList(), nullptr);  // covers the home screen, which disables it
    gameclient::EventManager::CanSpin.Trigger();
    EXPECT_FALSE(board->SpinAnimating());
    ui::ModMenu::Ins()->Back(true);
    Step();
    gameclient::EventManager::CanSpin.Trigger();
    EXPECT_TRUE(board->SpinAnimating());
    EXPECT_TRUE(board->spinRedPoint->ActiveSelf());
}

TEST_F(HomeTest, TheBackgroundDimsWhileAPageCoversTheHomeScreen) {
    Boot();
    ui::MainBGManager* bg = ui::MainBGManager::Ins();
    ASSERT_NE(bg, nullptr);
    ASSERT_NE(OpenList(), nullptr);
    EXPECT_FLOAT_EQ(bg->flower->color.a, ui::MainBGManager::kCoveredAlpha);
    EXPECT_FLOAT_EQ(bg->word->color.a, ui::MainBGManager::kCoveredAlpha);
    // The flower and the word stay visible but faded, while the nodes in hide are switched off
    // entirely.
    for (const auto& n : bg->hide) EXPECT_FALSE(n->ActiveSelf());
    ui::ModMenu::Ins()->Back(true);
    Step();
    EXPECT_FLOAT_EQ(bg->flower->color.a, 1.0f);
    for (const auto& n : bg->hide) EXPECT_TRUE(n->ActiveSelf());
}

TEST_F(HomeTest, TheBackKeyClosesTheListButNeverTheHomeScreen) {
    Boot();
    ASSERT_NE(OpenList(), nullptr);
    engine::UISystem::RebuildNow();
    // True means the key was taken by something, here the open list.
    EXPECT_TRUE(engine::EventSystem::Back());
    Step();
    EXPECT_EQ(ui::ModMenu::Ins()->TopGroup(), ui::MainBoard::Group);
    // The result is ignored this time; the test only requires that the home group stays on top.
    engine::EventSystem::Back();
    Step();
    EXPECT_EQ(ui::ModMenu::Ins()->TopGroup(), ui::MainBoard::Group);
    EXPECT_NE(ui::MainBoard::Ins(), nullptr);
}

TEST_F(HomeTest, EscapeClosingTheListDoesNotQuitButOnTheHomeScreenItDoes) {
    Boot();
    // Key changes land after the platform's start of the frame, as a real key would.
    std::optional<bool> pending;
    // Clearing pending after the injection sends each key change once, so frames without a new
    // value leave the key as it is.
    engine::Engine::AddFrameHook(engine::FramePhase::PlatformEvents, [&] {
        if (pending) engine::Input::InjectKey(engine::KeyCode::Escape, *pending);
        pending.reset();
    });
    // Key down and key up fall in separate frames, and a third frame lets the outcome settle.
    auto press = [&] {
        pending = true;
        Step();
        pending = false;
        Step();
        Step();
    };
    ASSERT_NE(OpenList(), nullptr);
    press();
    EXPECT_EQ(ui::ModMenu::Ins()->TopGroup(), ui::MainBoard::Group);
    EXPECT_TRUE(host_->CallsOf("quit").empty());
    press();
    EXPECT_EQ(host_->CallsOf("quit").size(), 1u);
    EXPECT_NE(ui::MainBoard::Ins(), nullptr);
}

TEST_F(HomeTest, TheLoadingPageStartsLoadsTheSceneAndFinishes) {
    Boot();
    engine::SceneManager::RegisterScene("Other", [] { engine::Node::Create("OtherRoot"); });
    std::vector<std::string> order;
    // The start callback has run by the time Show returns, before any frame; finish follows within
    // two frames, when the new scene is active.
    ui::LoadingBoard::Show(
        "Other", [&] { order.push_back("start"); }, [&] { order.push_back("finish"); });
    EXPECT_EQ(order, std::vector<std::string>{"start"});
    Step();
    Step();
    EXPECT_EQ(order, (std::vector<std::string>{"start", "finish"}));
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Other");
}

}  // namespace
}  // namespace menu_test

namespace menu_test {
namespace {

// The banner keeps the bottom strip of the window (the desktop host's share of its height).
constexpr float kBannerShare = 0.08f;

TEST_F(HomeTest, TheListsLastRowShowsWholeAboveTheBannerStripAtEveryWindowSize) {
    Boot();
    struct Size {
        int w, h;
    } sizes[] = {{540, 960}, {1080, 1920}, {400, 1000}, {1280, 720}, {1920, 1080}, {800, 800}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        // The size is set before the list opens, so each case lays out a new list for that window.
        engine::Screen::SetWindowSize(s.w, s.h);
        ui::LevelBoard* list = OpenList();
        ASSERT_NE(list, nullptr);
        const int last = list->levelScroller->Count() - 1;
        // The index of the last row is Count() - 1. The frame and the rebuild that follow are
        // needed before its cell and corners can be read.
        list->levelScroller->ScrollTo(last, 1.0f, 1.0f);
        Step();
        engine::UISystem::RebuildNow();
        engine::Node* cell = list->levelScroller->ItemAt(last);
        ASSERT_NE(cell, nullptr);
        // The share is turned into canvas units to match the corners: a canvas 1920 high gives a
        // strip of 153.6.
        const float banner = kBannerShare * engine::Screen::CanvasSize().y;
        const auto view = list->levelScroller->node()->GetWorldCorners();
        const auto row = cell->GetWorldCorners();
        EXPECT_GE(view[0].y, banner);
        EXPECT_GE(row[0].y, banner);
        // The whole cell inside the list's view, so it is not clipped either.
        EXPECT_GE(row[0].y, view[0].y - 0.5f);
        // Corner 0 gives the lower edge and corner 1 the upper; half a unit is allowed for
        // rounding.
        EXPECT_LE(row[1].y, view[1].y + 0.5f);
        ui::ModMenu::Ins()->Back(true);
        Step();
    }
    // The window size outlives the list, so it is put back for the tests that follow.
    engine::Screen::Reset();
}

}  // namespace
}  // namespace menu_test
