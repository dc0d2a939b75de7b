#pragma once
// ReviveDialog: the first full tray of a level. A video or 300 coins send the three
// right-most tray tiles back to the board and the level goes on; closing it loses the level.

#include "engine/assets/FieldTableFwd.h"
#include "game/screens/board/LevelDialog.h"

namespace game {

class ReviveDialog : public LevelDialog {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<ReviveDialog>& f);
    static constexpr const char* kPath = "UI/ReviveDialog";
    static constexpr int kPrice = 300;

    static void Show();

    void OnUIShow(const kitbase::ui::UIArgs& args) override;

    void Revive();      // by video
    void ReviveCoin();  // by coins
    void Close();       // refuses: the level is lost

  private:
    void Revived();
    bool done_ = false;  // revived or refused: later taps and rewards do nothing
};

}  // namespace game
