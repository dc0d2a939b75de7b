/*
 * Draws attention to a prop button by switching one Wiggle on and off on a timer. Update
 * alternates Open and Close; Open picks the entry and keeps it in index, and Close stops that same
 * entry. The first wiggle comes one kSwitch after the start.
 */
#include "game/screens/board/PropButtonAnim.h"

#include <array>

#include "engine/assets/FieldTable.h"
#include "engine/core/Node.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/services/Services.h"

namespace game {

Wiggle* PropButtonAnim::Entry(int i) const {
    if (i < 0 || i >= static_cast<int>(animator.size())) return nullptr;
    return animator[static_cast<size_t>(i)].Get();
}

void PropButtonAnim::Start() {
    for (const auto& a : animator) {
        if (Wiggle* w = a.Get()) w->SetEnabled(false);
    }
}

void PropButtonAnim::Update() {
    t += engine::Time::DeltaTime();
    if (t <= kSwitch) return;
    isopen = !isopen;
    if (isopen) {
        Open();
    } else {
        Close();
    }
}

void PropButtonAnim::Open() {
    // The order must match the first three entries of animator, since one index serves both.
    static constexpr std::array<ItemType, 3> kinds = {ItemType::Revoke, ItemType::Tips,
                                                      ItemType::Refresh};
    std::vector<int> candidates;
    for (int i = 0; i < 3; ++i) {
        Wiggle* w = Entry(i);
        const bool owned =
            Services::Common && Services::Common->GetItemAmount(kinds[static_cast<size_t>(i)]) > 0;
        // A button that is hidden, or whose prop has run out, is not a candidate.
        if (owned && w && w->node()->ActiveInHierarchy()) candidates.push_back(i);
    }
    if (!candidates.empty()) {
        index = candidates[static_cast<size_t>(
            engine::Random::Range(0, static_cast<int>(candidates.size())))];
    } else {
        // The upper bound is exclusive, so this gives 0 to 3.
        index = engine::Random::Range(0, 4);
    }
    // A template with fewer entries than four simply has nothing to wiggle at that index.
    if (Wiggle* w = Entry(index)) w->SetEnabled(true);
    t = 0.0f;
}

void PropButtonAnim::Close() {
    if (Wiggle* w = Entry(index)) {
        w->SetEnabled(false);
        w->node()->localRotation = 0.0f;
    }
    // Starting below zero makes the rest longer than the wiggle: the timer runs from -2.0 to 2.2,
    // about 4.2 seconds, against 2.2 after Open.
    t = -2.0f;
}

void PropButtonAnim::DescribeFields(engine::FieldTable<PropButtonAnim>& f) {
    f.List("animator", &PropButtonAnim::animator);
}

}  // namespace game
