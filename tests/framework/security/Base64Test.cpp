/*
 * Checks Base64 in both directions against the standard vectors, then the decoder's limits: white
 * space is skipped anywhere, while any other malformed input throws FormatError.
 */
#include "framework/security/Base64.h"

#include <gtest/gtest.h>

#include "framework/security/SecurityError.h"

namespace kitbase::security {
namespace {

Bytes B(std::string_view s) {
    return Bytes(s.begin(), s.end());
}

TEST(Base64Test, EncodesAndDecodesRfc4648Vectors) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, text] : cases) {
        EXPECT_EQ(Base64::Encode(B(plain)), text);
        EXPECT_EQ(Base64::Decode(text), B(plain)) << text;
    }
}

TEST(Base64Test, UsesStandardAlphabetForHighBytes) {
    // The 24 bits split into the six-bit values 62, 63, 62, 63, which are the two symbols that
    // differ between the standard and the URL-safe alphabet.
    const Bytes bytes = {0xfb, 0xff, 0xbf};
    EXPECT_EQ(Base64::Encode(bytes), "+/+/");
    EXPECT_EQ(Base64::Decode("+/+/"), bytes);
}

TEST(Base64Test, SkipsWhiteSpace) {
    EXPECT_EQ(Base64::Decode(" Zm9v\r\nYmE=\n"), B("fooba"));
    // White space may even stand between the two padding characters.
    EXPECT_EQ(Base64::Decode("Zg= =\t"), B("f"));
}

TEST(Base64Test, RejectsMalformedText) {
    // Covers incomplete groups, too much padding, text after padding, the URL-safe symbols, a
    // control character and a non-ASCII letter.
    for (std::string_view bad : {"Zg", "Zm9", "Zg=", "Z===", "====", "Zg==Zg==", "Zm9vY",
                                 "Zm9v=", "Zm-v", "Zm_v", "Zm9v\x01", "Zm\xc3\xa9v"}) {
        EXPECT_THROW(Base64::Decode(bad), FormatError) << bad;
    }
}

}  // namespace
}  // namespace kitbase::security
