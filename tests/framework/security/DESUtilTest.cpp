/*
 * Pins DESUtil to known DES-CBC results with PKCS#7 padding. Text forms carry Base64, byte forms
 * raw ciphertext, and because the padding records its own length, data ending in zeros survives.
 * Key and IV must each be 8 characters. DES comes from OpenSSL's legacy provider, which
 * LegacyCiphers loads, and the last test checks what happens when that provider cannot be found.
 */
#include "framework/security/DESUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/security/LegacyCiphers.h"
#include "framework/security/SecurityError.h"

namespace kitbase::security {
namespace {

constexpr std::string_view kKey = "12345678";
constexpr std::string_view kIV = "abcdefgh";

// From `openssl enc -des-cbc -provider legacy -provider default` (PKCS#7 padding).
const std::pair<std::string_view, std::string_view> kVectors[] = {
    {"", "WCm8Y3ZhCYk="},
    {"hello", "ejEcumGIUj4="},
    {"ABCDEFGH", "BeNH2ys78xiYrqVvAGRzNA=="},
    {"h\u00e9llo w\u00f6rld \u2713 \u65e5\u672c", "MLScUyR4K/4S/IZVIOTC50Rarxe8jGuONErx/pkIor4="},
};

TEST(DESUtilTest, MatchesOpensslVectors) {
    // Padding always adds 1 to 8 bytes: empty text becomes one block, 5 bytes gain 3, and 8 bytes
    // gain a whole second block, hence the longer third ciphertext.
    for (const auto& [plain, cipher] : kVectors) {
        EXPECT_EQ(DESUtil::Encrypt(plain, kKey, kIV), cipher) << plain;
        EXPECT_EQ(DESUtil::Decrypt(cipher, kKey, kIV), plain) << cipher;
    }
}

TEST(DESUtilTest, ByteFormsAreRawCiphertextWithPaddingAlwaysAdded) {
    const Bytes plain = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'};
    const Bytes cipher = DESUtil::Encrypt(plain, kKey, kIV);
    // 8 bytes of input give 16 of output, the second block being pure padding.
    EXPECT_EQ(cipher, (Bytes{0x05, 0xe3, 0x47, 0xdb, 0x2b, 0x3b, 0xf3, 0x18, 0x98, 0xae, 0xa5, 0x6f,
                             0x00, 0x64, 0x73, 0x34}));
    EXPECT_EQ(DESUtil::Decrypt(cipher, kKey, kIV), plain);
    // Binary data survives, trailing zeros included.
    const Bytes binary = {0, 1, 2, 0, 0};
    EXPECT_EQ(DESUtil::Decrypt(DESUtil::Encrypt(binary, kKey, kIV), kKey, kIV), binary);
}

// Each non-ASCII character counts as one question mark, not one for each of its UTF-8 bytes. The
// four Cyrillic letters take 8 bytes, but with "5678" they still make a valid key of 8.
TEST(DESUtilTest, NonAsciiKeyCharactersCountAsQuestionMarks) {
    // "????5678" under openssl gives this.
    EXPECT_EQ(DESUtil::Encrypt("x", "\u043a\u043b\u044e\u04475678", kIV), "HF6Y+Q+Ry68=");
    EXPECT_EQ(DESUtil::Encrypt("x", "????5678", kIV), "HF6Y+Q+Ry68=");
}

TEST(DESUtilTest, RejectsBadKeysCiphertextAndPadding) {
    EXPECT_THROW(DESUtil::Encrypt("x", "1234567", kIV), CryptoError);
    EXPECT_THROW(DESUtil::Encrypt("x", "123456789", kIV), CryptoError);
    EXPECT_THROW(DESUtil::Encrypt("x", kKey, "abcdefg"), CryptoError);
    // The padding character is missing, so Base64 decoding fails before the cipher is reached.
    EXPECT_THROW(DESUtil::Decrypt("ejEcumGIUj4", kKey, kIV), FormatError);
    EXPECT_THROW(DESUtil::Decrypt(Bytes(7, 1), kKey, kIV), CryptoError);
    // Valid ciphertext has at least one block because padding is always added, so empty input is
    // an error here.
    EXPECT_THROW(DESUtil::Decrypt(Bytes{}, kKey, kIV), CryptoError);
    EXPECT_THROW(DESUtil::Decrypt("", kKey, kIV), CryptoError);
    // Deciphering under another key leaves no valid padding.
    EXPECT_THROW(DESUtil::Decrypt("ejEcumGIUj4=", "87654321", kIV), CryptoError);
}

TEST(DESUtilTest, MissingLegacyProviderLogsOnceAndGivesNoCipher) {
    std::vector<std::string> errors;
    // The lambda refers to the local vector, so the sink must be removed before the test ends.
    const int sink = engine::Log::AddSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    engine::Log::SetQuiet(true);
    {
        // Construction does not throw when the provider is absent; the failure shows as a null
        // cipher. The inner block ends the object's life while the sink is still listening.
        const LegacyCiphers ciphers("/nonexistent/ossl-modules");
        EXPECT_EQ(ciphers.DesCbc(), nullptr);
    }
    engine::Log::SetQuiet(false);
    engine::Log::RemoveSink(sink);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("legacy"), std::string::npos);
    // The shared instance is separate and must still offer DES after the other one failed.
    EXPECT_NE(LegacyCiphers::Shared().DesCbc(), nullptr);
}

}  // namespace
}  // namespace kitbase::security
