#include "framework/localization/TextHelper.h"

#include "framework/localization/LocalizedUtil.h"
#include "engine/core/Node.h"
#include "engine/ui/Text.h"

namespace kitbase::localization {
namespace {

engine::Text* TextOn(engine::Node* node) {
    return node ? node->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

void TextHelper::Awake() {
    if (Key.empty()) return;
    if (auto* text = TextOn(node())) text->SetText(LocalizedUtil::ToLocalized(Key));
}

void TextHelper::DebugRecover() {
    if (auto* text = TextOn(node()); text && text->text.empty()) text->SetText(OriginStringValue);
}

void TextHelper::DebugClean() {
    // The font belongs to the text control; only its text is cleared here.
    if (auto* text = TextOn(node())) text->SetText("");
}

}  // namespace kitbase::localization
