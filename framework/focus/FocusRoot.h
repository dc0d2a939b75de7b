#pragma once
// FocusRoot: marks one screen or dialog for focus navigation. The focus moves among the items
// under the root with the highest PriorityLevel; roots of one RootLayer (other than 0) share
// their items when the top one's priority is 0.

#include "engine/assets/FieldTableFwd.h"
#include "engine/core/Behaviour.h"

namespace kitbase::focus {

enum class FocusDirType { Left = 0, Right = 1, Up = 2, Down = 3 };

class FocusRoot : public engine::Behaviour {
  public:
    int PriorityLevel = 0;
    int RootLayer = 0;

    static void DescribeFields(engine::FieldTable<FocusRoot>& f);
};

}  // namespace kitbase::focus
