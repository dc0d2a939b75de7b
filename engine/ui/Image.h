#pragma once
// Image: draws a sprite over its node's rect, tinted by `color`: Simple (stretched, or fitted
// with preserveAspect), Sliced (9-slice from the sprite's border) or Filled (Horizontal,
// Vertical, Radial360 by fillAmount, fillOrigin and fillClockwise). Without a sprite it is a
// plain colour quad. `grey` draws the texture's luminance copy. Tween::Fill acts on fillAmount.

#include <memory>
#include <string_view>

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenTargets.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/MeshModifier.h"
#include "engine/ui/detail/ImageMesh.h"

namespace engine {

void RegisterDrawComponents();

class Image : public Graphic, public IFillTarget {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<Image>& f);
    enum class Type { Simple, Sliced, Filled };

    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;  // see ImageMesh.h
    bool fillClockwise = true;
    bool preserveAspect = false;

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
    // By asset path ("Atlas/Common#panel"); false (sprite unchanged) when it does not load.
    bool SetSprite(std::string_view path);
    // Sizes the node to the sprite's native size.
    void SetNativeSize();

    float fillAmount() const { return fillAmount_; }
    float GetFillAmount() const override { return fillAmount_; }
    void SetFillAmount(float amount) override { fillAmount_ = Clamp01(amount); }

    std::string_view Label() const override;
    void Populate(DrawContext& context) override;
    bool BatchTexture(const Texture*& texture) const override;

    // The mesh in the node's own space (what Populate draws, the modifier applied), for tests
    // and effects.
    void BuildMesh(Mesh& out) const;

    // The component that reshapes the mesh (one at a time; null to drop it). It is dropped
    // when destroyed.
    void SetMeshModifier(MeshModifier* modifier) { modifier_ = Ref<MeshModifier>(modifier); }

  private:
    Texture* DrawnTexture() const;  // the sprite's texture, or its grey variant

    std::shared_ptr<Sprite> sprite_;
    float fillAmount_ = 1.0f;
    Ref<MeshModifier> modifier_;
};

}  // namespace engine
