/*
 * Pins down how a web address becomes a cache file name, a signed 32-bit hash written in decimal
 * after the folder, and how a local path becomes a file URL.
 */
#include "framework/online/WebAssetName.h"

#include <gtest/gtest.h>

namespace kitbase {
namespace {

TEST(WebAssetNameTest, UrlHashVectors) {
    struct Case {
        std::string url;
        int32_t hash;
    };
    const Case cases[] = {
        {"", 371857150},
        {"a", 372029373},
        {"ab", 1093630535},
        {"abc", 1099313834},
        {"http://example.com/ad/1.png", -1879643692},
        // Non-ASCII and a character outside the BMP (two UTF-16 units).
        {"http://\xe4\xbe\x8b\xe3\x81\x88.jp/\xf0\x9f\x98\x80.png", 124262932},
        {std::string("ab\0cd", 5), 1093630535},  // a zero unit ends the text
    };
    for (const Case& c : cases) EXPECT_EQ(WebAssetName::UrlHash(c.url), c.hash) << c.url;
}

TEST(WebAssetNameTest, CachePathKeepsTheFolderTextAndSign) {
    EXPECT_EQ(WebAssetName::CachePath("/data/ADImages/7/", "http://example.com/ad/1.png"),
              "/data/ADImages/7/-1879643692");
    // No separator is added: "/data/x" runs straight into 372029373.
    EXPECT_EQ(WebAssetName::CachePath("/data/x", "a"), "/data/x372029373");
}

TEST(WebAssetNameTest, FileUrlsEscapeWhatIsNotPlain) {
    EXPECT_EQ(WebAssetName::FileUrl("/tmp/a b/%c#d?.png"), "file:///tmp/a%20b/%25c%23d%3F.png");
    // The path is normalised before it is escaped, so "x/.." drops out.
    EXPECT_EQ(WebAssetName::FileUrl("/tmp/x/../y"), "file:///tmp/y");
}

}  // namespace
}  // namespace kitbase
