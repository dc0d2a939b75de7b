#include "game/screens/board/ScreenComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/puzzle/SquareCell.h"
#include "game/puzzle/StarMove.h"
#include "game/puzzle/StoreCellController.h"
#include "game/screens/board/AddSquareBarDialog.h"
#include "game/screens/board/ExtraCell.h"
#include "game/screens/board/FingerOperation.h"
#include "game/screens/board/FloorController.h"
#include "game/screens/board/FloorMaker.h"
#include "game/screens/board/GameBoard.h"
#include "game/screens/board/LoseDialog.h"
#include "game/screens/board/PauseDialog.h"
#include "game/screens/board/ProgressBar.h"
#include "game/screens/board/PropButtonAnim.h"
#include "game/screens/board/Props.h"
#include "game/screens/board/ReviveDialog.h"
#include "game/screens/board/Star.h"
#include "game/screens/board/TileView.h"
#include "game/screens/board/Wiggle.h"
#include "game/screens/board/WinDialog.h"

namespace game {

using engine::ComponentRegistry;
using engine::FieldTable;

namespace {

void RegisterPuzzle() {
    ComponentRegistry::Register<SquareCell>(
        "SquareCell", [](FieldTable<SquareCell>& f) { f.Ref("tranBody", &SquareCell::tranBody); });
    ComponentRegistry::Register<StoreCellController>(
        "StoreCellController", [](FieldTable<StoreCellController>& f) {
            f.Ref("StarTarget", &StoreCellController::StarTarget);
            f.Ref("StarFrom", &StoreCellController::StarFrom);
            f.Field("star", &StoreCellController::star);
            f.Ref("showBoard", &StoreCellController::showBoard);
            f.Ref("progressBar", &StoreCellController::progressBar);
            f.Field("curve", &StoreCellController::curve);
        });
    ComponentRegistry::Register<StarMove>(
        "StarMove", [](FieldTable<StarMove>& f) { f.Field("curve", &StarMove::curve); });
}

void RegisterLayers() {
    ComponentRegistry::Register<TileView>(
        "TileView", [](FieldTable<TileView>& f) { f.Ref("icon", &TileView::icon); });
    ComponentRegistry::Register<FingerOperation>(
        "FingerOperation",
        [](FieldTable<FingerOperation>& f) { f.Ref("cell", &FingerOperation::cell); });
    ComponentRegistry::Register<FloorMaker>("FloorMaker", [](FieldTable<FloorMaker>& f) {
        f.Field("cell", &FloorMaker::cell);
        f.Int("level", &FloorMaker::level);
    });
    ComponentRegistry::Register<FloorController>(
        "FloorController", [](FieldTable<FloorController>& f) {
            f.Field("curve", &FloorController::curve);
            f.List("removeOffset", &FloorController::removeOffset);
            f.List("floors", &FloorController::floors);
            f.Ref("storeCellController", &FloorController::storeCellController);
            f.Ref("showBoard", &FloorController::showBoard);
        });
    ComponentRegistry::Register<ExtraCell>("ExtraCell", [](FieldTable<ExtraCell>& f) {
        f.Ref("Add", &ExtraCell::Add);
        f.Method("OnAddClick", &ExtraCell::OnAddClick);
    });
}

void RegisterBoard() {
    ComponentRegistry::Register<Star>("Star", [](FieldTable<Star>& f) {
        f.Ref("starGray", &Star::starGray);
        f.Ref("starLight", &Star::starLight);
        f.Float("timePrecent", &Star::timePrecent);
    });
    ComponentRegistry::Register<ProgressBar>("ProgressBar", [](FieldTable<ProgressBar>& f) {
        f.Ref("sliderfg", &ProgressBar::sliderfg);
        f.List("Stars", &ProgressBar::Stars);
        f.Float("t", &ProgressBar::t);
    });
    ComponentRegistry::Register<Wiggle>("Wiggle", [](FieldTable<Wiggle>& f) {
        f.Float("angle", &Wiggle::angle);
        f.Float("period", &Wiggle::period);
    });
    ComponentRegistry::Register<PropButtonAnim>(
        "PropButtonAnim",
        [](FieldTable<PropButtonAnim>& f) { f.List("animator", &PropButtonAnim::animator); });
    ComponentRegistry::Register<Props>("Props", [](FieldTable<Props>& f) {
        f.Ref("PriceText", &Props::PriceText);
        f.Ref("PorpNumText", &Props::PorpNumText);
        f.Enum("itemType", &Props::itemType,
               {{"Tips", ItemType::Tips},
                {"Refresh", ItemType::Refresh},
                {"Revoke", ItemType::Revoke},
                {"Coin", ItemType::Coin}});
        f.Int("buyNum", &Props::buyNum);
    });
    ComponentRegistry::Register<TakeOutBtn>("TakeOutBtn", [](FieldTable<TakeOutBtn>& f) {
        f.Ref("WatchText", &TakeOutBtn::WatchText);
        f.Ref("ON", &TakeOutBtn::ON);
        f.Ref("OFF", &TakeOutBtn::OFF);
    });
    ComponentRegistry::Register<GameBoard>("GameBoard", [](FieldTable<GameBoard>& f) {
        f.Ref("cellController", &GameBoard::cellController);
        f.List("trayCells", &GameBoard::trayCells);
        f.Ref("RevokeTran", &GameBoard::RevokeTran);
        f.Ref("TipTran", &GameBoard::TipTran);
        f.Ref("SceneImage", &GameBoard::SceneImage);
        f.Ref("levelLabel", &GameBoard::levelLabel);
        f.Ref("floorController", &GameBoard::floorController);
        f.Ref("progressbar", &GameBoard::progressbar);
        f.Ref("refreshIcon", &GameBoard::refreshIcon);
        f.List("game_board_guide_pos", &GameBoard::game_board_guide_pos);
        f.Ref("piggyButton", &GameBoard::piggyButton);
        f.Method("Tip", &GameBoard::Tip);
        f.Method("Revoke", &GameBoard::Revoke);
        f.Method("ResetBoard", &GameBoard::ResetBoard);
        f.Method("OnPauseClick", &GameBoard::OnPauseClick);
        f.Method("OnPiggyClick", &GameBoard::OnPiggyClick);
        f.Method("GiodeShow", &GameBoard::GiodeShow);
        f.Method("OnTreasureBoxClick", &GameBoard::OnTreasureBoxClick);
    });
}

void RegisterDialogs() {
    ComponentRegistry::Register<WinDialog>("WinDialog", [](FieldTable<WinDialog>& f) {
        f.Ref("nextButton", &WinDialog::nextButton);
        f.Ref("spinButton", &WinDialog::spinButton);
        f.Ref("themeButton", &WinDialog::themeButton);
        f.List("stars", &WinDialog::stars);
        f.Method("OnHomeClick", &WinDialog::OnHomeClick);
        f.Method("OnAgainClick", &WinDialog::OnAgainClick);
        f.Method("OnNextClick", &WinDialog::OnNextClick);
        f.Method("OnSpinClick", &WinDialog::OnSpinClick);
        f.Method("OnThemeClick", &WinDialog::OnThemeClick);
    });
    ComponentRegistry::Register<LoseDialog>("LoseDialog", [](FieldTable<LoseDialog>& f) {
        f.Ref("spinButton", &LoseDialog::spinButton);
        f.Ref("themeButton", &LoseDialog::themeButton);
        f.Method("OnHomeClick", &LoseDialog::OnHomeClick);
        f.Method("OnAgainClick", &LoseDialog::OnAgainClick);
        f.Method("OnSpinClick", &LoseDialog::OnSpinClick);
        f.Method("OnThemeClick", &LoseDialog::OnThemeClick);
    });
    ComponentRegistry::Register<ReviveDialog>("ReviveDialog", [](FieldTable<ReviveDialog>& f) {
        f.Method("Revive", &ReviveDialog::Revive);
        f.Method("ReviveCoin", &ReviveDialog::ReviveCoin);
        f.Method("Close", &ReviveDialog::Close);
    });
    ComponentRegistry::Register<AddSquareBarDialog>(
        "AddSquareBarDialog", [](FieldTable<AddSquareBarDialog>& f) {
            f.Method("OnAdClick", &AddSquareBarDialog::OnAdClick);
            f.Method("OnCloseClick", &AddSquareBarDialog::OnCloseClick);
        });
    ComponentRegistry::Register<PauseDialog>("PauseDialog", [](FieldTable<PauseDialog>& f) {
        f.Ref("title", &PauseDialog::title);
        f.Ref("getcoin", &PauseDialog::getcoin);
        f.Ref("coinButton", &PauseDialog::coinButton);
        f.Ref("themeButton", &PauseDialog::themeButton);
        f.Ref("helpButton", &PauseDialog::helpButton);
        f.Ref("spinButton", &PauseDialog::spinButton);
        f.Method("OnResumeClick", &PauseDialog::OnResumeClick);
        f.Method("OnHomeClick", &PauseDialog::OnHomeClick);
        f.Method("OnAgainClick", &PauseDialog::OnAgainClick);
        f.Method("OnThemeClick", &PauseDialog::OnThemeClick);
        f.Method("OnHelpClick", &PauseDialog::OnHelpClick);
        f.Method("OnSpinClick", &PauseDialog::OnSpinClick);
    });
}

}  // namespace

void RegisterScreenComponents() {
    RegisterPuzzle();
    RegisterLayers();
    RegisterBoard();
    RegisterDialogs();
}

}  // namespace game
