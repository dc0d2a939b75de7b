#pragma once
// The focus navigation components that templates may name.

namespace kitbase::focus {

void RegisterFocusComponents();

}  // namespace kitbase::focus
