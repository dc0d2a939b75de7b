/*
 * Decodes pictures into packed RGBA rows, shrinks them by area averaging and writes them as PNG.
 * Decode goes through an SDL surface that it frees before returning; SavePng goes the other way,
 * with a surface that borrows the image's own pixels. Downscaled gets weights for each axis from
 * AreaTaps, then builds the output row by row.
 */
#include "engine/render/PixelImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

PixelImage::Pixel PixelImage::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {};
    // With width 10, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
    const uint8_t* p = rgba.data() + (static_cast<size_t>(y) * width + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

namespace {

// One axis of an area average: for each output cell, the input cells it covers and how much.
struct Tap {
    int index;
    float weight;
};

// Output cell o covers the input from o * step to (o + 1) * step, and each overlap is divided by
// step, so a cell's weights add up to 1 apart from rounding. From 3 to 2, step is 1.5: cell 0
// takes input 0 at 2/3 and input 1 at 1/3, cell 1 takes input 1 at 1/3 and input 2 at 2/3. Both
// sizes must be positive.
std::vector<std::vector<Tap>> AreaTaps(int from, int to) {
    std::vector<std::vector<Tap>> taps(static_cast<size_t>(to));
    const double step = static_cast<double>(from) / to;
    for (int o = 0; o < to; ++o) {
        const double a = o * step, b = (o + 1) * step;
        // The i < from test keeps the index in range when rounding puts b just past the last cell.
        for (int i = static_cast<int>(a); i < from && i < b; ++i) {
            const double w = std::min<double>(b, i + 1) - std::max<double>(a, i);
            if (w > 0) taps[static_cast<size_t>(o)].push_back({i, static_cast<float>(w / step)});
        }
    }
    return taps;
}

}  // namespace

PixelImage PixelImage::Downscaled(int newWidth, int newHeight) const {
    if (Empty() || newWidth <= 0 || newHeight <= 0) return {};
    // A copy is returned only if neither side shrinks. Otherwise each side is capped on its own,
    // without keeping proportions: 100x50 asked for 50x80 gives 50x50.
    if (newWidth >= width && newHeight >= height) return *this;
    newWidth = std::min(newWidth, width);
    newHeight = std::min(newHeight, height);
    const auto xs = AreaTaps(width, newWidth);
    const auto ys = AreaTaps(height, newHeight);
    PixelImage out;
    out.width = newWidth;
    out.height = newHeight;
    out.rgba.resize(static_cast<size_t>(newWidth) * newHeight * 4);
    // One output row at a time: the input rows it covers, each averaged across (premultiplied),
    // summed by their weights. Only two rows of floats are held, whatever the picture's size.
    std::vector<float> across(static_cast<size_t>(newWidth) * 4);
    std::vector<float> sum(static_cast<size_t>(newWidth) * 4);
    for (int y = 0; y < newHeight; ++y) {
        // sum gathers several input rows, so it has to start from zero for each output row; across
        // is fully overwritten every time.
        std::fill(sum.begin(), sum.end(), 0.0f);
        for (const Tap& row : ys[static_cast<size_t>(y)]) {
            const uint8_t* src = rgba.data() + static_cast<size_t>(row.index) * width * 4;
            for (int x = 0; x < newWidth; ++x) {
                float r = 0, g = 0, b = 0, a = 0;
                for (const Tap& t : xs[static_cast<size_t>(x)]) {
                    const uint8_t* p = src + static_cast<size_t>(t.index) * 4;
                    // Colour counts in proportion to alpha, so whatever colour a fully transparent
                    // pixel holds adds nothing.
                    const float wa = t.weight * p[3];
                    r += p[0] * wa;
                    g += p[1] * wa;
                    b += p[2] * wa;
                    a += wa;
                }
                float* d = across.data() + static_cast<size_t>(x) * 4;
                d[0] = r;
                d[1] = g;
                d[2] = b;
                d[3] = a;
            }
            for (size_t i = 0; i < sum.size(); ++i) sum[i] += across[i] * row.weight;
        }
        uint8_t* o = out.rgba.data() + static_cast<size_t>(y) * newWidth * 4;
        for (int x = 0; x < newWidth; ++x, o += 4) {
            const float* p = sum.data() + static_cast<size_t>(x) * 4;
            // Nothing visible was covered, and dividing by this alpha would be a division by zero.
            if (p[3] <= 0.0f) {
                o[0] = o[1] = o[2] = o[3] = 0;
                continue;
            }
            // Clamping first takes off any rounding excess above 255; adding 0.5 then rounds to
            // nearest, and 255.5 still truncates to 255.
            auto byte = [](float v) {
                return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f) + 0.5f);
            };
            // Dividing by the summed alpha makes it straight again. Opaque red and clear black in
            // equal parts give red 255 with alpha 128, not a darkened red.
            o[0] = byte(p[0] / p[3]);
            o[1] = byte(p[1] / p[3]);
            o[2] = byte(p[2] / p[3]);
            o[3] = byte(p[3]);
        }
    }
    return out;
}

std::optional<PixelImage> PixelImage::Decode(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return std::nullopt;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return std::nullopt;
    // The 1 makes SDL_image close rw, also on failure. The surface has its own pixels, so bytes is
    // not needed after this call.
    SDL_Surface* loaded = IMG_Load_RW(rw, 1);
    if (!loaded) return std::nullopt;
    PixelImage image;
    image.width = loaded->w;
    image.height = loaded->h;
    image.rgba.resize(static_cast<size_t>(image.width) * image.height * 4);
    // Plain pixels convert straight into ours; palettes and colour keys take SDL's conversion,
    // which turns the key into transparency.
    if (!loaded->format->palette && !SDL_HasColorKey(loaded)) {
        // Some SDL surfaces, such as RLE ones, have readable pixels only while locked.
        SDL_LockSurface(loaded);
        const int converted = SDL_ConvertPixels(
            image.width, image.height, loaded->format->format, loaded->pixels, loaded->pitch,
            SDL_PIXELFORMAT_RGBA32, image.rgba.data(), image.width * 4);
        SDL_UnlockSurface(loaded);
        SDL_FreeSurface(loaded);
        // Checked only after the surface is freed, so a failed conversion does not leak it.
        if (converted != 0) return std::nullopt;
        return image;
    }
    SDL_Surface* rgbaSurface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgbaSurface) return std::nullopt;
    SDL_LockSurface(rgbaSurface);
    const auto* src = static_cast<const uint8_t*>(rgbaSurface->pixels);
    // Copied by row because the surface's pitch may be larger than width * 4.
    for (int y = 0; y < image.height; ++y)
        std::memcpy(image.rgba.data() + static_cast<size_t>(y) * image.width * 4,
                    src + static_cast<size_t>(y) * rgbaSurface->pitch,
                    static_cast<size_t>(image.width) * 4);
    SDL_UnlockSurface(rgbaSurface);
    SDL_FreeSurface(rgbaSurface);
    return image;
}

bool PixelImage::SavePng(const std::filesystem::path& file) const {
    if (Empty()) {
        Log::Error("[Render] no pixels to save in " + file.string());
        return false;
    }
    // The surface points at rgba without copying it, and SDL_FreeSurface leaves such memory alone.
    // The const_cast only satisfies the signature, as saving just reads the pixels.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint8_t*>(rgba.data()), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error(std::string("[Render] screenshot surface: ") + SDL_GetError());
        return false;
    }
    const bool ok = IMG_SavePNG(surface, file.string().c_str()) == 0;
    if (!ok) Log::Error("[Render] could not write " + file.string() + ": " + IMG_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace engine
