#pragma once
// Connects the screens of the first scene: the puzzle's outcomes to the profile and the
// board's dialogs; the board's calls into later
// screens to the tip, the texts, the banner and the home screen; the home screen's Play and
// level list to the board.

namespace ui {

class ScreenLinks {
  public:
    static void Install();
};

}  // namespace ui
