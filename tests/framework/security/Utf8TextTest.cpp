/*
 * Checks how Utf8Text turns arbitrary bytes into valid UTF-8 and text into ASCII. The decoder is
 * tried directly on malformed input, then through the AES and DES helpers, whose decrypted bytes
 * need not be text.
 */
#include "framework/security/Utf8Text.h"

#include <gtest/gtest.h>

#include "framework/security/AESUtil.h"
#include "framework/security/DESUtil.h"

namespace kitbase::security {
namespace {

constexpr std::string_view kBad = "\uFFFD";

std::string Decode(std::string_view s) {
    return Utf8Text::Decode(std::span(reinterpret_cast<const std::uint8_t*>(s.data()), s.size()));
}

TEST(Utf8TextTest, ReplacesEachMaximalInvalidSubpart) {
    const std::string bad(kBad);
    // A cut-off sequence that began well counts as one error, so E2 82 gives one mark and the A
    // after it survives. In E0 80 80 the second byte is already illegal after E0, so each byte
    // gets its own mark.
    const std::pair<std::string_view, std::string> cases[] = {
        {"h\u00e9llo \u65e5 \U0001F600", "h\u00e9llo \u65e5 \U0001F600"},
        {"a\xC3", "a" + bad},
        {"\xE2\x82"
         "A",
         bad + "A"},
        {"\xE0\x80\x80", bad + bad + bad},            // overlong
        {"\xED\xA0\x80", bad + bad + bad},            // surrogate
        {"\xF4\x90\x80\x80", bad + bad + bad + bad},  // above U+10FFFF
        {"\xF0\x9F\x98", bad},
        {"\xFF\xC0\x80", bad + bad + bad},
    };
    for (const auto& [in, expected] : cases) EXPECT_EQ(Decode(in), expected);
}

TEST(Utf8TextTest, DecipheredTextIsAlwaysValidUtf8) {
    const std::string_view aesKey = "0123456789abcdef", aesIV = "fedcba9876543210";
    // FF never occurs in UTF-8, so the round trip must give one mark and then the a.
    const Bytes aes = AESUtil::Encrypt(Bytes{0xFF, 'a'}, aesKey, aesIV);
    EXPECT_EQ(
        AESUtil::Decrypt(std::string_view(reinterpret_cast<const char*>(aes.data()), aes.size()),
                         aesKey, aesIV),
        std::string(kBad) + "a");
    const std::string des = DESUtil::Encrypt("a\xC3", "12345678", "abcdefgh");
    EXPECT_EQ(DESUtil::Decrypt(des, "12345678", "abcdefgh"), "a" + std::string(kBad));
}

TEST(Utf8TextTest, ToAsciiCountsEachCharacterOnce) {
    // The three middle characters take 2, 3 and 4 bytes, yet give one question mark each.
    EXPECT_EQ(Utf8Text::ToAscii("ab\u00e9\u65e5\U0001F600z"), "ab???z");
}

}  // namespace
}  // namespace kitbase::security
