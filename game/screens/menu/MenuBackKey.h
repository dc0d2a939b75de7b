#pragma once
// MenuBackKey: the back key's last stop in the first scene, asked after every view's own back
// control. Over the home screen (or before it shows) it lets the press through, and its
// release asks the native side to quit (NativeBackPress); over any other view the press is
// kept, so a screen or dialog without a close, back or resume control ignores the key instead
// of quitting the game under the player's level.

#include "engine/core/Behaviour.h"
#include "engine/ui/EventHandlers.h"

namespace ui {

class MenuBackKey : public engine::Behaviour, public engine::IBackHandler {
  public:
    bool OnBack() override;
};

}  // namespace ui
