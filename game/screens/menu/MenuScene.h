#pragma once
// MenuScene: the first scene ("Menu"). The UI root with the home background and the four view
// stacks (menu, tutorial, piggy bank, tips, in that draw order), the audio players and the
// back key's last stop and quit. The menu stack's start-up runs the rest of the game.

#include "engine/core/Node.h"

namespace ui {

class MenuScene {
  public:
    static constexpr const char* kName = "Menu";
    static constexpr const char* kBackground = "UI/MainBG";

    static void Register();        // the scene under its name
    static engine::Node* Build();  // the scene's roots in the active scene; returns the UI root
};

}  // namespace ui
