/*
 * Checks how the program settles on a language: from three locale variables, from a stored choice,
 * or from the locale when no stored choice can be read. The first two tests call pure functions
 * with fixed input. The rest go through the store, where a choice is the text of a language code
 * under the key "Language", and they compare against the locale of the machine they run on, so
 * they hold under any environment.
 */
#include <gtest/gtest.h>

#include <string>

#include "records/Language.h"
#include "support/TempDataDir.h"

namespace {

TEST(Language, TheLocaleDecidesLikeAnyProgramsMessages)
{
    // The variables stand in order of precedence: the first that is neither null nor empty decides
    // alone, even if it names a language other than Japanese or English, which gives EN.
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        Language::ID expected;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, Language::EN},
        {nullptr, nullptr, "ja_JP.UTF-8", Language::JA},
        {nullptr, nullptr, "ja", Language::JA},
        {nullptr, nullptr, "C.UTF-8", Language::EN},
        {nullptr, nullptr, "de_DE.UTF-8", Language::EN},
        {"", "", "ja_JP.UTF-8", Language::JA},          // empty variables are unset
        {nullptr, "en_US.UTF-8", "ja_JP.UTF-8", Language::EN},
        {nullptr, "ja_JP.eucJP", "en_GB.UTF-8", Language::JA},
        {"C", "ja_JP.UTF-8", "ja_JP.UTF-8", Language::EN}, // LC_ALL overrides all
        {"ja_JP.UTF-8", "en_US.UTF-8", "C", Language::JA},
        {nullptr, nullptr, "jv_ID.UTF-8", Language::EN},    // only "ja" is Japanese
        {nullptr, nullptr, "j", Language::EN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Language::fromLocale(c.lcAll, c.lcMessages, c.lang), c.expected)
            << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " "
            << (c.lang ? c.lang : "-");
    }
}

TEST(Language, CodesReadBackAndNothingElseIsALanguage)
{
    for (const Language::ID id : {Language::JA, Language::EN}) {
        EXPECT_EQ(Language::parse(Language::code(id)), id);
    }
    // Only the exact code counts: case, a region suffix or a trailing space makes parse return no
    // value, where fromLocale does accept a region.
    for (const char* text : {"", "JA", "jp", "english", "ja_JP", "en "}) {
        EXPECT_FALSE(Language::parse(text).has_value()) << text;
    }
}

class LanguageSetting : public TempDataDir {
protected:
    void TearDown() override
    {
        // The current language outlives a test, so it is put back to JA here.
        Language::set(Language::JA);
        TempDataDir::TearDown();
    }

    // Writes raw bytes past Language::Save, so a test can plant a text that Save would not write.
    void storeText(const std::string& text)
    {
        ASSERT_TRUE(store().setBytes("Language", engine::KeyValueStore::Bytes(text.begin(), text.end())));
    }
};

TEST_F(LanguageSetting, TheStoredChoiceWinsOverTheLocale)
{
    const Language::ID fromLocale = Language::fromEnvironment();
    // Taking the language the locale does not give means a Load that ignored the store would fail
    // the check.
    const Language::ID other = fromLocale == Language::JA ? Language::EN : Language::JA;
    storeText(Language::code(other));
    EXPECT_TRUE(Language::Load());
    EXPECT_EQ(Language::current(), other);
}

TEST_F(LanguageSetting, NoOrAnUnreadableChoiceFollowsTheLocale)
{
    // The cast gives the list a single element type; a bare nullptr beside string literals would
    // not compile.
    for (const char* stored : {static_cast<const char*>(nullptr), "fr", "", "ja\n"}) {
        ASSERT_TRUE(store().deleteKey("Language"));
        if (stored != nullptr) {
            storeText(stored);
        }
        // Starts from the opposite language, so Load has to change it and cannot pass by leaving
        // it alone. Load returns true here although it found no usable choice.
        Language::set(Language::fromEnvironment() == Language::JA ? Language::EN : Language::JA);
        EXPECT_TRUE(Language::Load());
        EXPECT_EQ(Language::current(), Language::fromEnvironment()) << (stored ? stored : "(none)");
    }
    // An integer under the key (not a text) is no choice either.
    ASSERT_TRUE(store().setInteger("Language", 1));
    EXPECT_TRUE(Language::Load());
    EXPECT_EQ(Language::current(), Language::fromEnvironment());
}

TEST_F(LanguageSetting, SaveKeepsTheCurrentLanguageUnderItsOwnKey)
{
    for (const Language::ID id : {Language::EN, Language::JA}) {
        Language::set(id);
        ASSERT_TRUE(Language::Save());
        engine::KeyValueStore::Bytes bytes;
        ASSERT_TRUE(store().getBytes("Language", bytes));
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()), Language::code(id));
        // Switches away first, so the value checked next can only have come from the store.
        Language::set(id == Language::JA ? Language::EN : Language::JA);
        Language::Load();
        EXPECT_EQ(Language::current(), id);
    }
    // The -1 is the fallback for an absent key: saving the language must not create this one.
    EXPECT_EQ(store().getInteger("OperationMode", -1), -1);
}

TEST_F(LanguageSetting, SaveReportsAStoreThatCannotKeepIt)
{
    makeStoreUnwritable();
    Language::set(Language::EN);
    EXPECT_FALSE(Language::Save());
}

} // namespace
