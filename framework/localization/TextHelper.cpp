#include "framework/localization/TextHelper.h"

#include "framework/localization/LocalizedUtil.h"
#include "framework/util/FrameworkHooks.h"

namespace kitbase::localization {
namespace {

std::optional<TextBinding> TextOn(engine::Node* node) {
    if (!FrameworkHooks::findText) return std::nullopt;
    return FrameworkHooks::findText(node);
}

}  // namespace

void TextHelper::Awake() {
    if (Key.empty()) return;
    if (auto text = TextOn(node())) text->Set(LocalizedUtil::ToLocalized(Key));
}

void TextHelper::DebugRecover() {
    if (auto text = TextOn(node()); text && text->Get().empty()) text->Set(OriginStringValue);
}

void TextHelper::DebugClean() {
    // The font belongs to the UI layer's control; only its text is cleared here.
    if (auto text = TextOn(node())) text->Set("");
}

}  // namespace kitbase::localization
