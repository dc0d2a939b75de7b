/*
 * Turns the state a cell is given into pictures and tweens, without deciding any game rule.
 * SetNumber places the cell through Place, so Row and Column must be set before it is called. The
 * fly-in moves the cell's own node, while picking and vanishing move the node of numberImg. Each
 * tween's handle is kept, and it is killed before another takes its slot and again on destroy.
 */
#include "game/screens/numbers/NCell.h"

#include <string>

#include "engine/assets/FieldTable.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "game/screens/numbers/Board.h"
#include "game/screens/numbers/Floor.h"

namespace game::numbers {

// The halves give the cell's centre, and y is negated so that rows run downwards: column 2 of row
// 0 lies at 2.5 cell widths and -0.5 cell heights.
engine::Vec2 NCell::Place() const {
    return {(static_cast<float>(Column) + 0.5f) * Floor::CellWidth,
            -(static_cast<float>(Row) + 0.5f) * Floor::CellHeight};
}

void NCell::SetNumber(int number, bool flyIn) {
    Number = number;
    if (engine::Image* img = numberImg.Get())
        img->SetSprite(std::string(kAtlas) + "#n" + std::to_string(number));
    // An earlier flight must end first, or it would keep moving the node away from the place set
    // next.
    fly_.Kill(false);
    node()->anchoredPosition = Place();
    if (!flyIn) return;
    node()->anchoredPosition = {engine::Random::Range(-250.0f, 850.0f),
                                engine::Random::Range(-800.0f, 800.0f)};
    fly_ = engine::Tween::MoveAnchored(node(), Place(), kFlyTime).Link(node());
}

void NCell::SetLit(bool lit) {
    if (engine::Image* img = numberImg.Get()) {
        // Only the tint changes: the alpha is saved and put back, because either colour would
        // bring its own.
        const float a = img->color.a;
        img->color = lit ? engine::Color::White() : darkColor;
        img->color.a = a;
    }
}

void NCell::SetPicked(bool up) {
    isUp = up;
    if (engine::Node* glow = light.Get()) glow->SetActive(up);
    engine::Image* img = numberImg.Get();
    if (!img) return;
    for (auto& t : pick_) t.Kill(false);
    engine::Node* n = img->node();
    // The targets are absolute, so picking twice does not raise the picture twice.
    pick_[0] = engine::Tween::MoveAnchored(n, {0.0f, up ? kPickRise : 0.0f}, kPickTime).Link(n);
    pick_[1] = engine::Tween::Scale(n, up ? kPickScale : 1.0f, kPickTime).Link(n);
    if (up) {
        pick_[0].Ease(engine::Ease::OutElastic);
        pick_[1].Ease(engine::Ease::OutElastic);
    }
}

void NCell::Vanish() {
    if (engine::Node* glow = light.Get()) glow->SetActive(false);
    engine::Image* img = numberImg.Get();
    if (!img) return;
    for (auto& t : pick_) t.Kill(false);
    engine::Node* n = img->node();
    // The picture is the hit area, so a cell that is fading out takes no more taps.
    img->raycastTarget = false;
    // The rise starts from where the picture stands: 0 ends at 100, a picked one at 15 ends at
    // 115.
    const engine::Vec2 to = n->anchoredPosition + engine::Vec2{0.0f, kVanishRise};
    pick_[0] = engine::Tween::MoveAnchored(n, to, kVanishTime).Ease(engine::Ease::Linear).Link(n);
    pick_[1] = engine::Tween::Fade(n, kVanishAlpha, kVanishTime).Ease(engine::Ease::Linear).Link(n);
}

void NCell::OnPointerUp(engine::PointerEventData&) {
    if (Board* board = Board::Ins()) board->OnCellTap(this);
}

void NCell::OnDestroy() {
    for (auto& t : pick_) t.Kill(false);
    fly_.Kill(false);
}

void NCell::DescribeFields(engine::FieldTable<NCell>& f) {
    f.Ref("numberImg", &NCell::numberImg);
    f.Ref("light", &NCell::light);
}

}  // namespace game::numbers
