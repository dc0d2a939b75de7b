#pragma once
// PixelImage: RGBA8 pixels in rows from the top, straight (not premultiplied) alpha. What PNG
// decoding gives, what textures are made from and what a screenshot reads back.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace engine {

struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes

    bool Empty() const { return width <= 0 || height <= 0; }
    // The pixel at (x, y), y from the top; {0,0,0,0} outside.
    struct Pixel {
        uint8_t r = 0, g = 0, b = 0, a = 0;
    };
    Pixel At(int x, int y) const;

    // A smaller copy, each pixel the area average of what it covers (weighted by alpha, so
    // transparent texels leave no dark fringe). The same size gives a copy.
    PixelImage Downscaled(int newWidth, int newHeight) const;

    // Decodes PNG (or any format SDL2_image reads) bytes; nullopt when they are no picture.
    static std::optional<PixelImage> Decode(std::span<const uint8_t> bytes);
    // Writes a PNG file; false (logged) on failure.
    bool SavePng(const std::filesystem::path& file) const;
};

}  // namespace engine
