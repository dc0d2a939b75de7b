#include "desktop/FocusTrace.h"

#include "engine/core/Node.h"
#include "framework/focus/FocusItem.h"
#include "framework/focus/FocusRoot.h"
#include "framework/focus/FocusScrollView.h"

namespace desktop {

std::string FocusPath(const kitbase::focus::FocusItem* item) {
    if (!item) return "none";
    std::string path;
    for (const engine::Node* n = item->node(); n; n = n->Parent()) {
        path = path.empty() ? n->Name() : n->Name() + "/" + path;
        if (n->GetComponent<kitbase::focus::FocusRoot>()) break;
    }
    // A grid cell is one of many nodes of one name: its place in the list tells them apart.
    if (const auto* cell = dynamic_cast<const kitbase::focus::FocusOSAItem*>(item))
        path += "[" + std::to_string(cell->index) + "]";
    return path;
}

}  // namespace desktop
