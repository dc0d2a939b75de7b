#pragma once
// NCell: one numbered cell of the number-pair board, made from the template "NCell". It shows
// what the rules say: its number picture, lit or dark, picked (raised with its glow) or down,
// flying in after a deal, vanishing once cleared. A tap (pointer-up) goes to the board.

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"

namespace game::numbers {

class Floor;

class NCell : public engine::Behaviour,
              public engine::IPointerDownHandler,
              public engine::IPointerUpHandler {
  public:
    static constexpr float kPickTime = 0.2f;
    static constexpr float kPickRise = 15.0f;
    static constexpr float kPickScale = 1.1f;
    static constexpr float kFlyTime = 0.8f;
    static constexpr float kVanishTime = 0.3f;
    static constexpr float kVanishRise = 100.0f;
    static constexpr float kVanishAlpha = 0.1f;
    // A covered cell: grey 130/255 at full opacity.
    static constexpr engine::Color darkColor{130.0f / 255.0f, 130.0f / 255.0f, 130.0f / 255.0f,
                                             1.0f};

    // The fields and methods its templates may set and bind.
    static void DescribeFields(engine::FieldTable<NCell>& f);
    engine::Ref<engine::Image> numberImg;  // the number picture (and the hit area)
    engine::Ref<engine::Node> light;       // the glow of a picked cell
    int Row = 0, Column = 0;
    engine::Ref<Floor> floor;
    int Number = 0;
    bool canClick = false;
    bool isUp = false;

    static constexpr const char* kTemplate = "UI/NCell";
    static constexpr const char* kAtlas = "Atlas/NumberSprite";

    // The picture of `number`; with flyIn the cell comes from a random place of its layer.
    void SetNumber(int number, bool flyIn);
    void SetLit(bool lit);
    void SetPicked(bool up);
    void Vanish();
    // Where the cell stands in its layer: (column x 105, -row x 105) from the layer's corner.
    engine::Vec2 Place() const;

    void OnPointerDown(engine::PointerEventData&) override {}  // the press that the up ends
    void OnPointerUp(engine::PointerEventData& data) override;

  protected:
    void OnDestroy() override;

  private:
    engine::TweenHandle pick_[2];
    engine::TweenHandle fly_;
};

}  // namespace game::numbers
