/*
 * Switches one star between its two pictures and reports clicks. The star does not light itself:
 * it passes the click to the StarGroup above it, and without one a click does nothing.
 */
#include "game/screens/settings/EvaluateStar.h"

#include "engine/assets/FieldTable.h"
#include "game/screens/settings/StarGroup.h"

namespace ui {

void EvaluateStar::SetLit(bool lit) {
    if (engine::Node* n = Active.Get()) n->SetActive(lit);
    if (engine::Node* n = Unactive.Get()) n->SetActive(!lit);
}

void EvaluateStar::OnClick() {
    if (StarGroup* group = node()->GetComponentInParent<StarGroup>()) group->OnStarClick(this);
}

void EvaluateStar::DescribeFields(engine::FieldTable<EvaluateStar>& f) {
    f.Ref("Active", &EvaluateStar::Active);
    f.Ref("Unactive", &EvaluateStar::Unactive);
    f.Method("OnClick", &EvaluateStar::OnClick);
}

}  // namespace ui
