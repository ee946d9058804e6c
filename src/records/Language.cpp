/*
 * Holds the current language in one file-wide variable that set, fix and Load change and current
 * reads. Load takes the first source that has an answer, and Save stores the variable as a
 * two-letter code that parse reads back. fix also remembers its language, so a later Load cannot
 * replace it.
 */
#include "records/Language.h"

#include <cstdlib>
#include <string>

#include "platform/store/KeyValueStore.h"

namespace {

const char* const key = "Language";

Language::ID active = Language::JA;
std::optional<Language::ID> fixedByHost;

bool isSet(const char* value)
{
    return value != nullptr && value[0] != '\0';
}

// Nothing for a missing value or for text other than the two codes; Load then goes on to the
// environment.
std::optional<Language::ID> stored()
{
    engine::KeyValueStore::Bytes bytes;
    if (!engine::KeyValueStore::getInstance().getBytes(key, bytes)) {
        return std::nullopt;
    }
    return Language::parse(std::string(bytes.begin(), bytes.end()));
}

} // namespace

Language::ID Language::current()
{
    return active;
}

void Language::set(const ID language)
{
    active = language;
}

void Language::fix(const ID language)
{
    fixedByHost = language;
    active = language;
}

bool Language::Load()
{
    active = fixedByHost ? *fixedByHost : stored().value_or(fromEnvironment());
    return true;
}

bool Language::Save()
{
    const std::string text = code(active);
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    return store.setBytes(key, engine::KeyValueStore::Bytes(text.begin(), text.end())) && store.flush();
}

std::optional<Language::ID> Language::parse(const std::string_view code)
{
    if (code == "ja") {
        return JA;
    }
    if (code == "en") {
        return EN;
    }
    return std::nullopt;
}

const char* Language::code(const ID language)
{
    return language == JA ? "ja" : "en";
}

Language::ID Language::fromLocale(const char* lcAll, const char* lcMessages, const char* lang)
{
    // The first variable that is set decides, as for any program's messages.
    const char* const locale = isSet(lcAll) ? lcAll : isSet(lcMessages) ? lcMessages : lang;
    // Only the first two characters count: "ja_JP.UTF-8" gives JA, "C" gives EN. The isSet test
    // comes first because a string_view must not be built from null.
    return isSet(locale) && std::string_view(locale).substr(0, 2) == "ja" ? JA : EN;
}

Language::ID Language::fromEnvironment()
{
    return fromLocale(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG"));
}
