/*
 * Checks the sound files' format and the mute switch. The first test reads each WAV header
 * straight from disk and compares its fields with the mixer's settings. The second mutes with a
 * tap and unmutes with a key, and after each looks at the shared setting, the stored value and the
 * speaker buttons. The mute state is global to the process, so the fixture resets it after its
 * test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <vector>

#include "ScreenFixture.h"
#include "ads/AdvertiseManager.h"
#include "platform/host/AssetResolver.h"
#include "platform/host/Audio.h"
#include "platform/store/KeyValueStore.h"
#include "records/SoundSetting.h"
#include "screens/AppDelegate.h"
#include "screens/HomeScene.h"
#include "ui/PauseDialog.h"
#include "ui/SoundResource.h"
#include "ui/SoundToggle.h"

namespace {

// Reads `size` bytes (at most 4) from `at` as a little-endian number, highest byte first: 0x44
// 0xAC gives 0xAC, then 0xAC44 = 44100. The caller keeps the range inside `bytes`.
std::uint32_t little(const std::vector<char>& bytes, std::size_t at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        // Without the cast to an unsigned byte, a char of 0x80 or more could be negative and its
        // sign bits would overwrite the higher bytes.
        value = (value << 8) | static_cast<std::uint8_t>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

// The mixer converts whatever it loads to its own format; sounds made at its rate
// and width need no resampling when they load.
TEST(SoundAssets, EverySoundTheGameNamesIsAMono16BitWavAtTheMixersRate)
{
    for (const std::string& name : SoundResource::all()) {
        SCOPED_TRACE(name);
        const std::string path = engine::AssetResolver::asset(name);
        ASSERT_FALSE(path.empty());
        std::ifstream in(path, std::ios::binary);
        // 44 bytes hold the RIFF header (12), a 16-byte format chunk with its own header (24) and
        // the data chunk's header (8). The fixed offsets below rely on that layout, with no other
        // chunk in between.
        std::vector<char> header(44);
        ASSERT_TRUE(in.read(header.data(), static_cast<std::streamsize>(header.size())));
        EXPECT_EQ(std::string(header.data(), 4), "RIFF");
        EXPECT_EQ(std::string(header.data() + 8, 8), "WAVEfmt ");
        EXPECT_EQ(little(header, 22, 2), 1u);  // channels
        EXPECT_EQ(little(header, 24, 4), static_cast<std::uint32_t>(engine::Audio::sampleRate));
        EXPECT_EQ(little(header, 34, 2), 16u);
        EXPECT_GT(little(header, 40, 4), 0u);
    }
}

class SoundSwitch : public ScreenFixture {
protected:
    void TearDown() override
    {
        // Runs before the base class takes the screen down.
        AdvertiseManager::getInstance()->shutdown();
        SoundSetting::muted = false;
        engine::Audio::getInstance().setMuted(false);
        ScreenFixture::TearDown();
    }

    // Null when `root` has no child of that name or the child is not a SoundToggle.
    static SoundToggle* toggleOf(engine::Node* root)
    {
        return dynamic_cast<SoundToggle*>(root->findChild("sound_toggle"));
    }
};

// The home screen's speaker mutes; the pause dialog's, open over it, shows it at
// once; M (as the launch sets it up) unmutes, and both follow; each change is stored.
TEST_F(SoundSwitch, TheSpeakersAndTheMKeyMuteTogetherAndTheChoiceIsStored)
{
    AppDelegate app;
    ASSERT_TRUE(app.launch());
    HomeScene* home = start(HomeScene::create());
    SoundToggle* homeToggle = toggleOf(home);
    ASSERT_NE(homeToggle, nullptr);
    EXPECT_FALSE(homeToggle->showsMuted());

    tapAt(homeToggle->toWorld({0.0f, 0.0f}));
    EXPECT_TRUE(SoundSetting::muted);
    EXPECT_TRUE(engine::Audio::getInstance().muted());
    // The default of -1 tells a key that was never stored from a stored 0.
    EXPECT_EQ(engine::KeyValueStore::getInstance().getInteger("SoundMuted", -1), 1);
    EXPECT_TRUE(homeToggle->showsMuted());

    // Opened after the tap, so its speaker has to pick up the muted state when it is made.
    PauseDialog* pause = PauseDialog::createDialog([] {}, true, home);
    ASSERT_NE(pause, nullptr);
    SoundToggle* pauseToggle = toggleOf(pause);
    ASSERT_NE(pauseToggle, nullptr);
    EXPECT_TRUE(pauseToggle->showsMuted());

    runner().pressKey(engine::Key::M);
    EXPECT_FALSE(SoundSetting::muted);
    EXPECT_EQ(engine::KeyValueStore::getInstance().getInteger("SoundMuted", -1), 0);
    EXPECT_FALSE(homeToggle->showsMuted());
    EXPECT_FALSE(pauseToggle->showsMuted());
    // The Director is shared and the dialog is still open here, so no pause may carry over to
    // later tests.
    engine::Director::getInstance().resume();
}

}  // namespace
