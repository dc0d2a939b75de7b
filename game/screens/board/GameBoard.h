#pragma once
// GameBoard: the play screen. Level label, background, the six layer views, the tray, the
// level clock bar with its stars, and the prop buttons (hint, undo, shuffle) with their
// cool-downs. A new board is made for every level (the stack destroys the old one), so no
// tile of an earlier level survives.

#include <vector>

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/stack/IUIStackBehaviour.h"
#include "framework/ui/stack/SingleUiBehaviour.h"
#include "game/puzzle/StoreCellController.h"
#include "game/screens/board/FloorController.h"
#include "game/screens/board/ProgressBar.h"

namespace game {

class GameBoard : public kitbase::ui::SingleUiBehaviour<GameBoard>,
                  public kitbase::ui::IUIShowArgs {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<GameBoard>& f);
    static constexpr const char* kPath = "UI/GameBoard";
    static constexpr float kStartDelay = 1.5f;
    static constexpr float kTipCooldown = 0.3f;
    static constexpr float kResetCooldown = 4.0f;
    static constexpr float kShuffleWait = 1.5f;

    engine::Ref<StoreCellController> cellController;
    std::vector<engine::Ref<engine::Node>> trayCells;  // the tray's slot anchors, left to right
    engine::Ref<engine::Node> RevokeTran;
    engine::Ref<engine::Node> TipTran;
    engine::Ref<engine::Image> SceneImage;
    engine::Ref<engine::Text> levelLabel;
    engine::Ref<FloorController> floorController;
    engine::Ref<ProgressBar> progressbar;
    engine::Ref<engine::Node> refreshIcon;
    std::vector<engine::Ref<engine::Node>> game_board_guide_pos;  // undo, hint, shuffle, board
    engine::Ref<engine::Node> piggyButton;  // opens the piggy bank
    engine::TweenHandle _tween;
    int _level = 0;
    // Shared by every board, so a cool-down runs on into the next level.
    static inline float cdReset = 0.0f;
    static inline float cdTip = 0.0f;

    // Covers the menu stack with the board on the level in play.
    static void Show();

    void OnUIShow(const kitbase::ui::UIArgs& args) override;
    void OnUIShowArgs(const kitbase::ui::UIArgs& args) override;
    void OnUIClose() override;
    void OnUIResume(bool fromCover) override;

    // --- controls ---
    void Tip();
    void Revoke();
    void ResetBoard();
    void OnPauseClick();
    void OnPiggyClick();
    void GiodeShow();
    void ShowOrHideRefreshIConTween(bool show);
    void OnTreasureBoxClick() {}

    int GetFinalStars() const;
    bool IsShuffling() const { return shuffling_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

  private:
    void Shuffle();  // layers out, pictures dealt anew, layers in; taps held meanwhile
    void OnRevive();
    void ApplyBackground();
    static void GuideKey(const char* key);
    static void NoProp(ItemType type);
    void ShakeButton(engine::Node* button);

    std::vector<int> listeners_;
    bool shuffling_ = false;
    engine::RoutineHandle startTask_;    // releases the start gate of the game in play
    engine::RoutineHandle shuffleTask_;  // the shuffle's wait while the layers are out
};

}  // namespace game
