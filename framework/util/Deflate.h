#pragma once
// Raw DEFLATE streams (RFC 1951: no zlib or gzip wrapper), the body format of the game-service
// platform's requests.

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace kitbase::util {

// Corrupt, truncated or oversized input to Inflate.
class DeflateError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Inflate's default ceiling on output, against streams that expand without bound.
inline constexpr std::size_t kInflateLimit = 64 * 1024 * 1024;

std::vector<std::uint8_t> Deflate(std::span<const std::uint8_t> data);
std::vector<std::uint8_t> Deflate(std::string_view text);

// Throws DeflateError when the stream is corrupt, ends early, is followed by other bytes, or
// would inflate to more than maxSize bytes.
std::vector<std::uint8_t> Inflate(std::span<const std::uint8_t> data,
                                  std::size_t maxSize = kInflateLimit);

}  // namespace kitbase::util
