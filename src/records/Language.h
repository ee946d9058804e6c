#pragma once

#include <optional>
#include <string_view>

// The language every player-visible text is shown in: Japanese or English.
//
// At start the language follows the user's locale the way desktop programs do
// (LC_ALL, then LC_MESSAGES, then LANG: "ja…" is Japanese, anything else English);
// a language the player chose on the home screen, stored under "Language", wins
// over the locale, and the host's --lang wins over both for that run. Until Load()
// runs (unit and scene tests) the language is Japanese, the game's own.
class Language {
public:
    enum ID { JA = 0, EN = 1 };

    static ID current();

    // Switches every text from now on; screens already built keep their labels
    // until they are built again. Does not store the choice (Save does).
    static void set(ID language);

    // The host's --lang: this run starts in the language, whatever is stored.
    static void fix(ID language);

    // The start language: the fixed one, else the stored choice, else the locale.
    // Always true; a missing or unreadable stored value reads as no choice.
    static bool Load();
    // Stores the current language as the player's choice. False when the store
    // could not keep it.
    static bool Save();

    // "ja" or "en" (the stored form and the form of --lang); nothing for other text.
    static std::optional<ID> parse(std::string_view code);
    static const char* code(ID language);

    // The language of a locale's environment; null or empty values are unset.
    static ID fromLocale(const char* lcAll, const char* lcMessages, const char* lang);
    static ID fromEnvironment();
};
