#pragma once
// Board: the number-pair board's screen ("UI/NumberBoard"), reached as Board::Ins(). Its scene
// gives nine stacked layers (Floor) with their links and the line of a clearing pair; Init lays
// a level out on them from the "Levels" table, slides the layers in and starts the clock. The
// rules live in PairBoard; this draws them (INumberView), times them and ends the level through
// the win and lose dialogs. Nothing in the game's screens opens it; a build that offers the
// mode calls Show (the harness's --numbers does).

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/stack/IUIStackBehaviour.h"
#include "framework/ui/stack/SingleUiBehaviour.h"
#include "game/puzzle/numbers/INumberView.h"
#include "game/puzzle/numbers/PairBoard.h"

namespace game::numbers {

class Floor;
class NCell;
class NCellLine;

// A static event with one float argument; a subscription is removed by its id.
class TimeChangedEvent {
  public:
    int Subscribe(std::function<void(float)> listener);
    void Unsubscribe(int id);
    void Raise(float share);
    void Clear() { listeners_.clear(); }

  private:
    std::map<int, std::function<void(float)>> listeners_;
    int next_ = 1;
};

class Board : public kitbase::ui::SingleUiBehaviour<Board>,
              public kitbase::ui::IUIShowArgs,
              public INumberView {
  public:
    static constexpr const char* kPath = "UI/NumberBoard";
    static constexpr int Max_RC = PairBoard::kMaxRC;
    static constexpr float FullTime = PairBoard::kFullTime;
    static constexpr float OneAddTime = PairBoard::kOneAddTime;
    static constexpr float kSlideTime = 0.3f;
    static constexpr float kSlideGap = 0.2f;
    static constexpr float kSlideDistance = 1000.0f;
    static constexpr float kLineTime = 0.2f;
    static constexpr float kMismatchTime = 0.2f;
    static constexpr float kShuffleTime = 0.8f;

    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<Board>& f);
    std::vector<engine::Ref<Floor>> Floors;  // index 0 is the bottom layer
    engine::Ref<NCellLine> nCellLine;
    engine::Ref<engine::Node> boardRoot;  // scaled to the level's extent
    engine::Ref<engine::Text> levelLabel;
    engine::Ref<engine::Image> clockFill;  // the clock's share left, when the scene has one

    // The clock's share left (timer / 60), every 0.2 s and at every cleared pair.
    static inline TimeChangedEvent OnGameTimeChanged;

    // Covers the menu stack with the board on `level`; false when it did not start.
    static bool Show(int level);

    // Builds and starts a level: false, with the reason logged, when it cannot be built.
    bool Init(int level);
    // The hint prop: the first matching pair among the pickable cells is picked and clears.
    bool UsePropTips();
    // The shuffle prop: the numbers dealt anew over the cells, picks held for 0.8 s.
    bool UsePropRefresh();
    static bool CheckCondition(const NCell& a, const NCell& b);

    void OnCellTap(NCell* cell);
    void OnHomeClick();

    const PairBoard* Rules() const { return model_.get(); }
    int Level() const { return level_; }
    bool Playing() const;  // laid out, shown and not yet over
    NCell* CellAt(CellId id) const;

    // INumberView
    void ShowNumber(CellId cell, int number, bool flyIn) override;
    void ShowLit(CellId cell, bool lit) override;
    void ShowPicked(CellId cell, bool up) override;
    void RemoveCell(CellId cell) override;

    void OnUIShowArgs(const kitbase::ui::UIArgs& args) override;
    void OnUIClose() override;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    std::vector<LayerLinks> Links(std::string& why) const;
    void BuildCells();
    void HideLayers();
    void RaiseTime();
    void EndLevel(Outcome outcome);
    engine::Routine ShowLayers();
    engine::Routine Clock();
    engine::Routine Clear(CellId a, CellId b);

    std::unique_ptr<PairBoard> model_;
    int level_ = 0;
    bool shown_ = false;
    std::vector<engine::Vec2> homes_;  // each layer's place in the scene
    engine::RoutineHandle clock_;
    int clockListener_ = 0;
};

}  // namespace game::numbers
