#pragma once
// NativeBackPress: placed in scenes; when the back key (Escape on the desktop) is released, asks
// the native side to quit.

#include "engine/core/Behaviour.h"

namespace gameclient {

class NativeBackPress : public engine::Behaviour {
  protected:
    void Update() override;
};

}  // namespace gameclient
