/*
 * Covers a scene change with a page on the menu stack. Show packs the scene name and both
 * callbacks into UIArgs; OnUIShow runs onStart, subscribes to the scene-loaded event and posts the
 * load to the main thread. On success or failure the subscription is dropped and the page closes
 * itself, but onFinish runs only on success.
 */
#include "game/screens/home/LoadingBoard.h"

#include <exception>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "game/screens/menu/MenuGroups.h"
#include "game/screens/menu/ModMenu.h"

namespace ui {

void LoadingBoard::Show(const std::string& sceneName, Callback onStart, Callback onFinish) {
    ModMenu* menu = ModMenu::Ins();
    if (!menu) {
        engine::Log::Error("[LoadingBoard] no menu stack");
        return;
    }
    try {
        menu->Overlay({kPath},
                      kitbase::ui::UIArgs(sceneName, std::move(onStart), std::move(onFinish)));
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("[LoadingBoard] ") + e.what());
    }
}

void LoadingBoard::OnUIShow(const kitbase::ui::UIArgs& args) {
    UIBehaviour::OnUIShow(args);
    // The indices follow the order of the UIArgs built in Show: 0 name, 1 onStart, 2 onFinish.
    const auto& sceneName = args.Get<std::string>(0);
    const auto& onStart = args.Get<Callback>(1);
    Callback onFinish = args.Get<Callback>(2);
    if (onStart) onStart();
    // The load may destroy this page with the scene; the subscription outlives it.
    auto id = std::make_shared<int>(0);
    // Turns null once the page is destroyed, so both lambdas test it before use.
    engine::Ref<LoadingBoard> self(this);
    *id = engine::SceneManager::SubscribeSceneLoaded([id, self, onFinish](const std::string&) {
        // The handler reads its own id through the shared pointer, which is filled in after
        // Subscribe returns. Dropping the subscription here keeps a later scene load from calling
        // onFinish again.
        engine::SceneManager::UnsubscribeSceneLoaded(*id);
        if (self) {
            if (auto group = MenuGroupOf(self->node())) group->BackThis();
        }
        if (onFinish) onFinish();
    });
    // Never inside the stack's own show: the load replaces the scene at the end of a frame.
    engine::MainThread::Post([id, self, sceneName] {
        if (engine::SceneManager::LoadScene(sceneName)) return;
        engine::SceneManager::UnsubscribeSceneLoaded(*id);
        engine::Log::Error("[LoadingBoard] no scene \"" + sceneName + "\"");
        if (!self) return;
        if (auto group = MenuGroupOf(self->node())) group->BackThis();
    });
}

}  // namespace ui
