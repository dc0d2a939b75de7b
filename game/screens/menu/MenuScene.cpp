/*
 * Builds the first scene's node tree in code: a full-screen root canvas, the background template
 * under it, then four sibling view stacks, each with its own sorted canvas. Register only hands
 * the builder to the scene manager under the scene's name. Once the tree stands, Build starts the
 * music and makes the puzzle's controller and the board scene's subscription ready before it
 * returns the root.
 */
#include "game/screens/menu/MenuScene.h"

#include <exception>
#include <string>

#include "client/NativeBackPress.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/audio/AudioManager.h"
#include "game/puzzle/DataController.h"
#include "game/screens/board/GameScene.h"
#include "game/screens/common/ModTip.h"
#include "game/screens/home/MainCanvas.h"
#include "game/screens/menu/MenuBackKey.h"
#include "game/screens/menu/ModGuide.h"
#include "game/screens/menu/ModMenu.h"
#include "game/screens/menu/ModPiggyBank.h"

namespace ui {

namespace {

// Anchors at the parent's two opposite corners with a zero size delta make the node follow the
// parent's rectangle at any size. A null parent makes it a root node.
engine::Node* FullScreen(const char* name, engine::Node* parent) {
    engine::Node* n = engine::Node::Create(name, parent);
    n->anchorMin = {0.0f, 0.0f};
    n->anchorMax = {1.0f, 1.0f};
    n->sizeDelta = {0.0f, 0.0f};
    return n;
}

// The stack component goes on last, so the canvas and the raycaster are already on the node when
// it is attached.
template <class Stack>
void AddStack(const char* name, engine::Node* root, int sortingOrder) {
    engine::Node* n = FullScreen(name, root);
    auto* canvas = n->AddComponent<engine::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = sortingOrder;
    n->AddComponent<engine::GraphicRaycaster>();
    n->AddComponent<Stack>();
}

}  // namespace

void MenuScene::Register() {
    engine::SceneManager::RegisterScene(kName, [] { Build(); });
}

engine::Node* MenuScene::Build() {
    engine::Node* root = FullScreen("UIRoot", nullptr);
    auto* canvas = root->AddComponent<engine::Canvas>();
    root->AddComponent<engine::GraphicRaycaster>();
    root->AddComponent<MainCanvas>()->_mainCanvas = engine::Ref<engine::Canvas>(canvas);
    if (auto bg =
            engine::Resources::Load<engine::Template>(kBackground, engine::AssetType::Template)) {
        // A background that is missing or fails to build is logged and nothing more: the stacks
        // and the audio below are still set up.
        try {
            bg->Instantiate(root);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("[Menu] the home background did not load: ") + e.what());
        }
    } else {
        engine::Log::Error(std::string("[Menu] no template ") + kBackground);
    }
    // Dialogs of each stack draw above every view of the stacks before it.
    AddStack<ModMenu>("ModMenu", root, 0);
    // The gaps leave room for views that raise their own order: one inside the menu stack can go
    // up to 1999 before it ties with the guide's 2000.
    AddStack<ModGuide>("ModGuide", root, 2000);
    AddStack<ModPiggyBank>("ModPiggyBank", root, 3000);
    AddStack<ModTip>("ModTip", root, 4000);
    game::AudioManager* audio = game::AudioManager::Ins();
    // A manager that already exists is reused, and a new one is hung under this root only when
    // there is none.
    if (!audio) audio = game::AudioManager::Create(root);
    // The game's music loops from start-up, at the volume the music player keeps.
    if (game::AudioPlayer* music = audio->musicPlayer.Get())
        music->Play(game::AudioManager::kMusic);
    // On the root, so it is asked after the back controls of every view below it.
    root->AddComponent<MenuBackKey>();
    root->AddComponent<gameclient::NativeBackPress>();
    game::DataController::Instance();
    game::GameScene::Subscribe();
    return root;
}

}  // namespace ui
