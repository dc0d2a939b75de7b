#pragma once
// LoadingBoard: a page shown while a scene loads. It calls onStart, loads the scene and, once
// the load completes, closes itself (if the load left it standing) and calls onFinish.

#include <functional>
#include <string>

#include "framework/ui/stack/UIBehaviour.h"

namespace ui {

class LoadingBoard : public kitbase::ui::UIBehaviour {
  public:
    static constexpr const char* kPath = "UI/LoadingBoard";
    using Callback = std::function<void()>;

    static void Show(const std::string& sceneName, Callback onStart, Callback onFinish);
    void OnUIShow(const kitbase::ui::UIArgs& args) override;
};

}  // namespace ui
