#include "framework/util/components/CommonPlayerSetting.h"

#include <SDL.h>

#include <string>

#include "engine/core/Log.h"

namespace kitbase::ZMKUtility {

void CommonPlayerSetting::Awake() {
    static bool logged = false;
    if (!logged) {
        logged = true;
        engine::Log::Info("[CommonPlayerSetting] target frame rate " +
                          std::to_string(targetFrameRate) +
                          " not applied: frames follow the display's refresh");
    }
    // Only a running video subsystem has a screen saver to hold off (headless runs have none).
    if (neverSleep && SDL_WasInit(SDL_INIT_VIDEO)) SDL_DisableScreenSaver();
}

}  // namespace kitbase::ZMKUtility
