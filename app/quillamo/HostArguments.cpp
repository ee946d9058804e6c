/*
 * Turns the desktop command line into one HostArguments value. parse() walks the words once from
 * left to right, lets an option that needs a value take the next word, and stops at the first
 * wrong one with a message and no result. The helpers above it convert numbers and find the member
 * for a path option; Language and CalendarDay read their own text. Only the clash of --fullscreen
 * and --windowed is checked here; other rules that join options, such as what --headless requires,
 * are left to main().
 */
#include "HostArguments.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// The whole text has to be the number: "12x" stops at the x, so at differs from end and it is
// refused. from_chars skips no leading space and takes no plus sign, and a number too large for
// the type comes back as an error instead of wrapping.
template <class Number>
bool readWhole(const std::string& text, Number& value)
{
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && at == end;
}

// from_chars also reads "inf" and "nan" as floats, which is why the result is tested with
// isfinite. Exponents work too: "5e-1" gives 0.5. Empty text needs no test of its own, since
// from_chars reports it as an error.
bool readScale(const std::string& text, float& value)
{
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // A window from a tenth of the design size up to four times it.
    return error == std::errc() && at == end && std::isfinite(value) && value >= 0.1f && value <= 4.0f;
}

// The member an option naming a file or folder fills, or null for any other option.
std::string* pathOption(HostArguments& arguments, const std::string& option)
{
    // The pointer returned leads into the caller's arguments object, so it is good only as long as
    // that object stays in place.
    if (option == "--data-dir") {
        return &arguments.dataDir;
    }
    if (option == "--script") {
        return &arguments.script;
    }
    if (option == "--screenshot") {
        return &arguments.screenshot;
    }
    if (option == "--audio-out") {
        return &arguments.audioOut;
    }
    if (option == "--replay") {
        return &arguments.replay;
    }
    // Null sends parse() on to its remaining branches, and from there to the unknown option
    // message.
    return nullptr;
}

}  // namespace

const char* HostArguments::usage()
{
    // Ends in a newline because main() prints options() straight after it, with nothing in
    // between.
    return "usage: quillamo [--data-dir DIR] [--scale F] [--fullscreen | --windowed]\n"
           "                [--headless] [--frames N] [--script FILE] [--screenshot PNG] [--seed N]\n"
           "                [--no-ads] [--audio-out WAV] [--lang ja|en] [--full-redraw] [--check-damage]\n"
           "                [--replay FILE] [--date YYYY-MM-DD] [--help] [--version]\n";
}

const char* HostArguments::options()
{
    // The limits told here are text only. The range of --scale, for one, stands in readScale() and
    // in the message of parse() as well, so a change has to reach all three.
    return "  --data-dir DIR    keep the records in DIR (default $XDG_DATA_HOME/quillamo or ~/.local/share/quillamo)\n"
           "  --scale F         window size as a fraction of 1080 x 1920, from 0.1 to 4\n"
           "                    (default: the size the window had last time; 0.5 the first time)\n"
           "  --fullscreen      fill the screen instead of opening a window (F11 or Alt+Enter switch)\n"
           "  --windowed        open a window even if the game was left fullscreen last time\n"
           "  --headless        run without a window, on the frame clock (1/60 s a frame), as fast as it goes\n"
           "  --frames N        stop after N frames\n"
           "  --script FILE     play timed input from FILE, one event a line (\"120 tap 540 300\")\n"
           "  --screenshot PNG  write the last frame to PNG at the end of the run\n"
           "  --seed N          fix every random draw, so the same input gives the same run\n"
           "  --no-ads          show no banner and no interstitial\n"
           "  --audio-out WAV   headless: write the mixed sound of every frame to WAV\n"
           "  --lang ja|en      Japanese or English for this run (default: the stored choice, else the locale)\n"
           "  --full-redraw     draw every frame whole, not just where it changed\n"
           "  --check-damage    headless: draw every frame where it changed, check it against the whole frame\n"
           "                    and fail at the first that differs\n"
           "  --replay FILE     open the replay viewer on FILE (a replay from replays/ or quillamo-sim play)\n"
           "  --date YYYY-MM-DD the day (UTC) the daily challenge takes as today (default: the system clock's)\n"
           "  --help            print this help and exit\n"
           "  --version         print the version and exit\n";
}

// A repeated option overwrites its earlier value, so the last one counts; the window mode is the
// exception. Since result is handed out only after the last word has passed, a caller never sees
// half-read options.
std::optional<HostArguments> HostArguments::parse(const std::vector<std::string>& args, std::string& error)
{
    HostArguments result;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        // Takes the next word whatever it looks like, or gives null at the end of the line. Moving
        // i here makes the loop step over the value: for "--frames 60 --no-ads", i goes from 0 to
        // 1 here and to 2 in the loop. The reference option was bound before the move, so messages
        // still name the option and not its value.
        const auto value = [&]() -> const std::string* {
            return i + 1 < args.size() ? &args[++i] : nullptr;
        };
        if (option == "--fullscreen" || option == "--windowed") {
            const bool fullscreen = option == "--fullscreen";
            // While the mode is unset, value_or() gives back the new value, so the first option
            // never clashes and the same one may be repeated. With --windowed after --fullscreen,
            // true is compared with false and the line is refused.
            if (result.fullscreen.value_or(fullscreen) != fullscreen) {
                error = "--fullscreen and --windowed exclude each other";
                return std::nullopt;
            }
            result.fullscreen = fullscreen;
        } else if (option == "--headless") {
            result.headless = true;
        } else if (option == "--no-ads") {
            result.noAds = true;
        } else if (option == "--full-redraw") {
            result.fullRedraw = true;
        } else if (option == "--check-damage") {
            result.checkDamage = true;
        } else if (option == "--help" || option == "-h") {
            // Only noted here: the rest of the line is still read, so a wrong option after --help
            // gives its error and not the help.
            result.help = true;
        } else if (option == "--version") {
            result.version = true;
        } else if (std::string* path = pathOption(result, option)) {
            const std::string* text = value();
            // An empty path must not get through, since main() takes an empty string to mean that
            // the option was not given.
            if (text == nullptr || text->empty()) {
                error = option + " needs a path";
                return std::nullopt;
            }
            *path = *text;
        } else if (option == "--scale") {
            const std::string* text = value();
            float scale = 0.0f;
            if (text == nullptr || !readScale(*text, scale)) {
                error = "--scale needs a number from 0.1 to 4";
                return std::nullopt;
            }
            result.scale = scale;
        } else if (option == "--frames") {
            const std::string* text = value();
            // Zero is refused because main() reads frames == 0 as no --frames at all. A negative
            // number does parse, as the type is signed, and is caught by the lower limit.
            if (text == nullptr || !readWhole(*text, result.frames) || result.frames < 1) {
                error = "--frames needs a whole number from 1";
                return std::nullopt;
            }
        } else if (option == "--seed") {
            // With an unsigned type from_chars accepts no minus sign, so "-1" fails, and
            // 4294967296 is out of range.
            std::uint32_t seed = 0;
            const std::string* text = value();
            if (text == nullptr || !readWhole(*text, seed)) {
                error = "--seed needs a whole number from 0 to 4294967295";
                return std::nullopt;
            }
            result.seed = seed;
        } else if (option == "--lang") {
            const std::string* text = value();
            // A missing value and an unknown language both end up as an empty optional, so one
            // test and one message serve for both. --date below works the same way.
            result.language = text ? Language::parse(*text) : std::nullopt;
            if (!result.language) {
                error = "--lang needs ja or en";
                return std::nullopt;
            }
        } else if (option == "--date") {
            const std::string* text = value();
            result.date = text ? CalendarDay::parse(*text) : std::nullopt;
            if (!result.date) {
                error = "--date needs a day from 1970-01-01 to 9999-12-31, as YYYY-MM-DD";
                return std::nullopt;
            }
        } else {
            error = "unknown option " + option;
            return std::nullopt;
        }
    }
    return result;
}
