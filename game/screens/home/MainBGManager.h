#pragma once
// MainBGManager: the home background behind the menu stack. It dims its pictures and hides its
// decorations while a page covers the home screen, and restores them when the home screen
// comes back.

#include <vector>

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace ui {

class MainBGManager : public engine::Behaviour {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<MainBGManager>& f);
    static constexpr float kCoveredAlpha = 0.58f;

    engine::Ref<engine::Image> flower;
    engine::Ref<engine::Image> word;
    std::vector<engine::Ref<engine::Node>> hide;

    static MainBGManager* Ins() { return ins_.Get(); }
    void onMainBoardCover();
    void onMainBoardResume();

  protected:
    void Awake() override { ins_ = engine::Ref<MainBGManager>(this); }
    void OnDestroy() override {
        if (ins_.Get() == this) ins_.Reset();
    }

  private:
    void Apply(float alpha, bool decorations);
    static inline engine::Ref<MainBGManager> ins_;
};

}  // namespace ui
