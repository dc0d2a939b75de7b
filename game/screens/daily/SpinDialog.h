#pragma once
// SpinDialog: the lucky-spin wheel. A watched video turns the wheel onto a prize drawn by
// weight; the prize is paid to the profile with a tip and the wheel rests 30 minutes. The
// turns per day are limited (MiscConfig::SpinCount). While a video is pending the button is
// off; a video that ends after the dialog closed still uses up the turn, and wins nothing.

#include <vector>

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/stack/UIBehaviour.h"
#include "game/screens/daily/SpinWheel.h"
#include "game/services/LuckyItem.h"

namespace ui {

class SpinDialog : public kitbase::ui::UIBehaviour {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<SpinDialog>& f);
    static constexpr const char* kPath = "UI/SpinDialog";
    // The dim layer, spelt "UI/AlphaBG" where this dialog was first drawn; the same template.
    static constexpr const char* kDimLayer = "UI/AlphaBg";

    engine::Ref<engine::Node> btn;  // the video button
    engine::Ref<engine::Node> bg;   // the turning wheel; its children 0..5 carry the icons
    engine::Ref<engine::Text> spinCountText;

    static void Show();

    void OnUIShow(const kitbase::ui::UIArgs& args) override;
    void OnUIClose() override;

    void OnAdClick();
    void OnCloseClick();

    // Turns used today (stored at once), and the turn (after a watched video).
    void TurnWheel();
    void SetSpinText();

    bool IsTurning() const { return wheel_.Running(); }
    bool VideoPending() const { return videoPending_; }
    const game::SpinWheel& Wheel() const { return wheel_; }
    const std::vector<game::LuckyItem>& Items() const { return _luckyItems; }
    int PrizesWon() const { return prizesWon_; }  // since this dialog was made
    // The last prize won, or null before the first.
    const game::LuckyItem* LastPrize() const {
        return lastPrize_ >= 0 && lastPrize_ < static_cast<int>(_luckyItems.size())
                   ? &_luckyItems[static_cast<size_t>(lastPrize_)]
                   : nullptr;
    }
    // The turn's draw (tests replace it); the game's random source by default.
    game::SpinWheel::Draw draw = game::SpinWheel::DefaultDraw;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    static int SpinsUsedToday();
    static void CountSpin();  // one more turn used today, stored at once
    void GetReward();
    void Refresh();  // the text and the button as the state stands

    game::SpinWheel wheel_;
    std::vector<game::LuckyItem> _luckyItems;
    int _spinCount = 0;
    int canSpinHandle_ = 0;
    int prizesWon_ = 0;
    int lastPrize_ = -1;
    bool shown_ = false;
    bool videoPending_ = false;
};

}  // namespace ui
