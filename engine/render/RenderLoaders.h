#pragma once
// The Resources loaders of pictures and fonts: Texture (.png, .jpg), Atlas (.json sidecar and
// its sheet), Sprite ("Atlas/Name#sprite" through the atlas, or a whole .png) and Font (.ttf,
// .ttc, .otf). Platform::Start calls this once; tests that use Resources call it themselves.

namespace engine {

void RegisterRenderLoaders();

}  // namespace engine
