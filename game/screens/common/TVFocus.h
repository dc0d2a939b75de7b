#pragma once
// TVFocus: focus navigation in TV mode. A TV is played with a remote or a game controller, so
// when the client's configuration says TV mode, Start switches the focus manager on and puts
// the focus pointer above every view stack; otherwise the game stays a pointer game and
// nothing here runs.

namespace engine {
class Node;
}

namespace ui {

class TVFocus {
  public:
    static constexpr const char* kPointer = "UI/FocusFinger";

    // True when TV mode switched focus navigation on; the pointer goes under uiRoot, hidden until
    // something takes the focus.
    static bool Start(engine::Node* uiRoot);
};

}  // namespace ui
