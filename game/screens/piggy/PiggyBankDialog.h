#pragma once
// PiggyBankDialog: the piggy bank's balance on a bar with its marks 0, Level1 and Level2, and
// the two withdrawals (once after Ad1 videos, twice after Ad2). It holds a running level while
// open and gives back only the hold it found, so opened from the home screen it starts nothing.
// A video is asked for at most once at a time; one that ends after the dialog is gone still
// counts, since the player watched it.

#include <array>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/stack/IUIStackBehaviour.h"
#include "game/screens/board/LevelDialog.h"
#include "game/screens/common/VideoRequest.h"
#include "game/screens/piggy/PiggyBank.h"

namespace game {

class PiggyBankDialog : public LevelDialog, public kitbase::ui::IUIShowArgs {
  public:
    static constexpr const char* kPath = "UI/PiggyBankDialog";

    engine::Ref<engine::Text> CoinText;
    engine::Ref<engine::Image> progress;
    engine::Ref<engine::Text> Level0Text;
    engine::Ref<engine::Text> Level1Text;
    engine::Ref<engine::Text> Level2Text;
    // Per button, 0 the single and 1 the double withdrawal.
    std::vector<engine::Ref<engine::Text>> WatchText;
    std::vector<engine::Ref<engine::Node>> ON;
    std::vector<engine::Ref<engine::Node>> OFF;

    static void Show();

    void OnUIShowArgs(const kitbase::ui::UIArgs& args) override;
    void OnUIClose() override;

    void OnTakeOutClick1() { TakeOut(0); }
    void OnTakeOutClick2() { TakeOut(1); }
    void OnCloseClick();

    const PiggyBank::View& Shown() const { return view_; }
    bool VideoInFlight() const { return video_.InFlight(); }

  private:
    void ReadCoinNum();
    void TakeOut(int button);

    PiggyBank::View view_;
    bool heldBefore_ = false;  // the level was held before this dialog took it
    VideoRequest video_;
};

}  // namespace game
