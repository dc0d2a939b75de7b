#include "desktop/HomeShortcut.h"

#include "desktop/GameHarness.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "game/screens/home/MainBoard.h"

namespace desktop {

bool HomeShortcut::Start(const Options& options) {
    if (!options.level && !options.autoplay) return false;
    engine::Node* n = engine::Node::Create("HomeShortcut");
    engine::SceneManager::DontDestroyOnLoad(n);
    n->AddComponent<HomeShortcut>(options);
    return true;
}

void HomeShortcut::Update() {
    if (!ui::MainBoard::Ins()) return;
    GameHarness::Start(options_);
    engine::Destroy(node());
}

}  // namespace desktop
