/*
 * Registers itself as the mesh modifier of the node's Image while enabled, and clears that slot
 * when disabled.
 */
#include "framework/ui/masks/SoulStoneClipEffect.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "framework/ui/masks/MaskMesh.h"

namespace kitbase::ui {

void SoulStoneClipEffect::OnEnable() {
    if (auto* image = node()->GetComponent<engine::Image>()) image->SetMeshModifier(this);
}

void SoulStoneClipEffect::OnDisable() {
    if (auto* image = node()->GetComponent<engine::Image>()) image->SetMeshModifier(nullptr);
}

void SoulStoneClipEffect::ModifyMesh(const engine::Image& image, engine::Mesh& mesh) {
    // The type test comes first, so ClipCorners never touches the mesh of an image that is not
    // simple.
    if (image.type != engine::Image::Type::Simple || !mask_mesh::ClipCorners(mesh))
        engine::Log::Error("这个组件只能用在simple的image上");
}

}  // namespace kitbase::ui
