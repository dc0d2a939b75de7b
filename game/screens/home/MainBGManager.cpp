#include "game/screens/home/MainBGManager.h"

namespace ui {

void MainBGManager::Apply(float alpha, bool decorations) {
    for (engine::Image* image : {flower.Get(), word.Get()}) {
        if (image) image->color = engine::Color{1.0f, 1.0f, 1.0f, alpha};
    }
    for (auto& n : hide) {
        if (n) n->SetActive(decorations);
    }
}

void MainBGManager::onMainBoardCover() {
    Apply(kCoveredAlpha, false);
}

void MainBGManager::onMainBoardResume() {
    Apply(1.0f, true);
}

}  // namespace ui
