#pragma once
// LevelDialog: the base of the dialogs that hold a level (win, lose, revive, extra slot,
// pause). Each is overlaid on the menu stack with the dim layer "UI/AlphaBg". The level runs
// again only when the last of them closes, and a late completion (a video reward after the
// dialog closed, a second tap) closes nothing but its own dialog, once.

#include <functional>
#include <optional>
#include <string>

#include "framework/ui/stack/UIArgs.h"
#include "framework/ui/stack/UIBehaviour.h"
#include "framework/ui/stack/UIGroup.h"

namespace game {

class LevelDialog : public kitbase::ui::UIBehaviour {
  public:
    static constexpr const char* kDimLayer = "UI/AlphaBg";
    static constexpr int kDefaultInterIntervalAfterGame = 3;  // without a client configuration

    // Overlays the dim layer and the dialog's template; null (logged) without a menu stack or
    // when the template does not load.
    static kitbase::ui::UIGroupPtr Open(const std::string& path,
                                        const kitbase::ui::UIArgs& args = {});
    // Whether a level-holding dialog other than `except` is on the menu stack.
    static bool AnyOpen(const LevelDialog* except = nullptr);

    // The game-end interstitial: every |InterIntervalAfterGame|-th finished game (0 never,
    // -1 every game).
    static void GameEndInter(const std::string& placement);
    // "LV{level}" of the level in play, the key of the level statistics.
    static std::string LevelKey();

    // A level of another mode than the tile game, which the win and lose dialogs end: its
    // number and how "again" and "next" start one of its levels. Its stars are shown and not
    // kept, since the profile's levels and stars are the tile game's. The number-pair board
    // sets it while it is shown; `owner` clears only its own.
    struct OtherMode {
        const void* owner = nullptr;
        int level = 0;
        std::function<void(int level)> start;
    };
    static void SetOtherMode(OtherMode mode);
    static void ClearOtherMode(const void* owner);
    static const std::optional<OtherMode>& Other();
    // The level these dialogs end: the other mode's while one is set, else the tile game's.
    static int PlayedLevel();
    // Home, then `level` of the mode that was played.
    static void StartLevel(int level);

    void CloseSelf();  // closes this dialog's own group, once
    bool IsClosing() const { return closing_; }

    void OnUIShow(const kitbase::ui::UIArgs& args) override;

  protected:
    // isGameStart = true unless another level-holding dialog is still open.
    void ResumeLevel();

  private:
    bool closing_ = false;
};

}  // namespace game
