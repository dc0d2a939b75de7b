/*
 * Checks MD5 digests of text, bytes and files, along with the case-insensitive comparison used for
 * hex strings. File digests must match those of the same content in memory, and unreadable paths
 * raise filesystem_error.
 */
#include "framework/security/MD5Util.h"

#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"

namespace kitbase::security {
namespace {

TEST(MD5UtilTest, GivesLowerCaseHexOfKnownVectors) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "90ed2ecb2eff2718d6963f7d28e17f72"},
        {"h\u00e9llo", "be50e8478cf24ff3595bc7307fb91b50"},  // UTF-8 bytes
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
    };
    for (const auto& [text, digest] : cases) {
        EXPECT_EQ(MD5Util::GetMD5(text), digest);
        // The text form hashes the string's bytes unchanged, so both forms must agree.
        EXPECT_EQ(MD5Util::GetMD5(Bytes(text.begin(), text.end())), digest);
    }
}

TEST(MD5UtilTest, StreamsFilesLongerThanOneChunk) {
    testing_support::TempFolder dir;
    std::string content;
    // 150000 bytes of repeating alphabet make the digest depend on every chunk being fed in full
    // and in order.
    for (int i = 0; i < 150000; ++i) content += static_cast<char>('a' + i % 26);
    dir.Write("big.bin", content);
    dir.Write("empty.bin", "");
    EXPECT_EQ(MD5Util::GetMD5ForFile(dir / "big.bin"), "eacf34673a180af488e5fa3f8eac715c");
    EXPECT_EQ(MD5Util::GetMD5ForFile(dir / "empty.bin"), "d41d8cd98f00b204e9800998ecf8427e");
    // Closed afterwards: the file can be removed and replaced at once.
    std::filesystem::remove(dir / "big.bin");
    EXPECT_THROW(MD5Util::GetMD5ForFile(dir / "big.bin"), std::filesystem::filesystem_error);
    // A folder exists but has no content to hash, and must fail like a missing file.
    EXPECT_THROW(MD5Util::GetMD5ForFile(dir.Path()), std::filesystem::filesystem_error);
}

TEST(MD5UtilTest, EqualIgnoreCaseComparesOrdinally) {
    EXPECT_TRUE(MD5Util::EqualIgnoreCase("900150983CD24FB0", "90ed2ecb2eff2718"));
    EXPECT_TRUE(MD5Util::EqualIgnoreCase("", ""));
    EXPECT_FALSE(MD5Util::EqualIgnoreCase("abc", "abd"));
    EXPECT_FALSE(MD5Util::EqualIgnoreCase("abc", "abc "));
    // '@' is 0x40 and '`' is 0x60, so they differ only in bit 0x20, just as 'A' and 'a' do.
    // Comparing with that bit masked out would wrongly call them equal.
    EXPECT_FALSE(MD5Util::EqualIgnoreCase("a@", "a`"));  // neighbours of the letter ranges
}

}  // namespace
}  // namespace kitbase::security
