#include "framework/util/components/CommonPlayerSetting.h"

#include <SDL.h>

#include "framework/util/FrameworkHooks.h"

namespace kitbase::ZMKUtility {

void CommonPlayerSetting::Awake() {
    if (FrameworkHooks::setTargetFrameRate) FrameworkHooks::setTargetFrameRate(targetFrameRate);
    // Only a running video subsystem has a screen saver to hold off (headless runs have none).
    if (neverSleep && SDL_WasInit(SDL_INIT_VIDEO)) SDL_DisableScreenSaver();
}

}  // namespace kitbase::ZMKUtility
