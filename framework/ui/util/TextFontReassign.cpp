#include "framework/ui/util/TextFontReassign.h"

#include "engine/core/Node.h"
#include "framework/ui/util/UIAssetLoader.h"

namespace kitbase::ui {

void TextFontReassign::Awake() {
    if (!text) text = engine::Ref<engine::Text>(node()->GetComponent<engine::Text>());
    engine::Text* target = text.Get();
    if (!target) return;
    auto font = onFontReq ? onFontReq(fontPath) : UIAssetLoader::LoadFont(fontPath);
    if (font) target->font = std::move(font);
}

}  // namespace kitbase::ui
