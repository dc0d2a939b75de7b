#pragma once
// ScreenFit: keeps the game area inside the tall and wide shapes the layout was made for,
// showing edge covers beside it, and fits the safe-area node inside the screen's safe rect.
// Runs on the first frame with a valid safe area and again whenever the window size changes.

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/screens/common/ScreenFitLayout.h"

namespace engine {
class Node;
}

namespace ui {

class ScreenFit : public engine::Behaviour {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<ScreenFit>& f);
    static ScreenFit* Ins() { return ins_.Get(); }

    engine::Ref<engine::Node> Canvas;  // the canvas whose scaler gives the reference resolution
    engine::Vec2 Tall{1125.0f, 2436.0f};
    engine::Vec2 Wide{3.0f, 4.0f};
    bool BottomMargin = true;
    engine::Ref<engine::Node> GameArea;
    engine::Ref<engine::Node> SafeArea;  // optional
    engine::Ref<engine::Node> LeftEdge;
    engine::Ref<engine::Node> RightEdge;
    engine::Ref<engine::Node> TopEdge;
    engine::Ref<engine::Node> BottomEdge;
    engine::Vec2 lastSize{0.0f, 0.0f};
    bool fited = false;

    // Fits now if the window size changed since the last fit.
    void Refresh();
    const ScreenFitResult& Last() const { return last_; }

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void Apply(const ScreenFitResult& r);

    ScreenFitResult last_;
    bool warned_ = false;
    static inline engine::Ref<ScreenFit> ins_;
};

}  // namespace ui
