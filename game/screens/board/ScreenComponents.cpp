/*
 * Hands the component registry a name and a DescribeFields function for each type, which is how
 * templates can refer to the type and set its fields. The registrations are split into four
 * file-local groups, and RegisterScreenComponents runs them all. It has to run before a template
 * that uses one of these names is loaded.
 */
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

namespace {

// These types belong to the puzzle core in game/puzzle and are registered here along with the
// screens that show them.
void RegisterPuzzle() {
    // The string is independent of the class name: renaming the class alone leaves templates
    // working, while changing the string breaks those that still use the old one.
    ComponentRegistry::Register<SquareCell>("SquareCell", &SquareCell::DescribeFields);
    ComponentRegistry::Register<StoreCellController>("StoreCellController",
                                                     &StoreCellController::DescribeFields);
    ComponentRegistry::Register<StarMove>("StarMove", &StarMove::DescribeFields);
}

void RegisterLayers() {
    // TileView draws a tile and SquareCell is registered apart from it, so a template names each
    // of them as its own component.
    ComponentRegistry::Register<TileView>("TileView", &TileView::DescribeFields);
    ComponentRegistry::Register<FingerOperation>("FingerOperation",
                                                 &FingerOperation::DescribeFields);
    ComponentRegistry::Register<FloorMaker>("FloorMaker", &FloorMaker::DescribeFields);
    ComponentRegistry::Register<FloorController>("FloorController",
                                                 &FloorController::DescribeFields);
    ComponentRegistry::Register<ExtraCell>("ExtraCell", &ExtraCell::DescribeFields);
}

// Some of these work in pairs: ProgressBar lists Star references and PropButtonAnim lists Wiggle
// references, so a template that fills those lists needs both types registered.
void RegisterBoard() {
    ComponentRegistry::Register<Star>("Star", &Star::DescribeFields);
    ComponentRegistry::Register<ProgressBar>("ProgressBar", &ProgressBar::DescribeFields);
    ComponentRegistry::Register<Wiggle>("Wiggle", &Wiggle::DescribeFields);
    ComponentRegistry::Register<PropButtonAnim>("PropButtonAnim", &PropButtonAnim::DescribeFields);
    ComponentRegistry::Register<Props>("Props", &Props::DescribeFields);
    // This type is declared in Props.h and has no header of its own.
    ComponentRegistry::Register<TakeOutBtn>("TakeOutBtn", &TakeOutBtn::DescribeFields);
    ComponentRegistry::Register<GameBoard>("GameBoard", &GameBoard::DescribeFields);
}

// The shared base LevelDialog has no entry, as templates use the finished dialogs. Their buttons
// can be bound only to methods listed in the dialog's own DescribeFields.
void RegisterDialogs() {
    ComponentRegistry::Register<WinDialog>("WinDialog", &WinDialog::DescribeFields);
    ComponentRegistry::Register<LoseDialog>("LoseDialog", &LoseDialog::DescribeFields);
    ComponentRegistry::Register<ReviveDialog>("ReviveDialog", &ReviveDialog::DescribeFields);
    ComponentRegistry::Register<AddSquareBarDialog>("AddSquareBarDialog",
                                                    &AddSquareBarDialog::DescribeFields);
    ComponentRegistry::Register<PauseDialog>("PauseDialog", &PauseDialog::DescribeFields);
}

}  // namespace

// A new component needs its include and a line in one of the groups; a new group takes effect only
// when it is called here.
void RegisterScreenComponents() {
    RegisterPuzzle();
    RegisterLayers();
    RegisterBoard();
    RegisterDialogs();
}

}  // namespace game
