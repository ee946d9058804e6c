/*
 * Reads a timed input script into events sorted by frame. load() checks the file's type and size
 * and reads it whole; parse() cuts the text into lines, strips comments and has readEvent() check
 * each line's words. A failure comes back as an empty optional with a message, to which parse()
 * adds the line number and load() the path. The first bad line ends the reading, so a script is
 * taken whole or not at all.
 */
#include "platform/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace engine {

namespace {

using Kind = ScriptEvent::Kind;

struct EventName {
    std::string_view name;
    Kind kind;
};

// "focus" stands here as FocusLost alone; readEvent() picks between lost and gained from the word
// that follows.
constexpr EventName eventNames[] = {
    {"tap", Kind::Tap},         {"down", Kind::Down},           {"move", Kind::Move},
    {"up", Kind::Up},           {"key", Kind::Key},             {"keydown", Kind::KeyDown},
    {"keyup", Kind::KeyUp},     {"screenshot", Kind::Screenshot}, {"quit", Kind::Quit},
    {"focus", Kind::FocusLost},
};

// Splits at any whitespace, so tabs, repeated blanks and the carriage return of a Windows line end
// disappear, and a blank line gives no words.
std::vector<std::string> words(std::string_view line)
{
    std::vector<std::string> result;
    std::istringstream stream{std::string(line)};
    std::string word;
    while (stream >> word) {
        result.push_back(word);
    }
    return result;
}

// The whole word has to be the number: "12a" stops early and is refused, "-1" parses but is out of
// range, and a value too big for long is reported by from_chars. The upper limit also leaves room
// for the frame + 1 of a release where long has 32 bits.
bool readFrame(const std::string& text, long& frame)
{
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, frame);
    return error == std::errc() && at == end && frame >= 0 && frame <= InputScript::maxFrame;
}

// strtof, not from_chars: the browser build's C++ library has no floating-point
// from_chars. The game sets no locale, so the decimal point is always a point.
bool readNumber(const std::string& text, float& value)
{
    // Decimal only, as from_chars reads it: no sign but a minus, no hexadecimal.
    const bool decimal = !text.empty() && text.find_first_of("xX+ \t") == std::string::npos;
    if (!decimal) {
        return false;
    }
    char* end = nullptr;
    value = std::strtof(text.c_str(), &end);
    // The end test refuses "1.5a"; the finite test refuses "inf", "nan" and numbers too large for
    // a float, such as "1e99", which strtof returns as infinity.
    return end == text.c_str() + text.size() && std::isfinite(value);
}

// How many words have to follow the event's name. FocusLost takes one, the word lost or gained.
std::size_t argumentCount(Kind kind)
{
    switch (kind) {
    case Kind::Tap:
    case Kind::Down:
    case Kind::Move:
    case Kind::Up: return 2;
    case Kind::Key:
    case Kind::KeyDown:
    case Kind::KeyUp:
    case Kind::FocusLost:
    case Kind::FocusGained:
    case Kind::Screenshot: return 1;
    case Kind::Quit: break;
    }
    return 0;
}

// The event of one line's words, or the reason it is not one.
std::optional<ScriptEvent> readEvent(const std::vector<std::string>& w, std::string& problem)
{
    ScriptEvent event;
    // w[0] exists because parse() skips lines without words.
    if (!readFrame(w[0], event.frame)) {
        problem = "'" + w[0] + "' is not a frame number (a whole number from 0 to " + std::to_string(InputScript::maxFrame) + ")";
        return std::nullopt;
    }
    if (w.size() < 2) {
        problem = "an event is missing after the frame number";
        return std::nullopt;
    }
    const auto* name = std::find_if(std::begin(eventNames), std::end(eventNames),
                                    [&](const EventName& e) { return e.name == w[1]; });
    if (name == std::end(eventNames)) {
        problem = "unknown event '" + w[1] + "' (expected tap, down, move, up, key, keydown, keyup, focus, screenshot or quit)";
        return std::nullopt;
    }
    event.kind = name->kind;
    const std::size_t wanted = argumentCount(event.kind);
    // At least two words are certain here, so the unsigned subtraction cannot wrap. "10 tap 5 6"
    // has four words, which leaves the two that a tap wants.
    if (w.size() - 2 != wanted) {
        problem = w[1] + " takes " + std::to_string(wanted) + " value(s), found " + std::to_string(w.size() - 2);
        return std::nullopt;
    }
    if (wanted == 2) {
        if (!readNumber(w[2], event.at.x) || !readNumber(w[3], event.at.y)) {
            problem = "'" + w[2] + " " + w[3] + "' is not a point (two numbers in design coordinates)";
            return std::nullopt;
        }
    } else if (event.kind == Kind::Screenshot) {
        // The path is a single word, so it cannot contain blanks, nor a '#', which parse() has cut
        // off as a comment.
        event.path = w[2];
    } else if (event.kind == Kind::FocusLost) {
        if (w[2] != "lost" && w[2] != "gained") {
            problem = "focus is 'lost' or 'gained', not '" + w[2] + "'";
            return std::nullopt;
        }
        event.kind = w[2] == "lost" ? Kind::FocusLost : Kind::FocusGained;
    } else if (wanted == 1) {
        // "unknown" is refused as well, since keyFromName() does not give out Key::Unknown.
        const auto key = keyFromName(w[2]);
        if (!key) {
            problem = "unknown key '" + w[2] + "'";
            return std::nullopt;
        }
        event.key = *key;
    }
    return event;
}

const char* kindOf(const std::filesystem::file_status& status)
{
    using std::filesystem::file_type;
    switch (status.type()) {
    case file_type::directory: return "a directory";
    case file_type::fifo: return "a pipe";
    case file_type::socket: return "a socket";
    case file_type::character:
    case file_type::block: return "a device";
    default: return "a special file";
    }
}

}  // namespace

std::optional<InputScript> InputScript::parse(std::string_view text, std::string& error)
{
    InputScript script;
    int lineNumber = 0;
    std::size_t start = 0;
    // With <= the text after the last newline is read too, even when it is empty. For "a\n" the
    // second round starts at 2, finds a blank line and moves start to 3, which ends the loop. An
    // empty text gives a script without events.
    while (start <= text.size()) {
        // Without a further newline find() returns npos, and min() turns that into the end of the
        // text.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Counted before blank lines are skipped, so the number in a message matches the file.
        ++lineNumber;
        line = line.substr(0, line.find('#'));
        const std::vector<std::string> w = words(line);
        if (w.empty()) {
            continue;
        }
        std::string problem;
        std::optional<ScriptEvent> event = readEvent(w, problem);
        if (!event) {
            error = "line " + std::to_string(lineNumber) + ": " + problem;
            return std::nullopt;
        }
        event->line = lineNumber;
        script.events_.push_back(*event);
    }
    std::stable_sort(script.events_.begin(), script.events_.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    return script;
}

std::optional<InputScript> InputScript::load(const std::string& path, std::string& error)
{
    // Only a file of a script's size is read: a directory would read as an empty
    // script, a device as a script without end, and a pipe would hold the run before
    // its first frame until someone wrote to it.
    std::error_code failed;
    // The overload with an error code reports a failure there instead of throwing.
    const std::filesystem::file_status status = std::filesystem::status(path, failed);
    if (failed) {
        error = "cannot read " + path + ": " + failed.message();
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(status)) {
        error = path + " is " + kindOf(status) + ", not a script file";
        return std::nullopt;
    }
    const std::uintmax_t size = std::filesystem::file_size(path, failed);
    if (failed || size > maxBytes) {
        error = path + " is larger than a script may be (" + std::to_string(maxBytes / (1024 * 1024)) + " MB)";
        return std::nullopt;
    }
    // Binary mode keeps line ends untranslated, so the bytes read can be compared with the file's
    // size.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    // One byte more than the file held tells of a file growing as it is read.
    std::string text(static_cast<std::size_t>(size) + 1, '\0');
    // Asking for one byte too many makes the read of an unchanged file end in a failed stream
    // state, so gcount() below is what tells how much arrived.
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(file.gcount()));
    if (text.size() > size) {
        error = path + " changed while it was read";
        return std::nullopt;
    }
    std::optional<InputScript> script = parse(text, error);
    if (!script) {
        error = path + ": " + error;
    }
    return script;
}

// Relies on parse() having sorted the events; an empty script gives 0.
long InputScript::lastFrame() const
{
    return events_.empty() ? 0 : events_.back().frame;
}

}  // namespace engine
