#pragma once
// GuideBoard: the tutorial of levels 1 to 4, overlaid on the menu stack over the game board
// (no dim layer of its own: its mask is the dimming). By level:
//   1  the hole and the finger walk over three tiles of one picture (the template's `_targets`,
//      laid over the tiles of level 1), one step per tile taken; the third closes it;
//   2  everything open, no finger or text; the first tile taken points at undo (unless
//      "guide_2" is stored), which the board answers by closing the guide;
//   3, 4  the hint / shuffle button the board handed in, unless "guide_3" / "guide_4" is
//      stored, which closes it at once.
// A step without a target opens the whole screen and hides the finger. A guide that cannot
// initialise, or is opened on another level, closes itself, so no mask is left blocking.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ui/stack/SingleUiBehaviour.h"
#include "game/screens/guide/Finger.h"
#include "game/screens/guide/GuideController.h"

namespace ui {

class GuideBoard : public kitbase::ui::SingleUiBehaviour<GuideBoard> {
  public:
    static void DescribeFields(engine::FieldTable<GuideBoard>& f);
    static constexpr const char* kPath = "UI/GuideBoard";
    static constexpr float kMoveTime = 0.25f;
    static constexpr int kLastLevel = 4;
    static constexpr int kLastTileStep = 2;
    // Where the finger's tip sits from a prop button's centre, in canvas units.
    static constexpr engine::Vec2 kPropFingerOffset{24.0f, 24.0f};

    engine::Ref<Finger> finger;
    engine::Ref<engine::Text> des_text;
    engine::Ref<engine::Node> desPanel;  // the text's backing, shown and hidden with it
    engine::Vec3 fingerOffset;           // from a level-1 tile's position to the fingertip
    std::vector<engine::Ref<engine::Node>> _targets;
    engine::Ref<GuideController> _GuideController;
    int cur_lv = 0;
    int cur_step_index = 0;
    std::map<int, engine::Ref<engine::Node>> _guide_steps;

    // Overlays the guide on the menu stack unless one is shown; logs when there is no stack or
    // the template fails.
    static void Show();

    void OnUIShow(const kitbase::ui::UIArgs& args) override;
    void OnUIClose() override;
    // Closes this guide's own group, once.
    void CloseSelf();

    // Whether the finger shows (it may still be on its way).
    bool IsPointing() const;
    // The point the finger shows while it is visible and has arrived (world units); none
    // otherwise.
    std::optional<engine::Vec2> PointedAt() const;

  protected:
    void OnDisable() override;

  private:
    void ShowStep(int step);
    void PointAt(engine::Node* target, engine::Vec2 fingerWorld, const char* textKey);
    void OpenAll();
    void ShowText(const char* key);  // null hides it
    void OnSquareClick();
    void Listen();
    void StopListening();

    int squareListener_ = 0;
    bool closing_ = false;
};

}  // namespace ui
