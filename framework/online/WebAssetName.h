#pragma once
// Names of the web-asset cache: a cached picture for URL U in folder text D is the file D
// followed by the decimal text of UrlHash(U). The hash is the two-lane string hash of the
// URL's UTF-16 code units, so existing cache folders keep their names.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace kitbase {

class WebAssetName {
  public:
    // Two 32-bit lanes start at 5381; the UTF-16 units of the URL (from its UTF-8 text,
    // ill-formed bytes as U+FFFD) go alternately into lane 1 and lane 2 as
    // lane = (lane * 33) ^ unit, stopping at the end or at a zero unit; the result is
    // lane1 + lane2 * 1566083941, all wrapping at 32 bits.
    static int32_t UrlHash(std::string_view url);
    // dir + decimal UrlHash(url); dir is taken unchanged (it normally ends with "/").
    static std::string CachePath(std::string_view dir, std::string_view url);
    // "file://" + the absolute path, each byte outside A-Z a-z 0-9 - . _ ~ / percent-encoded.
    static std::string FileUrl(const std::filesystem::path& file);
};

}  // namespace kitbase
