#pragma once
// NativeBackPress: placed in scenes; when the back key (Escape on the desktop) is released, asks
// the native side to quit, unless a screen took that press to close itself (ConsumePress).

#include "engine/core/Behaviour.h"

namespace gameclient {

class NativeBackPress : public engine::Behaviour {
  public:
    // The press now down closed a view: its release does not quit.
    static void ConsumePress() { consumed_ = true; }

  protected:
    void Update() override;

  private:
    static inline bool consumed_ = false;
};

}  // namespace gameclient
