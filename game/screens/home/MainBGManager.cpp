/*
 * Switches the home background between its dimmed and full look. MainBoard calls the cover and
 * resume handlers from its own pause and resume, and both go through Apply, so pictures and
 * decorations change together.
 */
#include "game/screens/home/MainBGManager.h"

#include "engine/assets/FieldTable.h"

namespace ui {

void MainBGManager::Apply(float alpha, bool decorations) {
    // A template may leave either picture unset, so each is tested.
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

void MainBGManager::DescribeFields(engine::FieldTable<MainBGManager>& f) {
    f.Ref("flower", &MainBGManager::flower);
    f.Ref("word", &MainBGManager::word);
    f.List("hide", &MainBGManager::hide);
    f.Method("onMainBoardCover", &MainBGManager::onMainBoardCover);
    f.Method("onMainBoardResume", &MainBGManager::onMainBoardResume);
}

}  // namespace ui
