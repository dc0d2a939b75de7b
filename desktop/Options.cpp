/*
 * Walks the arguments once from left to right, filling one Options and returning at the first
 * error. Fields set before the error stay filled, so a caller must look at the error first. A
 * repeated value flag overwrites the earlier value. Usage is written by hand beside the parser, so
 * a new flag needs a branch in one and a line in the other.
 */
#include "desktop/Options.h"

#include <charconv>

#include "desktop/ShowTargets.h"
#include "desktop/StartClock.h"

namespace desktop {
namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    // from_chars accepts a minus for signed types, so without this test "--frames -1" would pass
    // as a run without limit. The empty test must come first, before text[0] is read.
    if (text.empty() || text[0] == '-' || text[0] == '+') return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // Both tests are needed: "12x" parses as 12 but stops before the end, while a number too large
    // for T sets ec and leaves out unchanged.
    return ec == std::errc() && ptr == end;
}

}  // namespace

ParseResult ParseOptions(const std::vector<std::string>& args) {
    ParseResult result;
    Options& o = result.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        // A flag that needs a value takes the next argument, unless that is another flag.
        auto value = [&](std::string& out) {
            // Only a double dash counts as another flag: "--seed --verbose" is a missing value,
            // while "--seed -5" takes "-5" and fails later in ParseNumber.
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0 || args[i + 1].empty()) {
                result.error = flag + " needs a value";
                return false;
            }
            // Moves the loop's own index, so the value is not read again as a flag: with the flag
            // at 3 the value is 4 and the loop goes on at 5.
            out = args[++i];
            return true;
        };
        std::string text;
        if (flag == "--headless") {
            o.headless = true;
        } else if (flag == "--verbose") {
            o.verbose = true;
        } else if (flag == "--help" || flag == "-h") {
            // Parsing goes on after this, so a bad flag behind --help is still an error.
            o.help = true;
        } else if (flag == "--frames") {
            if (!value(text)) return result;
            // Zero is accepted, and the frame loops then end before their first frame.
            if (!ParseNumber(text, o.frames)) {
                result.error = "--frames needs a whole number of frames, not '" + text + "'";
                return result;
            }
        } else if (flag == "--seed") {
            uint64_t seed = 0;
            if (!value(text)) return result;
            if (!ParseNumber(text, seed)) {
                result.error = "--seed needs an unsigned whole number, not '" + text + "'";
                return result;
            }
            // Assigned only after a good parse; a seed of 0 is thus a given seed, distinct from
            // none.
            o.seed = seed;
        } else if (flag == "--data-dir") {
            if (!value(o.dataDir)) return result;
        } else if (flag == "--assets") {
            if (!value(o.assetsDir)) return result;
        } else if (flag == "--level") {
            int level = 0;
            if (!value(text)) return result;
            // "0" parses as a number, so the range needs its own test.
            if (!ParseNumber(text, level) || level < 1) {
                result.error = "--level needs a level number from 1, not '" + text + "'";
                return result;
            }
            o.level = level;
        } else if (flag == "--numbers") {
            int level = 0;
            if (!value(text)) return result;
            if (!ParseNumber(text, level) || level < 1) {
                result.error = "--numbers needs a level number from 1, not '" + text + "'";
                return result;
            }
            o.numbers = level;
        } else if (flag == "--autoplay") {
            o.autoplay = true;
        } else if (flag == "--show") {
            if (!value(o.show)) return result;
            // The lookup serves only as a test here; the name itself is what Options carries.
            if (!FindShowTarget(o.show)) {
                result.error = "--show knows no '" + o.show + "'; it opens one of " +
                               ShowTargetNames();
                return result;
            }
        } else if (flag == "--clock") {
            if (!value(o.clock)) return result;
            // Checked now so that a malformed time stops at the command line; the text is stored,
            // not the parsed time.
            if (!StartClock::Parse(o.clock)) {
                result.error = "--clock needs a local time YYYY-MM-DDTHH:MM, not '" + o.clock + "'";
                return result;
            }
        } else if (flag == "--trace-ui") {
            o.traceUi = true;
        } else if (flag == "--screenshot") {
            if (!value(o.screenshot)) return result;
        } else {
            // Stray words end here too: in "--frames 10 20" the 20 is reported as an unknown flag,
            // as is the joined form "--frames=10".
            result.error = "unknown flag '" + flag + "'";
            return result;
        }
    }
    return result;
}

std::string Usage(std::string_view program) {
    std::string text = "usage: ";
    text += program;
    // The names come from ShowTargetNames, the same source as the --show error, so the two lists
    // agree.
    text +=
        " [flags]\n"
        "  --headless        no window, no audio\n"
        "  --frames N        run N frames, then quit through the normal quit path\n"
        "  --data-dir DIR    where saves, downloads and logs live\n"
        "  --assets DIR      the packaged assets folder\n"
        "  --seed N          seed of the game's random source (else a random seed)\n"
        "  --screenshot FILE write a PNG of the window after the last frame (with a window)\n"
        "  --level N         open the board on level N\n"
        "  --numbers N       open the number-pair board on level N over the home screen\n"
        "  --autoplay        the game plays itself with its own hint\n"
        "  --show NAME       opens a dialog or page as its button would, over the home screen\n"
        "                    or over a board on the player's level; NAME is one of\n"
        "                    " +
        ShowTargetNames() +
        "\n"
        "  --trace-ui        prints \"ui: open <template>\" and \"ui: close <template>\" per\n"
        "                    view the stacks open and close\n"
        "  --clock YYYY-MM-DDTHH:MM\n"
        "                    the game's clock starts at that local time and runs on from there\n"
        "  --verbose         verbose logging\n"
        "  --help            this text\n";
    return text;
}

}  // namespace desktop
