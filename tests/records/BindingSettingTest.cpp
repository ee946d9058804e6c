// The stored key bindings: what is written reads back, and any damage reads as
// nothing stored, never as half a table.
#include <gtest/gtest.h>

#include "records/BindingSetting.h"
#include "support/TempDataDir.h"

namespace {

class BindingSettingTest : public TempDataDir {
protected:
    // Action i gets keys 10 + i and 30 + i and button i, so nothing is bound twice; read refuses a
    // table that repeats a key or a button.
    static BindingSetting::Actions sample()
    {
        BindingSetting::Actions actions;
        for (int i = 0; i < BindingSetting::actionCount; ++i) {
            actions[static_cast<std::size_t>(i)] = {{10 + i, 30 + i}, {i}};
        }
        // An action without keys is a valid entry and must come back as an empty list.
        actions[6].keys.clear();
        return actions;
    }
};

TEST_F(BindingSettingTest, WhatIsSavedLoadsBackAndClearForgetsIt)
{
    EXPECT_FALSE(BindingSetting::Load().has_value()) << "nothing stored";
    ASSERT_TRUE(BindingSetting::Save(sample()));
    EXPECT_EQ(BindingSetting::Load(), sample());
    ASSERT_TRUE(BindingSetting::Clear());
    EXPECT_FALSE(BindingSetting::Load().has_value());
}

TEST_F(BindingSettingTest, DamagedBytesReadAsNothingStored)
{
    const Bytes good = BindingSetting::write(sample());
    ASSERT_TRUE(BindingSetting::read(good).has_value());
    // Byte 0 is the version; each action then has a key count, its keys, a button count and its
    // buttons. Action 0 fills bytes 1 to 5 with 2, 10, 30, 1, 0 and action 1 starts at byte 6, so
    // copying good[7], which is 11, over byte 2 binds key 11 to both.
    const auto changed = [&good](std::size_t at, std::uint8_t value) {
        Bytes bytes = good;
        bytes[at] = value;
        return bytes;
    };
    Bytes longer = good;
    longer.push_back(0);
    Bytes overFull = {1, 5, 1, 2, 3, 4, 5, 0};
    const struct {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"empty", {}},
        {"another version", changed(0, 2)},
        {"cut short", Bytes(good.begin(), good.end() - 1)},
        {"a byte after the end", longer},
        {"a key on two actions", changed(2, good[7])},
        {"a key twice on one action", changed(3, good[2])},
        {"a button on two actions", changed(5, good[10])},
        {"more than four keys", overFull},
        {"a count past the end", {1, 3, 10}},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(BindingSetting::read(c.bytes).has_value()) << c.what;
    }
}

}  // namespace
