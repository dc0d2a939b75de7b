/*
 * Keeps three node references in one static array, indexed by the step's enum value.
 */
#include "game/screens/guide/GuideTargets.h"

#include <array>

namespace ui {

namespace {

std::array<engine::Ref<engine::Node>, 3>& Targets() {
    static std::array<engine::Ref<engine::Node>, 3> targets;
    return targets;
}

}  // namespace

void GuideTargets::InjectGuidePosRect(const std::vector<engine::Ref<engine::Node>>& targets) {
    // Clearing first means a list shorter than three leaves its missing slots empty instead of
    // holding the previous level's controls.
    Reset();
    for (size_t i = 0; i < Targets().size() && i < targets.size(); ++i) Targets()[i] = targets[i];
}

engine::Node* GuideTargets::GetGuideTargetRect(GuideStepType step) {
    const auto i = static_cast<size_t>(step);
    return i < Targets().size() ? Targets()[i].Get() : nullptr;
}

void GuideTargets::Reset() {
    for (auto& t : Targets()) t.Reset();
}

}  // namespace ui
