#pragma once
// AddSquareBarDialog: offers the tray's eighth slot for a video. The level waits while it is
// open.

#include "engine/assets/FieldTableFwd.h"
#include "game/screens/board/LevelDialog.h"

namespace game {

class AddSquareBarDialog : public LevelDialog {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<AddSquareBarDialog>& f);
    static constexpr const char* kPath = "UI/AddSquareBarDialog";
    static constexpr int kExtraLength = 8;

    static void Show();

    void OnUIShow(const kitbase::ui::UIArgs& args) override;
    void OnUIClose() override;

    void OnAdClick();
    void OnCloseClick();
};

}  // namespace game
