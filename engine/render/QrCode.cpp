/*
 * Turns a text into a black-on-white QR picture. Encode has libqrencode lay out the modules, then
 * expands each dark one into a square of pixels on a white image. MakeTexture wraps that image,
 * turning an empty result into a null pointer.
 */
#include "engine/render/QrCode.h"

#include <qrencode.h>

#include <cerrno>
#include <string>

#include "engine/core/Log.h"

namespace engine {

std::optional<PixelImage> QrCode::Encode(std::string_view text, int modulePixels) {
    if (text.empty()) {
        Log::Warning("[QrCode] nothing to encode");
        return std::nullopt;
    }
    if (modulePixels < 1) modulePixels = 1;
    // Cleared first so that an ERANGE seen below comes from this call and not from an earlier
    // failure.
    errno = 0;
    // Byte mode keeps any UTF-8 text exactly; version 0 picks the smallest that fits.
    QRcode* code =
        QRcode_encodeData(static_cast<int>(text.size()),
                          reinterpret_cast<const unsigned char*>(text.data()), 0, QR_ECLEVEL_M);
    if (!code) {
        // The text itself may be private (an address with account values): only its length.
        Log::Warning("[QrCode] a text of " + std::to_string(text.size()) + " bytes " +
                     (errno == ERANGE ? "is too long for a QR code" : "could not be encoded"));
        return std::nullopt;
    }
    const int modules = code->width;
    // The margin counts on both sides: 21 modules at 8 pixels each give (21 + 8) * 8 = 232 pixels.
    const int side = (modules + 2 * kQuietZone) * modulePixels;
    PixelImage image;
    image.width = side;
    image.height = side;
    // Starts as opaque white, so the loops below zero just the colour bytes of dark modules and
    // leave alpha at 255.
    image.rgba.assign(static_cast<size_t>(side) * side * 4, 255);
    for (int my = 0; my < modules; ++my) {
        for (int mx = 0; mx < modules; ++mx) {
            // The lowest bit says dark or light; libqrencode uses the higher bits for other module
            // details.
            if (!(code->data[my * modules + mx] & 1)) continue;
            const int x0 = (mx + kQuietZone) * modulePixels;
            const int y0 = (my + kQuietZone) * modulePixels;
            for (int y = y0; y < y0 + modulePixels; ++y) {
                uint8_t* row = &image.rgba[(static_cast<size_t>(y) * side + x0) * 4];
                for (int x = 0; x < modulePixels; ++x) {
                    row[x * 4 + 0] = 0;
                    row[x * 4 + 1] = 0;
                    row[x * 4 + 2] = 0;
                }
            }
        }
    }
    QRcode_free(code);
    return image;
}

std::shared_ptr<Texture> QrCode::MakeTexture(std::string_view text, int modulePixels) {
    std::optional<PixelImage> image = Encode(text, modulePixels);
    if (!image) return nullptr;
    return Texture::FromImage(std::move(*image));
}

}  // namespace engine
