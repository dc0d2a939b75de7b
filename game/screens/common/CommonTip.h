#pragma once
// CommonTip: the toast. Show(text) spawns "UI/CommonTip" into the tip stack the first time,
// then fades the text in, holds it and fades it out on unscaled time; a second tip restarts it.

#include <string>

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "framework/util/Singleton.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace ui {

class CommonTip : public kitbase::Singleton<CommonTip> {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<CommonTip>& f);
    static constexpr float Duration = 2.0f;
    static constexpr float kRise =
        192.0f;  // one world unit of the original layout, in canvas units

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Text> content;

    // Shows text as a toast; logs and does nothing when there is no tip stack or template.
    static void Show(const std::string& text);
    void ShowText(const std::string& text);
    const engine::Sequence& Running() const { return _se; }

  protected:
    void OnDestroy() override;

  private:
    engine::Sequence _se;
};

}  // namespace ui
