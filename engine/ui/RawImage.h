#pragma once
// RawImage: draws a whole texture (or its uvRect part) over its node's rect: downloaded
// pictures and QR codes, from PNG bytes or RGBA pixels.

#include <cstdint>
#include <memory>
#include <span>

#include "engine/assets/FieldTableFwd.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

void RegisterDrawComponents();

class RawImage : public Graphic {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<RawImage>& f);
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};  // top-left corner, v down

    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
    // False (texture unchanged, logged) when the bytes are no picture.
    bool SetPngBytes(std::span<const uint8_t> bytes);
    // Straight-alpha RGBA rows from the top.
    void SetPixels(int width, int height, std::span<const uint8_t> rgba);
    void SetNativeSize();  // the node takes the texture's pixel size

    std::string_view Label() const override;
    void Populate(DrawContext& context) override;
    bool BatchTexture(const Texture*& texture) const override;

  private:
    std::shared_ptr<Texture> texture_;
};

}  // namespace engine
