// The wallpaper and tile-set picker on a running board: pages of nine, locked and open cells,
// the unlock dialog's video, tab switches, the listeners it leaves behind, and the tried
// wallpaper.

#include <string>
#include <vector>

#include "client/EventManager.h"
#include "engine/storage/Prefs.h"
#include "game/screens/skins/GetThemeDialog.h"
#include "game/screens/skins/SkinCells.h"
#include "game/screens/skins/ThemeDialog.h"
#include "game/screens/skins/TrySkin.h"
#include "game/services/TableData.h"
#include "tests/game/screens/ScreensFixture.h"

namespace {

using game::TableData;

// Rows 0 and 1 carry 0 and are open from the start. Later rows carry i * 5, such as 15 for row 3,
// and start locked. The names repeat after ten rows, so row 12 uses skin_2 and theme_2 again.
std::vector<TableData::Row> Rows(int n) {
    std::vector<TableData::Row> rows;
    for (int i = 0; i < n; ++i) {
        rows.push_back({i,
                        {i < 2 ? 0 : i * 5, "skin_" + std::to_string(i % 10),
                         "theme_" + std::to_string(i % 10)}});
    }
    return rows;
}

// Base for the picker tests. A test calls Table before OpenPicker, because the picker builds its
// pages from the table in use at that moment.
class SkinViewsTest : public screens_test::ScreensFixture {
  protected:
    // A first start on these rows: the maps the start-up stored for the packaged table go.
    TableData& Table(int rows = 10) {
        engine::Prefs::DeleteKey(TableData::kSkinKey);
        engine::Prefs::DeleteKey(TableData::kThemeKey);
        return TableData::Use(Rows(rows), 1);
    }
    game::ThemeDialog* OpenPicker() {
        game::ThemeDialog::Show();
        Step(0.2f);
        return Top<game::ThemeDialog>();
    }
    // The cell showing entry i of the skin (or theme) tab's first page.
    template <class Cell>
    Cell* CellOf(game::ThemeDialog* picker, int i, bool skin) {
        // Cell must match the flag: SkinCell with true, ThemeCell with false. A missing list,
        // page, cell or component gives null instead of a crash, so a test can assert on the
        // result.
        engine::RecyclingList* list =
            skin ? picker->SkinScroller.Get() : picker->ThemeScroller.Get();
        engine::Node* page = list ? list->ItemAt(0) : nullptr;
        engine::Node* cell = page ? page->FindChild("Cell" + std::to_string(i)) : nullptr;
        return cell ? cell->GetComponent<Cell>() : nullptr;
    }
};

TEST_F(SkinViewsTest, PagesOfNineHideTheCellsPastTheLastEntryAndOneDotShowsPerPage) {
    // The page count is the rows divided by nine, rounded up: 10 rows make 2 pages with 1 cell on
    // the last, and 20 make 3 pages with 2. Nine rows check that a full page does not bring an
    // empty one after it.
    struct Case {
        int rows;
        int pages;
        int lastCells;
    } cases[] = {{1, 1, 1}, {9, 1, 9}, {10, 2, 1}, {20, 3, 2}};
    for (const Case& c : cases) {
        Table(c.rows);
        auto* picker = OpenPicker();
        ASSERT_NE(picker, nullptr);
        engine::RecyclingList* list = picker->SkinScroller.Get();
        EXPECT_EQ(list->Count(), c.pages) << c.rows;
        EXPECT_EQ(picker->_ScrollRectPoints->PageIndex(), 0);
        engine::Node* dots = picker->_ScrollRectPoints->node();
        // The loop covers all the dot nodes, including those beyond the page count, which must be
        // hidden.
        for (int i = 0; i < dots->ChildCount(); ++i)
            EXPECT_EQ(dots->GetChild(i)->ActiveSelf(), i < c.pages) << c.rows << " dot " << i;
        // The first dot's child marks the current page, and the picker opens on page 0.
        EXPECT_TRUE(dots->GetChild(0)->GetChild(0)->ActiveSelf());
        list->ScrollToPage(c.pages - 1, false);
        Step(0.2f);
        // The last page is read only after the scroll and a step, so that the list has had time to
        // bring it in.
        engine::Node* last = list->ItemAt(c.pages - 1);
        ASSERT_NE(last, nullptr) << c.rows;
        auto* grid = last->GetComponent<game::SkinGrid>();
        // Cells past the last entry stay in the grid and are only hidden, so all of them are
        // checked.
        for (size_t i = 0; i < grid->skinCellArr.size(); ++i)
            EXPECT_EQ(grid->skinCellArr[i]->obj->ActiveSelf(), static_cast<int>(i) < c.lastCells)
                << c.rows << " cell " << i;
        picker->OnCloseClick();
        Step(0.5f);
    }
}

TEST_F(SkinViewsTest, AnOpenCellIsPutInUseOnTheRunningBoardAndALockedOneOffersAVideo) {
    Table(10);
    // The board has to be running before the picker opens, because the test then reads the new
    // background and tiles from it.
    Play(2);
    auto* picker = OpenPicker();
    ASSERT_NE(picker, nullptr);
    // An open wallpaper: in use at once, the board's background follows, the frame moves.
    auto* skin1 = CellOf<game::SkinCell>(picker, 1, true);
    ASSERT_NE(skin1, nullptr);
    EXPECT_FALSE(skin1->lockObj->ActiveSelf());
    EXPECT_FALSE(skin1->frame->ActiveSelf());
    // The click goes through the event system rather than straight to a handler, so it also proves
    // that the cell can be hit.
    ASSERT_TRUE(engine::EventSystem::Click(skin1->node()));
    Step(0.1f);
    EXPECT_EQ(TableData::Ins()->CurUseSkinId(), 1);
    EXPECT_EQ(Data()->SceneIndex(), 1);
    EXPECT_EQ(Data()->GetSceneImage(), "Theme/i_skin_1");
    // The cells are looked up again after the change, since a refresh may have replaced the ones
    // found before. Exactly one of the two frames may show.
    EXPECT_TRUE(CellOf<game::SkinCell>(picker, 1, true)->frame->ActiveSelf());
    EXPECT_FALSE(CellOf<game::SkinCell>(picker, 0, true)->frame->ActiveSelf());

    // A locked one opens its unlock dialog with the wallpaper's title, text and icon.
    auto* skin3 = CellOf<game::SkinCell>(picker, 3, true);
    EXPECT_TRUE(skin3->lockObj->ActiveSelf());
    ASSERT_TRUE(engine::EventSystem::Click(skin3->node()));
    Step(0.1f);
    auto* unlock = Top<game::GetThemeDialog>();
    ASSERT_NE(unlock, nullptr);
    EXPECT_TRUE(unlock->isSkin);
    EXPECT_TRUE(unlock->titleSkin->ActiveSelf());
    EXPECT_FALSE(unlock->titleTheme->ActiveSelf());
    EXPECT_EQ(unlock->itemDesText->text, T("GETTHEMEDIALOG_ONUISHOW"));
    EXPECT_EQ(Stats().back().id, "Ad_Wallpaper");
    // The "Open" parameter carries the id of the wallpaper that was tapped, not a count.
    EXPECT_EQ(Stats().back().parameters["Open"].AsInt(), 3);
    unlock->OnCloseClick();
    Step(0.5f);

    // The tile-set tab: an open set changes the tiles on the board at once.
    picker->themeToggle->SetIsOn(true);
    Step(0.1f);
    EXPECT_TRUE(picker->themeON);
    auto* theme1 = CellOf<game::ThemeCell>(picker, 1, false);
    ASSERT_NE(theme1, nullptr);
    // Make sure that the cell is the open set 1 before clicking. A locked one would open the
    // unlock dialog instead of changing the tiles.
    ASSERT_EQ(theme1->_themeCell.TemeId, 1);
    ASSERT_TRUE(theme1->_themeCell.isUnlock);
    ASSERT_TRUE(engine::EventSystem::Click(theme1->node()));
    Step(0.1f);
    EXPECT_EQ(TableData::Ins()->CurUseThemeId(), 1);
    EXPECT_EQ(Data()->SquareIndex(), 1);
    // Entries without a tile or sprite are skipped, and the first one with a sprite stands for the
    // board, so the loop stops there.
    for (const auto& [key, ref] : Data()->Cells().Entries()) {
        if (ref && ref->GetSprite()) {
            EXPECT_EQ(ref->GetSprite()->atlas, "Atlas/SquareSprite_1");
            break;
        }
    }
    auto* theme4 = CellOf<game::ThemeCell>(picker, 4, false);
    ASSERT_TRUE(engine::EventSystem::Click(theme4->node()));
    Step(0.1f);
    unlock = Top<game::GetThemeDialog>();
    ASSERT_NE(unlock, nullptr);
    // Both tabs share one unlock dialog, and this flag chooses its title, text and statistic.
    EXPECT_FALSE(unlock->isSkin);
    EXPECT_TRUE(unlock->titleTheme->ActiveSelf());
    EXPECT_EQ(unlock->itemDesText->text, T("GETTHEMEDIALOG_ONUISHOW_1"));
    EXPECT_EQ(Stats().back().id, "Ad_SquareTheme");
}

TEST_F(SkinViewsTest, TheUnlockVideoUnlocksOnlyWhenWatchedAndClosesOnlyItsDialog) {
    TableData& table = Table(10);
    VideosReady();
    auto* picker = OpenPicker();
    // Entry 4 is locked because its row carries 4 * 5 = 20.
    ASSERT_TRUE(engine::EventSystem::Click(CellOf<game::SkinCell>(picker, 4, true)->node()));
    Step(0.1f);
    auto* unlock = Top<game::GetThemeDialog>();
    ASSERT_NE(unlock, nullptr);
    unlock->OnLookVideoClick();
    unlock->OnLookVideoClick();  // a second tap while it plays
    EXPECT_EQ(VideoCount(), 1);
    // The third argument of the recorded call is the id that the answer must carry to reach its
    // request. Status false means that the video was not watched to the end.
    host_->Respond(std::stoi(host_->CallsOf("showVideoAds").at(0).args.at(2)),
                   R"({"Status":false})", screens_test::Mode::AtOnce);
    Step(0.1f);
    EXPECT_FALSE(table.IsSkinUnlock(4));
    EXPECT_EQ(Top<game::GetThemeDialog>(), unlock);
    // The unfinished video has released the button, so this tap sends a second request, which
    // FinishVideo(1) answers.
    unlock->OnLookVideoClick();
    FinishVideo(1);
    Step(0.5f);
    EXPECT_TRUE(table.IsSkinUnlock(4));
    EXPECT_EQ(table.CurUseSkinId(), 0) << "unlocked, not put in use";
    // The reward closes the unlock dialog alone. The picker beneath it stays and must show the new
    // state without being opened again.
    EXPECT_EQ(Top<game::ThemeDialog>(), picker);
    auto* cell = CellOf<game::SkinCell>(picker, 4, true);
    EXPECT_FALSE(cell->lockObj->ActiveSelf());
    // The frame stays on wallpaper 0, which is still the one in use.
    EXPECT_TRUE(CellOf<game::SkinCell>(picker, 0, true)->frame->ActiveSelf());
    // The unfinished video is not counted as an unlock, and the parameter below holds the unlocked
    // id, 4.
    EXPECT_EQ(StatCount("Unlock_Wallpaper"), 1);
    EXPECT_EQ(Stats().back().parameters["AdReceive"].AsInt(), 4);
}

TEST_F(SkinViewsTest, TabSwitchesReloadAndClosingLeavesNoListenerAndReportsTheIdsInUse) {
    Table(10);
    auto* picker = OpenPicker();
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->SkinScroller->node()->ActiveSelf());
    EXPECT_FALSE(picker->ThemeScroller->node()->ActiveSelf());
    // Each switch shows the chosen tab, reloaded; the tile-set page listener lives only while
    // its tab is on.
    for (int round = 0; round < 2; ++round) {
        picker->themeToggle->SetIsOn(true);
        EXPECT_TRUE(picker->ThemeScroller->node()->ActiveSelf());
        EXPECT_FALSE(picker->SkinScroller->node()->ActiveSelf());
        EXPECT_EQ(picker->ThemeScroller->onPageChanged.ListenerCount(), 1);
        picker->skinToggle->SetIsOn(true);
        EXPECT_TRUE(picker->SkinScroller->node()->ActiveSelf());
        EXPECT_FALSE(picker->ThemeScroller->node()->ActiveSelf());
        EXPECT_EQ(picker->ThemeScroller->onPageChanged.ListenerCount(), 0);
    }
    picker->themeToggle->SetIsOn(true);  // closed on the tile-set tab
    picker->OnCloseClick();
    Step(0.5f);
    EXPECT_EQ(Top<game::ThemeDialog>(), nullptr);
    // Its listeners went with it: an event or a scroll now reaches nothing that is gone.
    gameclient::EventManager::RefreshSkinOrTheme.Trigger({true, 0});
    // Closing reports the wallpaper and then the tile set, whichever tab is on. The value is the
    // id in use, 0 here because nothing was chosen.
    EXPECT_EQ(Stats().back().id, "Change_SquareTheme");
    EXPECT_EQ(Stats().back().parameters["level"].AsInt(), 0);
    EXPECT_EQ(StatCount("Change_Wallpaper"), 1);

    // Opened again it starts on the wallpaper tab.
    picker = OpenPicker();
    // The last picker was closed on the tile-set tab, so this shows that the tab is not
    // remembered.
    EXPECT_TRUE(picker->skinON);
    EXPECT_FALSE(picker->themeON);
    EXPECT_TRUE(picker->skinToggle->IsOn());
    EXPECT_TRUE(picker->SkinScroller->node()->ActiveSelf());
}

TEST_F(SkinViewsTest, ATriedWallpaperShowsUntilItIsCleared) {
    Table(10);
    // The tried wallpaper is static and outlives any one control, so a value left by an earlier
    // test would make the first check fail.
    ui::SkinControl::TrySkin.reset();
    engine::Node* host = engine::Node::Create("Tried");
    engine::Node* picture = engine::Node::Create("Picture", host);
    picture->AddComponent<engine::Image>();
    auto* control = host->AddComponent<ui::SkinControl>();
    control->image = engine::Ref<engine::Image>(picture->GetComponent<engine::Image>());
    control->Show();  // a template sets the picture before the control is enabled
    // With nothing being tried, Show hides the picture.
    EXPECT_FALSE(picture->ActiveSelf());
    game::SkinInfo skin;
    skin.SkinId = 2;
    // The static value is set before the event goes out, so a control that reads it while handling
    // the event finds the new wallpaper.
    ui::SkinControl::TrySkin = skin;
    gameclient::EventManager::SkinChange.Trigger({skin});
    EXPECT_TRUE(picture->ActiveSelf());
    ui::SkinControl::ClearTrySkin();
    // Clearing is enough by itself: the picture hides although the test triggers no further event.
    EXPECT_FALSE(picture->ActiveSelf());
    EXPECT_FALSE(ui::SkinControl::TrySkin);
    // These nodes were created by hand and belong to no dialog, so the test removes them itself,
    // and the control with them.
    engine::DestroyImmediate(host);
}

}  // namespace
