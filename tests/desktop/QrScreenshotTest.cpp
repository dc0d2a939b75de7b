// The QR codes as the program draws them in a window (Xvfb under CI), read back from the
// screenshot by an independent decoder: the page dialog's and the house ad's.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/ProgramRun.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ZbarDecode.h"

namespace {

bool HasDisplay() {
    const char* d = std::getenv("DISPLAY");
    const char* w = std::getenv("WAYLAND_DISPLAY");
    return (d && *d) || (w && *w);
}

TEST(QrScreenshotTest, TheDrawnCodesReadBackToTheirAddresses) {
    if (!HasDisplay()) GTEST_SKIP() << "no display (run under xvfb-run)";
    if (!testing_support::HasZbarImg()) GTEST_SKIP() << "zbarimg (zbar-tools) is not installed";
    struct Case {
        const char* show;
        const char* text;
    } cases[] = {
        {"QRCodeDialog", "https://example.org/tilestack"},
        {"TarnAdDialog", "https://example.org/tilestack"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.show);
        testing_support::TempFolder data;
        const auto shot = data / "shot.png";
        const auto run = testing_support::RunTilestack(
            std::string("--frames 240 --seed 2 --show ") + c.show + " --screenshot " +
            shot.string() + " --data-dir " + data.Path().string());
        ASSERT_EQ(run.exitCode, 0) << run.output;
        auto decoded = testing_support::ZbarDecode(shot);
        ASSERT_TRUE(decoded.has_value());
        ASSERT_EQ(decoded->size(), 1u) << "no code in the window";
        EXPECT_EQ((*decoded)[0], c.text);
    }
}

}  // namespace
