#pragma once
// FloorController: the six layer views of the board (child i shows layer i + 1). It builds the
// tiles of the level in play and slides the layers: all out at once before a level, in one
// after another when it starts, and out and in again for the shuffle.

#include <array>
#include <functional>
#include <vector>

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/TweenHandle.h"
#include "game/screens/board/FloorMaker.h"

namespace game {

class StoreCellController;

class FloorController : public engine::Behaviour {
  public:
    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<FloorController>& f);
    static constexpr int kFloors = 6;
    static constexpr float kSlide = 0.5f;       // seconds per layer
    static constexpr float kStagger = 0.2f;     // between the starts of two layers
    static constexpr float kOffScreen = 10.0f;  // times removeOffset

    engine::AnimationCurve curve;
    std::vector<engine::Vec2> removeOffset = {{-200, 0}, {0, 200}, {200, 0}, {0, -200}};
    std::vector<engine::Ref<FloorMaker>> floors;           // the FloorMaker children, on wake
    engine::Ref<StoreCellController> storeCellController;  // the tray the tiles fly to
    engine::Ref<engine::Node> showBoard;                   // above the layers: hover copies

    void RemoveFloorsAtOnce();
    void GenCells();
    void ShowFloors(std::function<void()> callback);
    void RemoveFloorsProp();

  protected:
    void Awake() override;

  private:
    FloorMaker* Floor(int index) const;
    engine::Vec2 Offset(int index) const;
    engine::Vec2 Home(int index) const;
    engine::Vec2 Away(int index) const;  // off screen: Home + kOffScreen x removeOffset
    engine::TweenHandle Slide(int index, engine::Vec2 to, float delay);

    std::array<engine::TweenHandle, kFloors> slides_;
    // Where the template places each layer. Slides end there or off screen from there, so a
    // slide that starts while another runs (a shuffle during the opening) ends in place.
    std::vector<engine::Vec2> home_;
};

}  // namespace game
