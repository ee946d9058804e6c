/*
 * Checks that the two volumes and the mute flag pass between the static members of SoundSetting
 * and the integer keys of the store. Tests set the members or the keys, call Save or Load, and
 * look at the other side.
 */
#include <gtest/gtest.h>

#include "records/SoundSetting.h"
#include "support/TempDataDir.h"

namespace {

class SoundSettingTest : public TempDataDir {
protected:
    // The members are static and outlive the fixture, so without this reset one test's volumes
    // would leak into the next.
    void TearDown() override
    {
        SoundSetting::effectsVolume = SoundSetting::defaultEffectsVolume;
        SoundSetting::musicVolume = SoundSetting::defaultMusicVolume;
        SoundSetting::muted = false;
        TempDataDir::TearDown();
    }
};

TEST_F(SoundSettingTest, AnEmptyStoreGivesTheDefaults)
{
    // Values away from the defaults prove that Load assigns them even when no key exists.
    SoundSetting::effectsVolume = 5;
    SoundSetting::musicVolume = 5;
    SoundSetting::muted = true;
    ASSERT_TRUE(SoundSetting::Load());
    EXPECT_EQ(SoundSetting::effectsVolume, SoundSetting::defaultEffectsVolume);
    EXPECT_EQ(SoundSetting::musicVolume, SoundSetting::defaultMusicVolume);
    EXPECT_FALSE(SoundSetting::muted);
}

TEST_F(SoundSettingTest, WhatIsSavedLoadsBackUnderKeysOfItsOwn)
{
    SoundSetting::effectsVolume = 35;
    SoundSetting::musicVolume = 0;
    SoundSetting::muted = true;
    ASSERT_TRUE(SoundSetting::Save());
    // The fallback of -1 tells a missing key from a stored 0, which matters for the music volume.
    EXPECT_EQ(store().getInteger("SoundEffectsVolume", -1), 35);
    EXPECT_EQ(store().getInteger("SoundMusicVolume", -1), 0);
    EXPECT_EQ(store().getInteger("SoundMuted", -1), 1);
    EXPECT_EQ(store().getInteger("OperationMode", -1), -1);  // the stored setting is not touched

    SoundSetting::effectsVolume = SoundSetting::musicVolume = 77;
    SoundSetting::muted = false;
    ASSERT_TRUE(SoundSetting::Load());
    EXPECT_EQ(SoundSetting::effectsVolume, 35);
    EXPECT_EQ(SoundSetting::musicVolume, 0);
    EXPECT_TRUE(SoundSetting::muted);
}

TEST_F(SoundSettingTest, StoredValuesOutsideThePercentsReadAsTheNearestEnd)
{
    struct Case {
        int stored;
        int read;
    };
    // Values are clamped to 0 to 100 on loading: -1 becomes 0, 101 becomes 100, and 50 passes
    // unchanged.
    const Case cases[] = {{-1, 0}, {-100000, 0}, {101, 100}, {2147483647, 100}, {50, 50}};
    for (const Case& c : cases) {
        ASSERT_TRUE(store().setInteger("SoundEffectsVolume", c.stored));
        ASSERT_TRUE(store().setInteger("SoundMusicVolume", c.stored));
        SoundSetting::Load();
        EXPECT_EQ(SoundSetting::effectsVolume, c.read) << c.stored;
        EXPECT_EQ(SoundSetting::musicVolume, c.read) << c.stored;
    }
}

TEST_F(SoundSettingTest, AnyNonZeroMuteReadsAsMuted)
{
    // Zero alone means not muted, so negative numbers count as muted too.
    for (const int stored : {1, 2, -1}) {
        ASSERT_TRUE(store().setInteger("SoundMuted", stored));
        SoundSetting::Load();
        EXPECT_TRUE(SoundSetting::muted) << stored;
    }
}

}  // namespace
