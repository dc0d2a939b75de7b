#include "engine/ui/Image.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace engine {

bool Image::SetSprite(std::string_view path) {
    auto sprite = Resources::Load<Sprite>(path, AssetType::Sprite);
    if (!sprite) {
        Log::Warning("[Image] no sprite at " + std::string(path));
        return false;
    }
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
            image_mesh::Filled(rect, uv, fillMethod, fillAmount_, fillOrigin, fillClockwise, DrawColor(),
                               out);
            break;
    }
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
    if (type == Type::Simple && !preserveAspect && !modifier_) {
        ctx.Quad(texture, sprite_ ? sprite_->Uv() : Rect{0, 0, 1, 1}, node()->GetRect(), DrawColor());
        return;
    }
    Mesh mesh;
    mesh.vertices.swap(ctx.scratchVertices);
    mesh.indices.swap(ctx.scratchIndices);
    BuildMesh(mesh);
    ctx.Triangles(texture, mesh.vertices, mesh.indices);
    mesh.vertices.swap(ctx.scratchVertices);
    mesh.indices.swap(ctx.scratchIndices);
}

}  // namespace engine
