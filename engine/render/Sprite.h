#pragma once
// Sprite: a named rectangle of a texture, with optional 9-slice insets. Its native size is its
// pixel size, since one atlas pixel is one reference pixel of the 1080x1920 canvas.

#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

// 9-slice insets in pixels, measured from the sprite rectangle's edges.
struct SpriteBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;

    bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
    bool operator==(const SpriteBorder&) const = default;
};

// A rectangle in texture pixels: (x, y) its top-left corner, y growing downwards.
struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool operator==(const PixelRect&) const = default;
};

class Sprite : public Asset {
  public:
    Sprite(std::string name, std::shared_ptr<Texture> texture, PixelRect rect,
           SpriteBorder border = {});
    // The whole texture as one sprite.
    static std::shared_ptr<Sprite> Whole(std::string name, std::shared_ptr<Texture> texture);

    AssetType Type() const override { return AssetType::Sprite; }
    const std::string& Name() const { return name_; }
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    const PixelRect& GetRect() const { return rect_; }
    const SpriteBorder& Border() const { return border_; }
    Vec2 NativeSize() const { return {static_cast<float>(rect_.w), static_cast<float>(rect_.h)}; }
    // The rectangle in texture coordinates 0..1, top-left origin (v down), as a Rect whose
    // (x, y) is the top-left corner.
    Rect Uv() const;

  private:
    std::string name_;
    std::shared_ptr<Texture> texture_;
    PixelRect rect_;
    SpriteBorder border_;
};

}  // namespace engine
