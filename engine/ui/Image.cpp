/*
 * Resolves which sprite, texture and rect to draw, then emits either one quad or a full mesh.
 * Populate is the entry point: an unmodified Simple image goes straight to a quad, and everything
 * else passes through BuildMesh, which picks the geometry by type and lets the mesh modifier have
 * the last word. sprite_ may be null throughout; the UV rect then falls back to 0,0,1,1 and the
 * texture to null.
 */
#include "engine/ui/Image.h"

#include "engine/assets/FieldTable.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"

#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

namespace {

// "Atlas/Common#panel" or a picture path.
std::shared_ptr<Sprite> ParseSprite(const kitbase::json::JToken& v) {
    // A bad template value throws here, whereas SetSprite below logs a warning and returns false.
    if (!v.IsString()) throw std::runtime_error("expected a sprite path");
    const std::string path = v.AsString();
    auto sprite = Resources::Load<Sprite>(path, AssetType::Sprite);
    if (!sprite) throw std::runtime_error("no sprite at \"" + path + "\"");
    return sprite;
}

}  // namespace

bool Image::SetSprite(std::string_view path) {
    auto sprite = Resources::Load<Sprite>(path, AssetType::Sprite);
    if (!sprite) {
        Log::Warning("[Image] no sprite at " + std::string(path));
        return false;
    }
    // Assigned only after a successful load, so a failed path leaves the previous sprite showing.
    sprite_ = std::move(sprite);
    return true;
}

void Image::SetNativeSize() {
    if (sprite_ && node()) node()->SetSize(sprite_->NativeSize());
}

std::string_view Image::Label() const {
    return sprite_ ? std::string_view(sprite_->Name()) : std::string_view();
}

void Image::BuildMesh(Mesh& out) const {
    out.Clear();
    if (!node()) return;
    Rect rect = node()->GetRect();
    const Rect uv = sprite_ ? sprite_->Uv() : Rect{0, 0, 1, 1};
    const Vec2 size = sprite_ ? sprite_->NativeSize() : Vec2{};
    // Fitting comes before the switch, so a Filled image fills the fitted rect, not the node's
    // whole rect. Sliced is left out and keeps the node's rect.
    if (preserveAspect && sprite_ && type != Type::Sliced)
        rect = image_mesh::PreserveAspect(rect, size, node()->pivot);
    switch (type) {
        case Type::Simple:
            image_mesh::Simple(rect, uv, DrawColor(), out);
            break;
        case Type::Sliced:
            if (sprite_)
                image_mesh::Sliced(rect, uv, size, sprite_->Border(), DrawColor(), out);
            else
                image_mesh::Simple(rect, uv, DrawColor(), out);
            break;
        case Type::Filled:
            image_mesh::Filled(rect, uv, fillMethod, fillAmount_, fillOrigin, fillClockwise,
                               DrawColor(), out);
            break;
    }
    // Runs last, on finished vertices. A disabled modifier is skipped but stays registered.
    if (MeshModifier* modifier = modifier_.Get(); modifier && modifier->IsActiveAndEnabled())
        modifier->ModifyMesh(*this, out);
}

Texture* Image::DrawnTexture() const {
    if (!sprite_ || !sprite_->GetTexture()) return nullptr;
    return grey ? sprite_->GetTexture()->Grey().get() : sprite_->GetTexture().get();
}

bool Image::BatchTexture(const Texture*& texture) const {
    texture = DrawnTexture();
    return true;
}

void Image::Populate(DrawContext& ctx) {
    Texture* texture = DrawnTexture();
    // The quad covers the whole node rect, so anything that could change its shape must take the
    // mesh path below.
    if (type == Type::Simple && !preserveAspect && !modifier_) {
        ctx.Quad(texture, sprite_ ? sprite_->Uv() : Rect{0, 0, 1, 1}, node()->GetRect(), DrawColor());
        return;
    }
    Mesh mesh;
    // Borrows the context's scratch vectors so their capacity is reused from one image to the
    // next. BuildMesh clears them first, and they are swapped back only after Triangles has read
    // them.
    mesh.vertices.swap(ctx.scratchVertices);
    mesh.indices.swap(ctx.scratchIndices);
    BuildMesh(mesh);
    ctx.Triangles(texture, mesh.vertices, mesh.indices);
    mesh.vertices.swap(ctx.scratchVertices);
    mesh.indices.swap(ctx.scratchIndices);
}

void Image::DescribeFields(engine::FieldTable<Image>& f) {
    f.Inherit(&Graphic::DescribeFields);
    f.Custom("sprite", &Image::sprite_, ParseSprite);
    f.Enum("imageType", &Image::type,
           {{"Simple", Image::Type::Simple},
            {"Sliced", Image::Type::Sliced},
            {"Filled", Image::Type::Filled}});
    f.Enum("fillMethod", &Image::fillMethod,
           {{"Horizontal", FillMethod::Horizontal},
            {"Vertical", FillMethod::Vertical},
            {"Radial360", FillMethod::Radial360}});
    f.Int("fillOrigin", &Image::fillOrigin);
    f.Bool("fillClockwise", &Image::fillClockwise);
    f.Float("fillAmount", &Image::fillAmount_);
    f.Bool("preserveAspect", &Image::preserveAspect);
}

}  // namespace engine
