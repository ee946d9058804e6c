#include "HostArguments.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

template <class Number>
bool readWhole(const std::string& text, Number& value)
{
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && at == end;
}

bool readScale(const std::string& text, float& value)
{
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // A window from a tenth of the design size up to four times it.
    return error == std::errc() && at == end && std::isfinite(value) && value >= 0.1f && value <= 4.0f;
}

}  // namespace

const char* HostArguments::usage()
{
    return "usage: quillamo [--data-dir DIR] [--scale F] [--fullscreen]\n"
           "                [--headless] [--frames N] [--script FILE] [--screenshot PNG] [--seed N]\n"
           "                [--lang ja|en]\n";
}

std::optional<HostArguments> HostArguments::parse(const std::vector<std::string>& args, std::string& error)
{
    HostArguments result;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        const auto value = [&]() -> const std::string* {
            return i + 1 < args.size() ? &args[++i] : nullptr;
        };
        if (option == "--fullscreen") {
            result.fullscreen = true;
        } else if (option == "--headless") {
            result.headless = true;
        } else if (option == "--help" || option == "-h") {
            result.help = true;
        } else if (option == "--data-dir" || option == "--script" || option == "--screenshot") {
            const std::string* text = value();
            if (text == nullptr || text->empty()) {
                error = option + " needs a path";
                return std::nullopt;
            }
            (option == "--data-dir" ? result.dataDir : option == "--script" ? result.script : result.screenshot) = *text;
        } else if (option == "--scale") {
            const std::string* text = value();
            if (text == nullptr || !readScale(*text, result.scale)) {
                error = "--scale needs a number from 0.1 to 4";
                return std::nullopt;
            }
        } else if (option == "--frames") {
            const std::string* text = value();
            if (text == nullptr || !readWhole(*text, result.frames) || result.frames < 1) {
                error = "--frames needs a whole number from 1";
                return std::nullopt;
            }
        } else if (option == "--seed") {
            std::uint32_t seed = 0;
            const std::string* text = value();
            if (text == nullptr || !readWhole(*text, seed)) {
                error = "--seed needs a whole number from 0 to 4294967295";
                return std::nullopt;
            }
            result.seed = seed;
        } else if (option == "--lang") {
            const std::string* text = value();
            result.language = text ? Language::parse(*text) : std::nullopt;
            if (!result.language) {
                error = "--lang needs ja or en";
                return std::nullopt;
            }
        } else {
            error = "unknown option " + option;
            return std::nullopt;
        }
    }
    return result;
}
