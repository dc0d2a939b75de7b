#pragma once
// What an update check answered ("Type" of the answer's "P").

namespace kitbase::update {

enum class UpdateType { NoUpdate = 0, MainPak = 1, Patch = 2 };

}  // namespace kitbase::update
