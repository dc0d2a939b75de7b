/*
 * Covers how cipher keys are loaded from small JSON assets and used by the default forms of the
 * AES, DES and web form helpers. KeyAssets finds an asset by name under its root, parses it and
 * keeps the result until the root changes. That root is either set explicitly, as the fixture does
 * with a temporary folder, or follows the engine's asset root. The packaged keys are tested
 * separately, without the fixture, so that they are read from where the engine keeps them.
 */
#include "framework/security/KeyAssets.h"

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "framework/security/AESKey.h"
#include "framework/security/AESUtil.h"
#include "framework/security/DESKey.h"
#include "framework/security/DESUtil.h"
#include "framework/security/SecurityError.h"
#include "framework/security/WWWFormAESExtention.h"
#include "tests/support/TempFolder.h"

namespace kitbase::security {
namespace {

// In UTF-8 every byte of a non-ASCII character is 0x80 or above. The cast is needed because char
// may be signed, and such a byte would then compare as negative.
bool IsAscii(std::string_view s) {
    for (const char c : s) {
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    }
    return true;
}

// The packaged keys, as the game ships them. Values are never printed.
TEST(PackagedKeysTest, MeetTheCipherLengthsAndWork) {
    const std::string aesKey = AESKey::DefaultKey();
    // Checked as a boolean, since a failing EXPECT_EQ on the string would print it.
    EXPECT_TRUE(aesKey.size() == 16 || aesKey.size() == 24 || aesKey.size() == 32);
    EXPECT_EQ(AESKey::DefaultIV().size(), 16u);
    const std::string desKey = DESKey::DefaultKey();
    const std::string desIV = DESKey::DefaultIV();
    // ASCII is required as well as the length, because DESUtil turns other key characters into
    // question marks.
    EXPECT_TRUE(desKey.size() == 8 && IsAscii(desKey));
    EXPECT_TRUE(desIV.size() == 8 && IsAscii(desIV));

    const std::string text = "{\"level\": 12, \"name\": \"h\u00e9llo\"}";
    EXPECT_EQ(AESUtil::DefaultDecrypt(AESUtil::DefaultEncrypt(text)), text);
    EXPECT_EQ(DESUtil::DefaultDecrypt(DESUtil::DefaultEncrypt(text)), text);
    // Only DES gets data ending in zero. AES would drop the final byte and return {0, 1, 2}.
    const Bytes bytes = {0, 1, 2, 0};
    EXPECT_EQ(DESUtil::DefaultDecrypt(DESUtil::DefaultEncrypt(bytes)), bytes);
}

class KeyAssetsTest : public ::testing::Test {
  protected:
    // Setting the root also forgets keys already read, so no test sees those of another.
    // TearDown's empty path ends the override.
    void SetUp() override { KeyAssets::SetAssetsRoot(dir.Path()); }
    void TearDown() override { KeyAssets::SetAssetsRoot({}); }

    testing_support::TempFolder dir;
};

TEST_F(KeyAssetsTest, ReadsKeyAndIVFromTheRootSet) {
    dir.Write("AESKey.json", "{\"key\": \"0123456789abcdef\", \"iv\": \"fedcba9876543210\"}");
    dir.Write(
        "Other.json",
        " {\n \"note\" : \"x\",\"iv\":\"\\u00e9\\ud83d\\ude00\\\"\\\\\\/\\n\", \"key\":\"\"}\n");
    EXPECT_EQ(KeyAssets::AssetsRoot(), dir.Path());
    EXPECT_EQ(AESKey::DefaultKey(), "0123456789abcdef");
    EXPECT_EQ(AESKey::DefaultIV(), "fedcba9876543210");
    // An empty key loads without complaint; length is a matter for the ciphers, not for the
    // loader.
    EXPECT_EQ(DESKey::Key("Other"), "");
    EXPECT_EQ(DESKey::IV("Other"), "\u00e9\U0001F600\"\\/\n");
}

TEST_F(KeyAssetsTest, KeptAfterTheFirstReadUntilTheRootChanges) {
    EXPECT_THROW(AESKey::Key("K"), KeyAssetError);  // a miss is not kept
    dir.Write("K.json", "{\"key\": \"one\", \"iv\": \"i\"}");
    EXPECT_EQ(AESKey::Key("K"), "one");
    dir.Write("K.json", "{\"key\": \"two\", \"iv\": \"i\"}");
    // The file now says "two", but the kept value is served without reading it again.
    EXPECT_EQ(AESKey::Key("K"), "one");
    // Setting the same path again is enough to drop what was kept.
    KeyAssets::SetAssetsRoot(dir.Path());
    EXPECT_EQ(AESKey::Key("K"), "two");
}

TEST(PackagedKeyRootTest, FollowsTheEngineAssetsRoot) {
    testing_support::TempFolder other;
    other.Write("AESKey.json", "{\"key\": \"0123456789abcdef\", \"iv\": \"fedcba9876543210\"}");
    // The engine's root is global, so it is saved here and put back before the last check.
    const auto packaged = engine::Assets::Root();
    const std::string shipped = AESKey::DefaultKey();
    engine::Assets::SetRoot(other.Path());
    EXPECT_EQ(KeyAssets::AssetsRoot(), other.Path());
    // The packaged key of this name was read just above, so getting the other value shows that a
    // change of the engine's root also drops kept keys.
    EXPECT_EQ(AESKey::DefaultKey(), "0123456789abcdef");
    engine::Assets::SetRoot(packaged);
    EXPECT_EQ(AESKey::DefaultKey(), shipped);
}

TEST_F(KeyAssetsTest, FailsOnMissingMalformedOrIncompleteAssets) {
    dir.Write("NoIV.json", "{\"key\": \"k\"}");
    dir.Write("Number.json", "{\"key\": \"k\", \"iv\": 5}");
    dir.Write("Trailing.json", "{\"key\": \"k\", \"iv\": \"i\"} x");
    dir.Write("Open.json", "{\"key\": \"k\", \"iv\": \"i");
    dir.Write("BadEscape.json", "{\"key\": \"\\x\", \"iv\": \"i\"}");
    dir.Write("Array.json", "[\"k\", \"i\"]");
    // The files fail for a missing iv, an iv that is no string, text after the object, an unclosed
    // string, an unknown escape and a top-level array. The remaining names have no file or are not
    // plain names: a parent path, an absolute path, an empty name and a backslash.
    for (std::string_view name : {"Missing", "NoIV", "Number", "Trailing", "Open", "BadEscape",
                                  "Array", "../AESKey", "/etc/AESKey", "", "a\\b"}) {
        EXPECT_THROW(KeyAssets::Load(name), KeyAssetError) << name;
    }
    EXPECT_THROW(AESUtil::DefaultEncrypt("x"), KeyAssetError);
    // "x" is not valid Base64 either, so this error type shows that the key is loaded before the
    // text is decoded.
    EXPECT_THROW(DESUtil::DefaultDecrypt("x"), KeyAssetError);
}

TEST_F(KeyAssetsTest, DefaultFormsUseTheDefaultAssets) {
    dir.Write("AESKey.json", "{\"key\": \"0123456789abcdef\", \"iv\": \"fedcba9876543210\"}");
    dir.Write("DESKey.json", "{\"key\": \"12345678\", \"iv\": \"abcdefgh\"}");
    EXPECT_EQ(AESUtil::DefaultEncrypt("hello"), "HtsO5gRwNQBua8vlXwDMMQ==");
    EXPECT_EQ(AESUtil::DefaultDecrypt("HtsO5gRwNQBua8vlXwDMMQ=="), "hello");
    EXPECT_EQ(DESUtil::DefaultEncrypt("hello"), "ejEcumGIUj4=");
    EXPECT_EQ(DESUtil::DefaultDecrypt("ejEcumGIUj4="), "hello");
}

TEST_F(KeyAssetsTest, FormFieldsAreEncipheredInOrder) {
    dir.Write("AESKey.json", "{\"key\": \"0123456789abcdef\", \"iv\": \"fedcba9876543210\"}");
    WebFormFields form = {{"plain", "1"}};
    // AddFieldAES leaves the field name readable, while AddFieldAESAll enciphers name and value
    // alike. Both use the same key and IV, so equal inputs give equal text.
    WWWFormAESExtention::AddFieldAES(form, "name", "hello");
    WWWFormAESExtention::AddFieldAESAll(form, "hello", "hello");
    const WebFormFields expected = {{"plain", "1"},
                                    {"name", "HtsO5gRwNQBua8vlXwDMMQ=="},
                                    {"HtsO5gRwNQBua8vlXwDMMQ==", "HtsO5gRwNQBua8vlXwDMMQ=="}};
    EXPECT_EQ(form, expected);
}

}  // namespace
}  // namespace kitbase::security
