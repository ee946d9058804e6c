// The autoplayer plays a real game scene as if it held the controls: from the start
// banner on, it erases blocks and scores; the developer toolbar switches it on mid-game.
#include <string>

#include "SceneFixture.h"
#include "condition/DebugSetting.h"
#include "platform/input/TextButton.h"

namespace {

constexpr int bannerFrames = 3 * 60;
constexpr int minuteOfPlay = 60 * 60;

class AutoPlaySceneTest : public SceneFixture {
protected:
    void TearDown() override
    {
        DebugSetting::isAutoPlay = false;
        DebugSetting::isDebugMode = false;
        DebugSetting::autoPlayMode = 0;
        SceneFixture::TearDown();
    }

    // From the start banner to a minute into the main phase, or the game's end.
    void playAMinute()
    {
        step(bannerFrames + 2);
        ASSERT_EQ(game().phase, GamePhase::Main);
        for (int frame = 0; frame < minuteOfPlay && game().phase == GamePhase::Main; ++frame) {
            step();
        }
    }

    engine::TextButton* toolbarButton(const std::string& title)
    {
        for (engine::Node* child : scene->children()) {
            auto* button = dynamic_cast<engine::TextButton*>(child);
            if (button != nullptr && button->title() == title) {
                return button;
            }
        }
        return nullptr;
    }
};

TEST_F(AutoPlaySceneTest, EachSettingErasesBlocksAndScores)
{
    for (const int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        DebugSetting::isAutoPlay = true;
        DebugSetting::autoPlayMode = mode;
        startScene();
        playAMinute();
        EXPECT_GT(game().playData.GetShaveBlockAll(), 0u);
        EXPECT_GT(game().score.points, 0);
        EXPECT_GT(game().playData.totalLine, 0u);
    }
}

TEST_F(AutoPlaySceneTest, WithoutItNothingHappensByItself)
{
    startScene();
    playAMinute();
    EXPECT_EQ(game().playData.GetShaveBlockAll(), 0u);
    EXPECT_EQ(game().score.points, 0);
}

TEST_F(AutoPlaySceneTest, TheToolbarSwitchStartsItMidGame)
{
    DebugSetting::isDebugMode = true;
    startScene();
    step(bannerFrames + 2);
    engine::TextButton* autoPlay = toolbarButton("[Auto:OFF]");
    ASSERT_NE(autoPlay, nullptr);
    const engine::Size size = autoPlay->contentSize();
    runner->tap(autoPlay->toWorld({size.width / 2, size.height / 2}));
    EXPECT_TRUE(DebugSetting::isAutoPlay);
    EXPECT_EQ(autoPlay->title(), "[Auto:ON]");
    for (int frame = 0; frame < minuteOfPlay && game().phase == GamePhase::Main; ++frame) {
        step();
    }
    EXPECT_GT(game().playData.GetShaveBlockAll(), 0u);
    EXPECT_GT(game().score.points, 0);
}

} // namespace
