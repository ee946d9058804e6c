/*
 * Pins down how a window's size and fullscreen state are written as text, chosen at start and
 * remembered between runs. The parsing and choosing tests walk tables of plain values and touch no
 * store. The storage test runs on its fixture's store and relies on the same text form, since the
 * saved bytes must equal it.
 */
#include <gtest/gtest.h>

#include "platform/host/WindowPlacement.h"
#include "support/TempDataDir.h"

using engine::Size;
using engine::WindowPlacement;

namespace {

TEST(WindowPlacementTest, ReadsOnlyWhatItWrites)
{
    struct Case {
        const char* text;
        std::optional<WindowPlacement> placement;
    };
    // Both limits are inclusive: 32 and 16384 are read, 31 and 16385 are not. Every accepted text
    // must also come back unchanged from text(), so a trailing space is refused rather than
    // trimmed.
    const Case cases[] = {
        {"540x960 window", WindowPlacement{540, 960, false}},
        {"1080x1920 fullscreen", WindowPlacement{1080, 1920, true}},
        {"32x16384 window", WindowPlacement{32, 16384, false}},
        {"31x960 window", std::nullopt},     // smaller than any window we open
        {"540x16385 window", std::nullopt},  // larger than any screen
        {"-540x960 window", std::nullopt},
        {"540x960", std::nullopt},
        {"540x960 maximised", std::nullopt},
        {"540 960 window", std::nullopt},
        {"540x960 window ", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WindowPlacement::parse(c.text), c.placement) << c.text;
        if (c.placement) {
            EXPECT_EQ(c.placement->text(), c.text);
        }
    }
}

TEST(WindowPlacementTest, TheCommandLineOverridesWhatWasRemembered)
{
    const Size design{1080, 1920};
    const WindowPlacement remembered{700, 1200, true};
    struct Case {
        std::optional<WindowPlacement> remembered;
        std::optional<float> scale;
        std::optional<bool> fullscreen;  // --fullscreen, --windowed or neither
        WindowPlacement expected;
    };
    // Size and fullscreen are settled separately. A scale replaces the remembered size with that
    // share of the design size, so 0.25 of 1080x1920 gives 270x480, while an unset fullscreen
    // keeps the remembered one, or false without one.
    const Case cases[] = {
        {std::nullopt, std::nullopt, std::nullopt, {540, 960, false}},  // the first run: half the design size
        {std::nullopt, 0.25f, true, {270, 480, true}},
        {remembered, std::nullopt, std::nullopt, remembered},
        {remembered, 1.0f, std::nullopt, {1080, 1920, true}},
        {WindowPlacement{700, 1200, false}, std::nullopt, true, {700, 1200, true}},
        {remembered, std::nullopt, false, {700, 1200, false}},  // --windowed beats a remembered fullscreen
        {remembered, 0.5f, false, {540, 960, false}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WindowPlacement::starting(c.remembered, c.scale, c.fullscreen, design), c.expected)
            << c.expected.text();
    }
}

class WindowPlacementStoreTest : public TempDataDir {};

TEST_F(WindowPlacementStoreTest, ThePlacementSurvivesInItsOwnKey)
{
    EXPECT_EQ(WindowPlacement::load(), std::nullopt);
    // The extra parentheses keep the macro from splitting its argument at the commas inside the
    // braces.
    ASSERT_TRUE((WindowPlacement{600, 1000, true}.save()));
    store().close();
    EXPECT_EQ(WindowPlacement::load(), (WindowPlacement{600, 1000, true}));
    engine::KeyValueStore::Bytes stored;
    // The string is built from every stored byte, so a terminator saved along with the text would
    // fail the comparison.
    ASSERT_TRUE(store().getBytes(WindowPlacement::storeKey, stored));
    EXPECT_EQ(std::string(stored.begin(), stored.end()), "600x1000 fullscreen");
    // Something else under the key reads as nothing remembered.
    ASSERT_TRUE(store().setInteger(WindowPlacement::storeKey, 7));
    EXPECT_EQ(WindowPlacement::load(), std::nullopt);
}

}  // namespace
