// Command-line flags: accepted forms and the errors that make the program exit with 2.

#include <gtest/gtest.h>

#include "desktop/Options.h"

using desktop::ParseOptions;

namespace {

// Hands argument lists straight to ParseOptions, without a program name in front, and checks the
// error text and the options that come back together. An empty error marks success, so the tests
// that read a full set of fields assert it first. Bad input is recognised by a fragment of its
// message, and the usage text is searched for the flags together with their value names.
TEST(OptionsTest, EveryFlag) {
    auto r =
        ParseOptions({"--headless", "--frames", "30", "--data-dir", "/tmp/d", "--assets", "assets",
                      "--seed", "18446744073709551615", "--verbose", "--screenshot", "shot.png",
                      "--tv"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.frames, 30);
    EXPECT_EQ(r.options.dataDir, "/tmp/d");
    EXPECT_EQ(r.options.assetsDir, "assets");
    // This is 2^64 - 1, the largest unsigned 64-bit value; parsing through a signed type or a
    // double would not return it intact.
    EXPECT_EQ(r.options.seed, 18446744073709551615ull);
    EXPECT_TRUE(r.options.verbose);
    EXPECT_EQ(r.options.screenshot, "shot.png");
    EXPECT_TRUE(r.options.tv);
    EXPECT_FALSE(r.options.help);
    EXPECT_FALSE(ParseOptions({}).options.tv);
}

TEST(OptionsTest, Defaults) {
    auto r = ParseOptions({});
    ASSERT_EQ(r.error, "");
    EXPECT_FALSE(r.options.headless);
    // Only the sign is checked: a negative count means no frame limit, as in RunHeadless(-1).
    EXPECT_LT(r.options.frames, 0);
    // An absent seed stays distinct from an explicit seed of 0.
    EXPECT_FALSE(r.options.seed.has_value());
    EXPECT_TRUE(r.options.dataDir.empty());
    EXPECT_TRUE(ParseOptions({"--help"}).options.help);
}

TEST(OptionsTest, Errors) {
    // A following flag is not swallowed as a value, so "--frames --headless" reports a missing
    // one, while "-3" is taken as the value and fails the number check. An empty string counts as
    // missing too.
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    } cases[] = {
        {{"--fullscreen"}, "unknown flag '--fullscreen'"},
        {{"headless"}, "unknown flag 'headless'"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "--headless"}, "--frames needs a value"},
        {{"--frames", "-3"}, "whole number"},
        {{"--frames", "12x"}, "whole number"},
        {{"--seed", "abc"}, "unsigned"},
        {{"--seed", "99999999999999999999999"}, "unsigned"},
        {{"--data-dir"}, "--data-dir needs a value"},
        {{"--assets", ""}, "--assets needs a value"},
        {{"--screenshot"}, "--screenshot needs a value"},
    };
    for (const auto& c : cases) {
        auto r = ParseOptions(c.args);
        EXPECT_NE(r.error.find(c.mentions), std::string::npos) << c.args[0] << " gave: " << r.error;
    }
}

TEST(OptionsTest, UsageListsEveryFlag) {
    const std::string usage = desktop::Usage("tilestack");
    for (const char* flag : {"--headless", "--frames N", "--data-dir DIR", "--assets DIR",
                             "--seed N", "--verbose", "--screenshot FILE", "--tv"}) {
        EXPECT_NE(usage.find(flag), std::string::npos) << flag;
    }
}

}  // namespace
