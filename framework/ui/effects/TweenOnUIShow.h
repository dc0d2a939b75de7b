#pragma once
// TweenOnUIShow: each time its view is shown, every UITweener on the view's node starts again
// from its beginning.

#include "framework/ui/stack/UIBehaviour.h"

namespace kitbase::ui {

class TweenOnUIShow : public UIBehaviour {
  public:
    void OnUIShow(const UIArgs& args) override;
};

}  // namespace kitbase::ui
