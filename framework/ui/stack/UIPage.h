#pragma once
// UIPage: the groups shown over one full screen, first opened first; the last is the top.

#include <list>
#include <memory>

#include "framework/ui/stack/UIGroup.h"

namespace kitbase::ui {

struct UIPage {
    std::list<UIGroupPtr> groups;

    UIGroupPtr Top() const { return groups.empty() ? nullptr : groups.back(); }
    bool Contains(const UIGroup* group) const {
        for (const auto& g : groups) {
            if (g.get() == group) return true;
        }
        return false;
    }
};

using UIPagePtr = std::shared_ptr<UIPage>;

}  // namespace kitbase::ui
