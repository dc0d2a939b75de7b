#pragma once
// WaitTip: the busy indicator. It appears only when a wait lasts longer than a second of real
// time, so quick answers never flash it.

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "framework/util/Singleton.h"

namespace engine {
class CanvasGroup;
}

namespace ui {

class WaitTip : public kitbase::Singleton<WaitTip> {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<WaitTip>& f);
    static constexpr float kDelay = 1.0f;
    static constexpr float kFade = 0.1f;

    engine::Ref<engine::CanvasGroup> CanvasGroup;

    // Act on the single instance; nothing when there is none.
    static void Show();
    static void Hide();
    void ShowNow();
    void HideNow();

  protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    engine::TweenHandle delay_;
    engine::TweenHandle fade_;
};

}  // namespace ui
