/*
 * Writes into the text control on the component's own node: the localized text on waking, and the
 * original text or nothing through the two editor actions. The control is looked up again at each
 * call, so no pointer to it is kept.
 */
#include "framework/localization/TextHelper.h"

#include "engine/assets/FieldTable.h"
#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "framework/localization/LocalizedUtil.h"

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
    // Text already in the control is left as it is.
    if (auto* text = TextOn(node()); text && text->text.empty()) text->SetText(OriginStringValue);
}

void TextHelper::DebugClean() {
    // The font belongs to the text control; only its text is cleared here.
    if (auto* text = TextOn(node())) text->SetText("");
}

void TextHelper::DescribeFields(engine::FieldTable<TextHelper>& f) {
    f.String("Key", &kitbase::localization::TextHelper::Key);
}

}  // namespace kitbase::localization
