// QR codes: what libqrencode draws is read back to the same text by an independent decoder
// (zbarimg), black on white with the quiet zone; a text too long for any QR version draws
// nothing and says so once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/QrCode.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ZbarDecode.h"

namespace {

using engine::QrCode;

TEST(QrCodeTest, DecodesBackToTheSameText) {
    if (!testing_support::HasZbarImg()) GTEST_SKIP() << "zbarimg (zbar-tools) is not installed";
    // Percent escapes, multi-byte UTF-8 and a text of 1203 bytes, each of which must come back
    // byte for byte.
    const std::vector<std::string> texts = {
        "https://example.com/feedback?appId=a%20b&udid=x%26y&uid=",
        "扫码领取奖励 https://例子.cn/广告",
        std::string(1200, 'q') + "end",
    };
    testing_support::TempFolder dir;
    for (const std::string& text : texts) {
        auto image = QrCode::Encode(text);
        ASSERT_TRUE(image.has_value()) << text.size();
        const auto file = dir / "qr.png";
        ASSERT_TRUE(image->SavePng(file));
        auto decoded = testing_support::ZbarDecode(file);
        // An empty optional means the tool did not run, an empty list that it found no code;
        // exactly one code is expected.
        ASSERT_TRUE(decoded.has_value()) << "zbarimg did not run";
        ASSERT_EQ(decoded->size(), 1u) << text.substr(0, 40);
        EXPECT_EQ((*decoded)[0], text);
    }
}

TEST(QrCodeTest, BlackModulesOnWhiteWithAQuietZone) {
    auto image = QrCode::Encode("https://example.com/", 4);
    ASSERT_TRUE(image.has_value());
    ASSERT_EQ(image->width, image->height);
    // The second argument of Encode is the pixels per module, so the zone's width in modules is
    // scaled by the same 4.
    const int quiet = QrCode::kQuietZone * 4;
    int black = 0;
    for (int y = 0; y < image->height; ++y) {
        for (int x = 0; x < image->width; ++x) {
            const auto p = image->At(x, y);
            ASSERT_EQ(p.a, 255);
            ASSERT_TRUE((p.r == 0 && p.g == 0 && p.b == 0) ||
                        (p.r == 255 && p.g == 255 && p.b == 255));
            const bool inQuiet =
                x < quiet || y < quiet || x >= image->width - quiet || y >= image->height - quiet;
            if (p.r == 0) {
                ++black;
                EXPECT_FALSE(inQuiet) << x << "," << y;
            }
        }
    }
    // An all-white picture would pass the loop above; this rules it out.
    EXPECT_GT(black, 0);
    // The finder pattern's corner module sits just inside the quiet zone.
    EXPECT_EQ(image->At(quiet, quiet).r, 0);
}

// 3000 bytes is past the 2953 that the largest QR version holds in byte mode at the lowest error
// correction. Three refused calls leave three log lines, the empty text included.
TEST(QrCodeTest, TooLongOrEmptyDrawsNothingAndLogsOnce) {
    std::vector<std::string> lines;
    const int sink = engine::Log::AddSink(
        [&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    EXPECT_FALSE(QrCode::Encode(std::string(3000, 'x')).has_value());
    EXPECT_EQ(QrCode::MakeTexture(std::string(8000, 'y')), nullptr);
    EXPECT_FALSE(QrCode::Encode("").has_value());
    // Removed before the first ASSERT, which can leave the test early: the sink refers to lines
    // and must not outlive it.
    engine::Log::RemoveSink(sink);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("too long"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find("xxx"), std::string::npos) << "the text itself is not logged";
}

}  // namespace
