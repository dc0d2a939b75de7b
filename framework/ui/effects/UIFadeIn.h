#pragma once
// UIFadeIn: fades the screen in from black when its view is shown (unless onlyOnResume) and when
// it comes back from under a covering page. The black cover belongs to the game: it installs
// the fade with SetScreenFade; without one (or when the fade finds no cover) the view shows as it
// is and the miss is logged once.

#include <functional>

#include "engine/assets/FieldTableFwd.h"
#include "framework/ui/stack/UIBehaviour.h"

namespace kitbase::ui {

class UIFadeIn : public UIBehaviour {
  public:
    static constexpr float kFadeTime = 0.5f;

    bool onlyOnResume = false;

    static void DescribeFields(engine::FieldTable<UIFadeIn>& f);

    // Fades in over the seconds given; false when there is nothing to fade.
    using ScreenFade = std::function<bool(float seconds)>;
    static void SetScreenFade(ScreenFade fade);

    void OnUIShow(const UIArgs& args) override;
    void OnUIResume(bool fromCover) override;

  private:
    static void Fade();
};

}  // namespace kitbase::ui
