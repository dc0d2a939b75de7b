#pragma once
// The program's command-line flags.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace desktop {

struct Options {
    bool headless = false;         // --headless: no window, no audio
    int64_t frames = -1;           // --frames N: quit after N frames; < 0 runs until quit
    std::string dataDir;           // --data-dir DIR; empty: the default data folder
    std::string assetsDir;         // --assets DIR; empty: the default assets folder
    std::optional<uint64_t> seed;  // --seed N; none: a random seed
    std::string screenshot;        // --screenshot FILE: a PNG of the window after the last frame
    bool verbose = false;          // --verbose
    std::optional<int> level;      // --level N: the board on level N
    std::optional<int> numbers;    // --numbers N: the number-pair board on level N
    bool autoplay = false;         // --autoplay: the game plays itself
    std::string show;              // --show NAME: that dialog or page opens (ShowTargets)
    bool traceUi = false;          // --trace-ui: one line per view opened or closed
    std::string clock;             // --clock YYYY-MM-DDTHH:MM: the local time the clock starts at
    bool help = false;             // --help
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the flags were understood
};

// Reads the flags after the program name. Any unknown flag, missing or malformed value is an
// error naming the flag.
ParseResult ParseOptions(const std::vector<std::string>& args);

// The usage text, one flag a line.
std::string Usage(std::string_view program);

}  // namespace desktop
