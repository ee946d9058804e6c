// The developer's toolbar and overlay: absent in the product, complete when the
// developer switch is on.
#include "SceneFixture.h"

#include <algorithm>

#include "condition/DebugSetting.h"
#include "platform/draw/Label.h"
#include "platform/input/TextButton.h"
#include "play/DebugOverlay.h"

namespace {

// Checks the developer's toolbar by tapping its buttons and looking at what appears in the scene.
// The switches are static members of DebugSetting, so a test turns on isDebugMode before the scene
// is built, and TearDown() turns the switches off for the tests that follow. Buttons are found by
// their caption, which includes the current state.
class DebugOverlayTest : public SceneFixture {
protected:
    void TearDown() override
    {
        DebugSetting::isDebugMode = DebugSetting::isAutoPlay = false;
        DebugSetting::isNextBlockVisible = DebugSetting::isDebugInformationVisible = false;
        DebugSetting::autoPlayMode = 0;
        SceneFixture::TearDown();
    }

    engine::TextButton* button(const std::string& title) const
    {
        for (engine::Node* child : scene->children()) {
            auto* b = dynamic_cast<engine::TextButton*>(child);
            // Only direct children of the scene are searched, and the whole caption must match.
            // After a tap "[Info:OFF]" becomes "[Info:ON]", so the lookup also proves that the
            // switch turned.
            if (b != nullptr && b->title() == title) {
                return b;
            }
        }
        return nullptr;
    }
};

TEST_F(DebugOverlayTest, ThereIsNoToolbarInTheProduct)
{
    startScene();
    EXPECT_EQ(scene->findChild(DebugOverlay::layerName), nullptr);
    EXPECT_EQ(button("[Auto:OFF]"), nullptr);
}

TEST_F(DebugOverlayTest, TheInfoSwitchShowsTheLiveStatistics)
{
    DebugSetting::isDebugMode = true;
    playOnEmptyBoard();
    for (const char* title : {"[Auto:OFF]", "[MODE:1]", "[Next:OFF]", "[Info:OFF]"}) {
        EXPECT_NE(button(title), nullptr) << title;
    }
    engine::Node* layer = scene->findChild(DebugOverlay::layerName);
    ASSERT_NE(layer, nullptr);
    EXPECT_FALSE(layer->isVisible());

    runner->tap(button("[Info:OFF]")->position());
    step();
    EXPECT_TRUE(layer->isVisible());
    EXPECT_NE(button("[Info:ON]"), nullptr);
    const std::string text = layer->findChild<engine::Label>(DebugOverlay::labelName)->text();
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 25);
    // Searching backwards from position 0 can match only at the very start, so this checks the
    // first line of the text.
    EXPECT_EQ(text.rfind("GameMode = ENDLESS\r\n", 0), 0u) << text;
    EXPECT_NE(text.find("Eval = 0.00\r\n"), std::string::npos);
}

TEST_F(DebugOverlayTest, TheNextSwitchPreviewsTheNextLine)
{
    DebugSetting::isDebugMode = true;
    playOnEmptyBoard();
    runner->tap(button("[Next:OFF]")->position());
    step();
    engine::Node* preview = scene->findChild(DebugOverlay::nextBlockLayerName);
    ASSERT_NE(preview, nullptr);
    EXPECT_NE(preview->findChild("debug_next_block_x6"), nullptr);
    runner->tap(button("[Next:ON]")->position());
    step();
    // Switching off removes the preview layer from the scene, while the information layer exists
    // from the start and is only hidden.
    EXPECT_EQ(scene->findChild(DebugOverlay::nextBlockLayerName), nullptr);
}

TEST_F(DebugOverlayTest, TheAutoSwitchLetsTheAutoplayerPlay)
{
    DebugSetting::isDebugMode = true;
    playOnEmptyBoard();
    for (int column = 0; column < 7; ++column) {
        // The rows become 1 2 3 4 5 6 1 and 4 5 6 1 2 3 4, so no two neighbours are equal, across
        // or down.
        game().field.set(column, 0, 1 + column % 6, nullptr);
        game().field.set(column, 1, 1 + (column + 3) % 6, nullptr);
    }
    runner->tap(button("[Auto:OFF]")->position());
    EXPECT_TRUE(DebugSetting::isAutoPlay);
    step(600);
    EXPECT_GT(game().playData.GetShaveBlockAll() + game().playData.GetFallBlockAll(), 0u);
}

} // namespace
