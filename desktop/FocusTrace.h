#pragma once
// The name --trace-ui prints for a focused item: the path from its focus root's node down to it
// ("MainBoard/Center/GameBtn"), a grid cell's with its index ("LevelBoard/.../LevelItem[0]"),
// or "none".

#include <string>

namespace kitbase::focus {
class FocusItem;
}

namespace desktop {

std::string FocusPath(const kitbase::focus::FocusItem* item);

}  // namespace desktop
