#pragma once
// EvaluateDialog: the rate-us dialog. Its stars start at five; rating four or five asks the
// store for a review and marks the game rated; every rating then opens the feedback page.

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Ref.h"
#include "game/screens/settings/InfoDialog.h"
#include "game/screens/settings/StarGroup.h"

namespace ui {

class EvaluateDialog : public InfoDialog {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<EvaluateDialog>& f);
    static constexpr const char* kPath = "UI/EvaluateDialog";
    static constexpr int kStartStars = 5;
    static constexpr int kReviewFrom = 4;  // the lowest rating that asks for a store review

    engine::Ref<ui::StarGroup> StarGroup;

    static void Show();

    void OnEvaluateClick();  // the rate button
    void OnCloseClick();

    void OnUIShow(const kitbase::ui::UIArgs& args) override;
};

}  // namespace ui
