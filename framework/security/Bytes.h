#pragma once
// The byte type of the cipher and digest helpers.

#include <cstdint>
#include <vector>

namespace kitbase::security {

using Bytes = std::vector<std::uint8_t>;

}  // namespace kitbase::security
