#include "game/screens/board/GameScene.h"

#include <memory>

#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "framework/localization/LocalizedDict.h"
#include "game/audio/AudioManager.h"
#include "game/audio/AudioPlayer.h"
#include "game/puzzle/DataController.h"
#include "game/services/GameEvents.h"
#include "game/screens/board/LoseDialog.h"
#include "game/screens/common/MenuStack.h"
#include "game/screens/board/ReviveDialog.h"
#include "game/screens/board/WinDialog.h"
#include "game/screens/common/GameComponents.h"
#include "game/screens/common/ModTip.h"
#include "game/screens/menu/LString.h"
#include "game/services/EntryPoints.h"
#include "game/services/Services.h"

namespace game {

engine::Node* GameScene::Build() {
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
    canvas->overrideSorting = true;
    canvas->sortingOrder = kTipOrder;
    tips->AddComponent<engine::GraphicRaycaster>();
    tips->AddComponent<ui::ModTip>();
    if (!AudioManager::Ins()) AudioManager::Create(root);

    InstallEntryPoints();
    return root;
}

void GameScene::InstallEntryPoints() {
    auto& on = EntryPoints::Set();
    on.showWinDialog = [](int star) { WinDialog::Show(star); };
    on.showReviveDialog = [] { ReviveDialog::Show(); };
    on.showLoseDialog = [] { LoseDialog::Show(); };
    on.playEffect = [](std::string_view path) {
        if (AudioPlayer* sfx = AudioManager::Sfx()) sfx->Play(path);
    };
    on.raiseEvent = [](std::string_view name) { GameEvents::Trigger(name); };
}

void GameScene::Uninstall() {
    EntryPoints::Reset();
    GameEvents::Reset();
}

}  // namespace game
