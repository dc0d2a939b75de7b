#pragma once
// QrCode: a text as a QR code picture (libqrencode): black modules on white, with the standard
// quiet zone of four modules around it, so a phone camera finds it on any background.

#include <memory>
#include <optional>
#include <string_view>

#include "engine/render/PixelImage.h"
#include "engine/render/Texture.h"

namespace engine {

class QrCode {
  public:
    static constexpr int kQuietZone = 4;     // white modules on each side
    static constexpr int kModulePixels = 8;  // pixels per module side

    // The code of text's bytes (medium error correction); nullopt, logged, when the text is empty
    // or too long for the largest QR version.
    static std::optional<PixelImage> Encode(std::string_view text,
                                            int modulePixels = kModulePixels);
    // The same as a texture; null when Encode fails.
    static std::shared_ptr<Texture> MakeTexture(std::string_view text,
                                                int modulePixels = kModulePixels);
};

}  // namespace engine
