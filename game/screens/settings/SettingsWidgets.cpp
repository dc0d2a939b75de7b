/*
 * Holds two small components: AgeTip only describes its two references, while Frame starts a
 * curtain effect each time it is enabled.
 */
#include "game/screens/settings/AgeTip.h"
#include "game/screens/settings/Frame.h"

#include "engine/assets/FieldTable.h"

namespace ui {

void AgeTip::DescribeFields(engine::FieldTable<AgeTip>& f) {
    f.Ref("BG", &AgeTip::BG);
    f.Ref("Tip", &AgeTip::Tip);
}

void Frame::OnEnable() {
    // An effect set by the template is kept; the node is searched only when none is set.
    if (!_curtainEffect)
        _curtainEffect = engine::Ref<kitbase::ui::CurtainEffect>(
            node()->GetComponent<kitbase::ui::CurtainEffect>());
    if (kitbase::ui::CurtainEffect* curtain = _curtainEffect.Get()) curtain->DoCurtainEffect();
}

void Frame::DescribeFields(engine::FieldTable<Frame>& f) {
    f.Ref("_curtainEffect", &Frame::_curtainEffect);
}

}  // namespace ui
