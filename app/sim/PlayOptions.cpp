/*
 * Reads the options of the play command, which come strictly in pairs of a name and a value.
 * parse() looks each name up in optionValues, which also holds the wording for its error message,
 * and readOption() then checks the value and stores it. The first wrong pair ends the reading with
 * a message and no result.
 */
#include "PlayOptions.h"

#include <charconv>
#include <string_view>

namespace {

template <class Number>
bool readWhole(const std::string& text, Number& value)
{
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    return !text.empty() && error == std::errc() && at == end;
}

// One row of a name table. The same type serves the modes, the difficulties and the option names,
// so readChoice() can search them all.
template <class Value>
struct Choice {
    std::string_view name;
    Value value;
};

constexpr Choice<GameMode> modes[] = {{"standard", GameMode::STANDARD}, {"endless", GameMode::ENDLESS}};
constexpr Choice<GameDifficulty> difficulties[] = {
    {"easy", GameDifficulty::EASY}, {"normal", GameDifficulty::NORMAL}, {"hard", GameDifficulty::HARD}};

// Leaves value untouched when no name matches. The match is exact, so "Easy" is not "easy".
template <class Value, std::size_t Count>
bool readChoice(const std::string& text, const Choice<Value> (&choices)[Count], Value& value)
{
    for (const Choice<Value>& choice : choices) {
        if (text == choice.name) {
            value = choice.value;
            return true;
        }
    }
    return false;
}

// Reads the value of one option into `options`; false when it is not one.
bool readOption(const std::string& option, const std::string& text, PlayOptions& options)
{
    if (option == "--games") {
        return readWhole(text, options.games) && options.games >= 1;
    }
    if (option == "--ai") {
        return readWhole(text, options.ai) && options.ai >= 0 && options.ai <= 2;
    }
    if (option == "--mode") {
        return readChoice(text, modes, options.mode);
    }
    if (option == "--difficulty") {
        return readChoice(text, difficulties, options.difficulty);
    }
    if (option == "--seed") {
        std::uint32_t seed = 0;
        const bool read = readWhole(text, seed);
        // Stored even when the reading failed, which does no harm, as parse() then drops the whole
        // options object.
        options.seed = seed;
        return read;
    }
    if (option == "--replays") {
        options.replaysDir = text;
        return !text.empty();
    }
    // What is left here is --data-dir, since parse() lets only names from optionValues through. A
    // new name in that table needs its own branch above, or its value would land in dataDir.
    options.dataDir = text;
    return !text.empty();
}

// Every option and what its value must be.
constexpr Choice<const char*> optionValues[] = {
    {"--games", "a whole number from 1"},
    {"--ai", "0, 1 or 2"},
    {"--mode", "standard or endless"},
    {"--difficulty", "easy, normal or hard"},
    {"--seed", "a whole number from 0 to 4294967295"},
    {"--data-dir", "a path"},
    {"--replays", "a path"},
};

} // namespace

std::optional<PlayOptions> PlayOptions::parse(const std::vector<std::string>& args, std::string& error)
{
    PlayOptions options;
    // Steps by two because every option has a value; there are no bare switches.
    for (std::size_t i = 0; i < args.size(); i += 2) {
        const std::string& option = args[i];
        const char* needs = nullptr;
        if (!readChoice(option, optionValues, needs)) {
            error = "unknown option " + option;
            return std::nullopt;
        }
        // The bounds test comes first, so a name at the end of the line gets the same message as a
        // bad value and args is not read past its end.
        if (i + 1 >= args.size() || !readOption(option, args[i + 1], options)) {
            error = option + " needs " + needs;
            return std::nullopt;
        }
    }
    // Zero can only be the starting value, because readOption() refuses --games below 1.
    if (options.games == 0) {
        error = "--games N is required";
        return std::nullopt;
    }
    return options;
}
