#pragma once
// TextFontReassign: gives a text the font at fontPath when it wakes, through onFontReq when
// that is set (a host with its own fonts), else through the UI asset loader. A font that does
// not load leaves the text's font unchanged.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Font.h"
#include "engine/ui/Text.h"

namespace kitbase::ui {

class TextFontReassign : public engine::Behaviour {
  public:
    using FontRequest = std::function<std::shared_ptr<engine::Font>(std::string_view path)>;

    std::string fontPath;
    engine::Ref<engine::Text> text;  // its own text when unset
    static inline FontRequest onFontReq;

  protected:
    void Awake() override;
};

}  // namespace kitbase::ui
