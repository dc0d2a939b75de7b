/*
 * Registers a focus root's two integers with the engine's field table under their member names.
 */
#include "framework/focus/FocusRoot.h"

#include "engine/assets/FieldTable.h"

namespace kitbase::focus {

void FocusRoot::DescribeFields(engine::FieldTable<FocusRoot>& f) {
    f.Int("PriorityLevel", &FocusRoot::PriorityLevel);
    f.Int("RootLayer", &FocusRoot::RootLayer);
}

}  // namespace kitbase::focus
