// The speaker icon that answers the M key during a game.
#include <gtest/gtest.h>

#include <vector>

#include "NodeSearch.h"
#include "ScreenFixture.h"
#include "platform/input/EventDispatcher.h"
#include "platform/draw/Sprite.h"
#include "play/GameMainScene.h"
#include "play/MuteNotice.h"
#include "records/SoundSetting.h"
#include "ui/SoundToggle.h"

namespace {

// Runs a live game scene and checks which speaker icon the M key brings up, for how long and
// where. SetUp notes the mute state, binds M to the toggle, then starts the scene and steps it
// before searching its tree for the notice. The tests press keys and read the result through
// shown(). The mute flag is static and outlives each test, so TearDown puts it back.
class MuteNoticeInGame : public ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        wasMuted = SoundSetting::muted;
        // M as the launch binds it.
        engine::Director::getInstance().events().setAppKey(engine::Key::M, [] { SoundToggle::toggleMute(); });
        game = start(GameMainScene::create({}));
        step();
        notice = nodesearch::findFirst<MuteNotice>(*game);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use
        // notice without checking it.
        ASSERT_NE(notice, nullptr);
    }

    void TearDown() override
    {
        // Toggle only on a difference: after two presses the state is already back, and one more
        // toggle would flip it.
        if (SoundSetting::muted != wasMuted) {
            SoundToggle::toggleMute();
        }
        // The director is shared by all tests, and the pause test ends with it paused.
        engine::Director::getInstance().resume();
        ScreenFixture::TearDown();
    }

    // The icons drawn now: none, or the one that says the sound's state.
    std::vector<const engine::Node*> shown() const
    {
        std::vector<const engine::Node*> icons;
        for (const engine::Node* icon : notice->children()) {
            // An icon faded to zero opacity counts as gone even if it is still flagged visible.
            if (icon->isVisible() && icon->opacity() > 0) {
                icons.push_back(icon);
            }
        }
        return icons;
    }

    GameMainScene* game = nullptr;
    MuteNotice* notice = nullptr;
    bool wasMuted = false;
};

TEST_F(MuteNoticeInGame, MShowsTheSpeakerForAMomentAndItFadesAway)
{
    EXPECT_TRUE(shown().empty()) << "nothing before the key";
    engine::Node* firstIcon = nullptr;
    // The first press leaves the starting state and the second returns to it, so both icons are
    // seen whichever state the test began in.
    for (const bool muted : {!wasMuted, wasMuted}) {
        press(engine::Key::M);
        EXPECT_EQ(SoundSetting::muted, muted);
        ASSERT_EQ(shown().size(), 1u);
        EXPECT_NE(shown().front(), firstIcon) << "the other icon for the other state";
        firstIcon = const_cast<engine::Node*>(shown().front());
        step(30);
        EXPECT_EQ(shown().size(), 1u) << "still there after half a second";
        // With the 30 before, 70 steps: about 1.17 s at 60 a second.
        step(40);
        EXPECT_TRUE(shown().empty()) << "gone after about a second";
    }
}

// It sits in the empty corner left of the score, under the banner.
TEST_F(MuteNoticeInGame, ItStaysLeftOfTheScoreAndUnderTheBanner)
{
    press(engine::Key::M);
    ASSERT_EQ(shown().size(), 1u);
    const engine::Rect icon = shown().front()->boundsInWorld();
    // y grows upwards, so the icon's top must stay below 1751.25.
    EXPECT_LT(icon.top(), 1920.0f - 168.75f) << "under the banner's strip";
    for (const char* name : {"score_new", "score_label_new"}) {
        const engine::Node* other = game->findChild(name);
        ASSERT_NE(other, nullptr) << name;
        EXPECT_LT(icon.right(), other->boundsInWorld().x) << name;
    }
}

TEST_F(MuteNoticeInGame, ThePauseDialogsOwnSpeakerAnswersWhilePaused)
{
    press(engine::Key::Escape);
    ASSERT_TRUE(engine::Director::getInstance().isPaused());
    press(engine::Key::M);
    // The sound still switches during the pause; only the in-game icon stays hidden.
    EXPECT_NE(SoundSetting::muted, wasMuted);
    EXPECT_TRUE(shown().empty());
}

}  // namespace
