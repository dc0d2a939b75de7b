#pragma once
// Black: the full-screen black cover for scene changes.

#include <functional>

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "engine/tween/Sequence.h"
#include "framework/util/Singleton.h"

namespace engine {
class CanvasGroup;
}

namespace ui {

class Black : public kitbase::Singleton<Black> {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<Black>& f);
    engine::Ref<engine::CanvasGroup> canvasGroup;

    // From black to clear in duration, then hidden; onFadeIn at the end.
    void FadeIn(float duration, std::function<void()> onFadeIn = {});
    // Clear to black in duration/2 (onFadeOut), back to clear in duration/2 (onFadeIn).
    void FadeOutIn(float duration, std::function<void()> onFadeOut = {},
                   std::function<void()> onFadeIn = {});

  protected:
    void OnDestroy() override;

  private:
    void Start(float alpha);
    engine::Sequence _seq;
};

}  // namespace ui
