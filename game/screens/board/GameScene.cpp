/*
 * Assembles a scene in which the board can run and connects the puzzle's outcomes to the rest of
 * the game. Build creates the UI root with the menu stack, the tip layer and the audio, then calls
 * Subscribe. From there each outcome goes two ways: one handler stores a win in the profile, the
 * other opens the result dialog. The two subscription ids are shared by Subscribe and Uninstall.
 */
#include "game/screens/board/GameScene.h"

#include <memory>

#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "framework/localization/LocalizedDict.h"
#include "game/audio/AudioManager.h"
#include "game/audio/AudioPlayer.h"
#include "game/puzzle/DataController.h"
#include "game/puzzle/StoreCellController.h"
#include "game/screens/board/LoseDialog.h"
#include "game/screens/board/ReviveDialog.h"
#include "game/screens/board/WinDialog.h"
#include "game/screens/common/GameComponents.h"
#include "game/screens/common/MenuStack.h"
#include "game/screens/common/ModTip.h"
#include "game/screens/menu/LString.h"
#include "game/services/GameEvents.h"
#include "game/services/Services.h"
#include "game/services/TableData.h"

namespace game {

engine::Node* GameScene::Build() {
    // An existing menu stack means the scene is already built, so its node is returned and nothing
    // is created or subscribed again.
    if (MenuStack* menu = MenuStack::Ins()) return menu->node();
    RegisterGameComponents();  // the board's templates use the common widgets too
    // The board's texts; a scene of the board alone has had no start-up to load them.
    if (kitbase::localization::LocalizedDict::Ins().Dict.empty()) {
        LString::Load_TarnText();
        LString::Load_ScriptText();
        LString::Load_UIPrefabText();
    }
    Services::LoadServices();
    DataController::Instance();

    engine::Node* root = engine::Node::Create("UIRoot");
    // Anchors at the corners with a zero size delta stretch the root over its whole parent; the
    // tip layer does the same.
    root->anchorMin = {0.0f, 0.0f};
    root->anchorMax = {1.0f, 1.0f};
    root->sizeDelta = {0.0f, 0.0f};
    root->AddComponent<engine::Canvas>();
    root->AddComponent<engine::GraphicRaycaster>();
    root->AddComponent<MenuStack>();
    // The tips float over the board and its dialogs.
    engine::Node* tips = engine::Node::Create("ModTip", root);
    tips->anchorMin = {0.0f, 0.0f};
    tips->anchorMax = {1.0f, 1.0f};
    tips->sizeDelta = {0.0f, 0.0f};
    auto* canvas = tips->AddComponent<engine::Canvas>();
    // Without the override, a nested canvas would follow its parent's sorting and the order below
    // would have no effect.
    canvas->overrideSorting = true;
    canvas->sortingOrder = kTipOrder;
    tips->AddComponent<engine::GraphicRaycaster>();
    tips->AddComponent<ui::ModTip>();
    if (!AudioManager::Ins()) AudioManager::Create(root);

    Subscribe();
    return root;
}

namespace {
// 0 stands for no subscription: it is the value before the first Subscribe and after Uninstall.
int profileSubscription = 0;
int screensSubscription = 0;
}  // namespace

void GameScene::Subscribe() {
    PuzzleEvents& events = DataController::Instance()->Puzzle().Events();
    // Earlier subscriptions end first, so calling this again doesn't save a win twice or open two
    // dialogs.
    events.Unsubscribe(profileSubscription);
    events.Unsubscribe(screensSubscription);
    // The profile keeps a win, on disk, the moment it is decided: a kill during the last pop
    // loses nothing.
    profileSubscription = events.Subscribe([](const PuzzleOutcome& o) {
        if (o.kind != PuzzleOutcome::Kind::Won) return;
        if (Services::Common) Services::Common->SetLevel(o.level, o.stars);
        if (TableData* table = TableData::Ins()) {
            table->UnlockSkinByLevel(o.level);
            table->UnlockThemeByLevel(o.level);
        }
        // Comes last so that the save includes the level, the stars and the unlocks made just
        // above.
        Services::SaveServices();
    });
    screensSubscription = events.Subscribe([](const PuzzleOutcome& o) {
        if (o.kind == PuzzleOutcome::Kind::Won) {
            // The result covers the board once its last triple has popped.
            const int stars = o.stars;
            if (StoreCellController* tray = DataController::Instance()->Tray()) {
                tray->AfterPop([stars] { WinDialog::Show(stars); });
            } else {
                WinDialog::Show(stars);
            }
        } else if (o.kind == PuzzleOutcome::Kind::Failed) {
            // The first failure offers the revive and the second shows the loss; any other count
            // opens nothing.
            if (o.failTimes == 1)
                ReviveDialog::Show();
            else if (o.failTimes == 2)
                LoseDialog::Show();
        }
    });
}

void GameScene::Uninstall() {
    if (DataController* data = DataController::Instance()) {
        data->Puzzle().Events().Unsubscribe(profileSubscription);
        data->Puzzle().Events().Unsubscribe(screensSubscription);
    }
    // Cleared so that a later Subscribe doesn't try to end subscriptions that are already gone.
    profileSubscription = screensSubscription = 0;
    GameEvents::Reset();
}

}  // namespace game
