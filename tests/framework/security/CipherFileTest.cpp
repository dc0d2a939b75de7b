/*
 * Checks what the AES and DES file helpers really put on disk, by reading the files back raw as
 * well as through the helpers. AES files hold Base64 text in both the text and the byte form,
 * while DES byte files hold raw ciphertext. The default forms take key and IV from a key asset
 * under the root set in KeyAssets. The last test covers failures: file trouble surfaces as
 * filesystem_error, cipher trouble as CryptoError.
 */
#include <gtest/gtest.h>

#include "tests/support/TempFolder.h"
#include "framework/security/AESFileUtil.h"
#include "framework/security/AESUtil.h"
#include "framework/security/DESFileUtil.h"
#include "framework/security/DESUtil.h"
#include "framework/security/KeyAssets.h"
#include "framework/security/SecurityError.h"

namespace kitbase::security {
namespace {

constexpr std::string_view kAesKey = "0123456789abcdef";
constexpr std::string_view kAesIV = "fedcba9876543210";
constexpr std::string_view kDesKey = "12345678";
constexpr std::string_view kDesIV = "abcdefgh";

TEST(AESFileUtilTest, FilesHoldBase64Text) {
    testing_support::TempFolder dir;
    AESFileUtil::WriteAllText(dir / "t.txt", "hello", kAesKey, kAesIV);
    EXPECT_EQ(dir.Read("t.txt"), "HtsO5gRwNQBua8vlXwDMMQ==");
    EXPECT_EQ(AESFileUtil::ReadAllText(dir / "t.txt", kAesKey, kAesIV), "hello");

    // The byte form leaves the same file content as the text form did for the same five bytes.
    AESFileUtil::WriteAllBytes(dir / "b.bin", Bytes{'h', 'e', 'l', 'l', 'o'}, kAesKey, kAesIV);
    EXPECT_EQ(dir.Read("b.bin"), "HtsO5gRwNQBua8vlXwDMMQ==");
    EXPECT_EQ(AESFileUtil::ReadAllBytes(dir / "b.bin", kAesKey, kAesIV),
              (Bytes{'h', 'e', 'l', 'l', 'o'}));

    // A hand-edited file with a byte-order mark and a final newline still reads.
    dir.Write("edited.txt", "\xEF\xBB\xBFHtsO5gRwNQBua8vlXwDMMQ==\n");
    // The mark has to be removed before decoding, as its bytes are not Base64. The newline counts
    // as white space, which the decoder skips.
    EXPECT_EQ(AESFileUtil::ReadAllText(dir / "edited.txt", kAesKey, kAesIV), "hello");
}

TEST(DESFileUtilTest, TextFilesHoldBase64AndByteFilesRawCiphertext) {
    testing_support::TempFolder dir;
    DESFileUtil::WriteAllText(dir / "t.txt", "hello", kDesKey, kDesIV);
    // Five bytes are padded to one 8-byte block, which Base64 writes as 12 characters.
    EXPECT_EQ(dir.Read("t.txt"), "ejEcumGIUj4=");
    EXPECT_EQ(DESFileUtil::ReadAllText(dir / "t.txt", kDesKey, kDesIV), "hello");

    const Bytes plain = {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H'};
    DESFileUtil::WriteAllBytes(dir / "b.bin", plain, kDesKey, kDesIV);
    const std::string raw = dir.Read("b.bin");
    // Compared as bytes with DESUtil's own output, since this file has no Base64 layer.
    EXPECT_EQ(Bytes(raw.begin(), raw.end()), DESUtil::Encrypt(plain, kDesKey, kDesIV));
    EXPECT_EQ(DESFileUtil::ReadAllBytes(dir / "b.bin", kDesKey, kDesIV), plain);
}

TEST(DESFileUtilTest, DefaultFormsEncipherWholeFiles) {
    testing_support::TempFolder dir;
    KeyAssets::SetAssetsRoot(dir.Path());
    // The root is static state, so it must be reset even if the test leaves early through an
    // exception. Being declared after dir, this object is destroyed first, and the root is reset
    // before the folder object goes.
    struct ResetRoot {
        ~ResetRoot() { KeyAssets::SetAssetsRoot({}); }
    } reset;
    // Must be in place before the first default call below, which needs its key and IV.
    dir.Write("DESKey.json", "{\"key\": \"12345678\", \"iv\": \"abcdefgh\"}");
    dir.Write("plain.json", "hello");
    DESFileUtil::DefaultEncrypt(dir / "plain.json", dir / "sealed.txt");
    EXPECT_EQ(dir.Read("sealed.txt"), "ejEcumGIUj4=");
    DESFileUtil::DefaultDecrypt(dir / "sealed.txt", dir / "back.json");
    EXPECT_EQ(dir.Read("back.json"), "hello");
    DESFileUtil::DefaultWrite(dir / "w.txt", "hello");
    EXPECT_EQ(DESFileUtil::DefaultRead(dir / "w.txt"), "hello");
}

TEST(CipherFileTest, FileFailuresAreFileErrors) {
    testing_support::TempFolder dir;
    using FsError = std::filesystem::filesystem_error;
    EXPECT_THROW(AESFileUtil::ReadAllText(dir / "none", kAesKey, kAesIV), FsError);
    EXPECT_THROW(DESFileUtil::ReadAllBytes(dir / "none", kDesKey, kDesIV), FsError);
    // Missing parent folders are not created; the write fails instead.
    EXPECT_THROW(AESFileUtil::WriteAllText(dir / "no/dir/t.txt", "x", kAesKey, kAesIV), FsError);
    // A failed cipher writes nothing.
    EXPECT_THROW(AESFileUtil::WriteAllText(dir / "k.txt", "x", "short", kAesIV), CryptoError);
    // The five-character key is rejected while enciphering, so that has to happen before the
    // target file is created.
    EXPECT_FALSE(std::filesystem::exists(dir / "k.txt"));
    // Writing replaces the whole file and leaves no temporary behind.
    dir.Write("r.txt", std::string(1000, 'z'));
    // The new text is 12 bytes against the old 1000, so any old content left at the end would show
    // in the comparison below.
    DESFileUtil::WriteAllText(dir / "r.txt", "hello", kDesKey, kDesIV);
    EXPECT_EQ(dir.Read("r.txt"), "ejEcumGIUj4=");
    int entries = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.Path()))
        ++entries;
    // Only r.txt may remain. A file from the failed writes above would raise the count just as a
    // leftover temporary would.
    EXPECT_EQ(entries, 1);
}

}  // namespace
}  // namespace kitbase::security
