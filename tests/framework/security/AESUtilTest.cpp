/*
 * Pins AESUtil to known CBC results and to its padding rule: plaintext is filled with zero bytes
 * up to a whole 16-byte block, and trailing zeros are dropped again after deciphering. Text and
 * byte forms both carry the ciphertext as Base64. Failures are split by stage, with FormatError
 * for bad Base64 and CryptoError for a wrong key, IV or ciphertext length.
 */
#include "framework/security/AESUtil.h"

#include <gtest/gtest.h>

#include "framework/security/Base64.h"
#include "framework/security/SecurityError.h"

namespace kitbase::security {
namespace {

constexpr std::string_view kKey128 = "0123456789abcdef";
constexpr std::string_view kIV = "fedcba9876543210";

struct Vector {
    std::string_view key;
    std::string_view plain;
    std::string_view cipher;  // from `openssl enc -aes-N-cbc -nopad` on the zero-padded plaintext
};

// The rows cover the padding cases: nothing gives no block at all, 5 bytes fill up to one block,
// 16 stay one block and 17 become two. The 16- and 17-byte rows share their first block, so their
// ciphertexts begin alike. Keys of 16, 24 and 32 bytes select AES-128, AES-192 and AES-256.
const Vector kVectors[] = {
    {kKey128, "", ""},
    {kKey128, "hello", "HtsO5gRwNQBua8vlXwDMMQ=="},
    {kKey128, "0123456789ABCDEF", "cWNtN9G7OrdfnapNuoEaXw=="},
    {kKey128, "0123456789ABCDEFG", "cWNtN9G7OrdfnapNuoEaX2SbXoP7gRWUru6no4sLuf8="},
    {kKey128, "h\u00e9llo w\u00f6rld \u2713 \u65e5\u672c",
     "x7ZG1IdIYL9hdxVPb26nBVLQghb7zFBuCRF2KyJUwgU="},
    {"0123456789abcdef01234567", "AES-192 vector", "wAyRyj7lShlPj01oGaAV4g=="},
    {"0123456789abcdef0123456789abcdef", "AES-256 vector", "yR/QL/CRHbd9oq4zpy2WOg=="},
    // The key is 12 characters but 16 UTF-8 bytes.
    {"\u043a\u043b\u044e\u044701234567", "utf-8 key", "HbRgWnpI4E+A8ueVwUslqA=="},
};

TEST(AESUtilTest, MatchesOpensslVectors) {
    for (const auto& v : kVectors) {
        EXPECT_EQ(AESUtil::Encrypt(v.plain, v.key, kIV), v.cipher) << v.plain;
        EXPECT_EQ(AESUtil::Decrypt(v.cipher, v.key, kIV), v.plain) << v.cipher;
    }
}

TEST(AESUtilTest, WholeBlocksGetNoExtraBlock) {
    // Base64 writes 4 characters for every 3 bytes begun. One block of 16 bytes gives 24
    // characters. 17 bytes are padded to 32 and give 44, the same as a full 32, so a whole block
    // gains no padding block.
    EXPECT_EQ(AESUtil::Encrypt(std::string(16, 'x'), kKey128, kIV).size(), 24u);
    EXPECT_EQ(AESUtil::Encrypt(std::string(17, 'x'), kKey128, kIV).size(), 44u);
    EXPECT_EQ(AESUtil::Encrypt(std::string(32, 'x'), kKey128, kIV).size(), 44u);
}

TEST(AESUtilTest, ByteFormsCarryBase64Text) {
    const Bytes plain = {'h', 'e', 'l', 'l', 'o'};
    const Bytes cipher = AESUtil::Encrypt(plain, kKey128, kIV);
    // The returned bytes are the characters of the Base64 text, not the raw ciphertext.
    EXPECT_EQ(std::string(cipher.begin(), cipher.end()), "HtsO5gRwNQBua8vlXwDMMQ==");
    EXPECT_EQ(AESUtil::Decrypt(cipher, kKey128, kIV), plain);
}

TEST(AESUtilTest, DecryptDropsTrailingZeroBytes) {
    using namespace std::string_literals;
    // The s suffix keeps the embedded zeros. A plain literal would be converted through a char
    // pointer and end at its first zero.
    const std::pair<std::string, std::string> cases[] = {
        {"abc\0\0"s, "abc"},
        {"\0\0\0"s, ""},
        {std::string(16, '\0'), ""},
        {"a\0b"s, "a\0b"s},  // only trailing zeros go
        {"0123456789ABCDE\0"s, "0123456789ABCDE"},
    };
    for (const auto& [plain, expected] : cases) {
        EXPECT_EQ(AESUtil::Decrypt(AESUtil::Encrypt(plain, kKey128, kIV), kKey128, kIV), expected);
    }
    // The byte form loses trailing zeros too, so binary data that ends in zeros does not come back
    // whole.
    const Bytes bytes = {1, 2, 0, 0};
    EXPECT_EQ(AESUtil::Decrypt(AESUtil::Encrypt(bytes, kKey128, kIV), kKey128, kIV), (Bytes{1, 2}));
}

TEST(AESUtilTest, RejectsKeysAndIVsOfOtherLengths) {
    // Lengths are counted in UTF-8 bytes. The keys here have 0, 15, 17, 33 and 15 bytes, and the
    // IVs of the two rows with a good key have 15 and 0.
    const std::pair<std::string_view, std::string_view> bad[] = {
        {"", kIV},
        {"0123456789abcde", kIV},
        {"0123456789abcdef0", kIV},
        {"0123456789abcdef0123456789abcdef0", kIV},
        {kKey128, "fedcba987654321"},
        {kKey128, ""},
        {"\u043a\u043b\u044e\u04470123456", kIV},  // 12 characters, 15 bytes
    };
    for (const auto& [key, iv] : bad) {
        EXPECT_THROW(AESUtil::Encrypt("hello", key, iv), CryptoError) << key << "/" << iv;
        // Empty plaintext needs no cipher work, yet the key and IV must still be checked.
        EXPECT_THROW(AESUtil::Encrypt("", key, iv), CryptoError) << key << "/" << iv;
        EXPECT_THROW(AESUtil::Decrypt("HtsO5gRwNQBua8vlXwDMMQ==", key, iv), CryptoError);
    }
}

TEST(AESUtilTest, RejectsBadBase64AndPartialBlocks) {
    // One padding character short, at 23 characters, so decoding fails before any cipher step.
    EXPECT_THROW(AESUtil::Decrypt("HtsO5gRwNQBua8vlXwDMMQ=", kKey128, kIV), FormatError);
    EXPECT_THROW(AESUtil::Decrypt("not base64!", kKey128, kIV), FormatError);
    // 10 bytes are less than a block and 17 are one more than a block. Both are well-formed
    // Base64, so the error comes from the cipher stage.
    const std::string tenBytes = Base64::Encode(Bytes(10, 7));
    EXPECT_THROW(AESUtil::Decrypt(tenBytes, kKey128, kIV), CryptoError);
    const std::string seventeen = Base64::Encode(Bytes(17, 7));
    EXPECT_THROW(AESUtil::Decrypt(seventeen, kKey128, kIV), CryptoError);
}

}  // namespace
}  // namespace kitbase::security
