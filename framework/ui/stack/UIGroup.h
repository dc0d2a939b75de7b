#pragma once
// UIGroup: the views opened together by one Overlay or Cover (a dim layer and its dialog).
// Held by shared pointer so callers may keep it (a home button's target) after it closed.

#include <memory>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Ref.h"
#include "framework/ui/stack/UIItem.h"

namespace kitbase::ui {

class UIStack;

class UIGroup : public std::enable_shared_from_this<UIGroup> {
  public:
    std::vector<UIItem> items;
    engine::Ref<engine::Node> gameObject;  // the "Group" node, or empty
    engine::Ref<UIStack> stack;

    // Closes this group wherever it stands on its stack, destroying its views.
    void BackThis();
};

using UIGroupPtr = std::shared_ptr<UIGroup>;

}  // namespace kitbase::ui
