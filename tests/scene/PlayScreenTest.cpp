// What the play screen shows of a running game: the layout by name and z-order,
// scrolling cells, touch-mode cursors, the counters and their caps, the warning
// line, the power button, and a screenshot of a full power button.
#include "SceneFixture.h"

#include <algorithm>
#include <set>

#include "platform/host/Director.h"
#include "platform/draw/Label.h"
#include "platform/draw/Sprite.h"
#include "visuals/Block.h"
#include "visuals/Cursor_TouchMode.h"
#include "visuals/Power.h"

namespace {

class PlayScreenTest : public SceneFixture {
protected:
    engine::Node* node(const std::string& name) const { return scene->findChild(name); }

    std::string text(const char* name) const
    {
        auto* label = scene->findChild<engine::Label>(name);
        return label != nullptr ? label->text() : "<none>";
    }

    Block* blockAt(int column, int row) const { return static_cast<Block*>(scene->session().field.get(column, row).handle); }
};

TEST_F(PlayScreenTest, TheLayoutHasEveryNamedNodeAtItsZOrder)
{
    startScene();
    struct Expected {
        const char* name;
        int z;
    };
    for (const Expected& e : {Expected{"background", 0}, Expected{"player_area", 0}, Expected{"player_cursor", 0},
                              Expected{"border_line", 0}, Expected{"score_label_new", 3}, Expected{"score_new", 3},
                              Expected{"line_bar_frame", 0}, Expected{"line_label_new", 0}, Expected{"line_new", 0},
                              Expected{"menu_button", 5}, Expected{"power_button", 5}, Expected{"slide_arrow", 2},
                              Expected{"slide_limit_arrow", 2}, Expected{"cursor_layer", 2}, Expected{"block_layer", 1}}) {
        engine::Node* found = node(e.name);
        ASSERT_NE(found, nullptr) << e.name;
        EXPECT_EQ(found->zOrder(), e.z) << e.name;
    }
    EXPECT_NE(node("cursor_layer")->findChild("goal_line_sprite"), nullptr);
    EXPECT_EQ(node("debug_information_layer"), nullptr) << "no developer overlay in the product";
}

TEST_F(PlayScreenTest, CellsScrollAndTheNextLineSlidesInAtHalfSpeed)
{
    playOnEmptyBoard();
    game().field.set(2, 0, 3, nullptr);
    game().scrollOffset = 60;
    step();
    ASSERT_NE(blockAt(2, 0), nullptr);
    EXPECT_FLOAT_EQ(blockAt(2, 0)->position().y, 1500.0f) << "row 0 at a scroll of 60";
    EXPECT_FLOAT_EQ(blockAt(2, -1)->position().y, 1590.0f);
    // The frame that completes the row: the next line has come down to row 0's place.
    game().scrollOffset = 116;
    game().pendingScroll = 4;
    step();
    ASSERT_EQ(game().scrollOffset, 120);
    EXPECT_FLOAT_EQ(blockAt(2, -1)->position().y, 1560.0f);
    EXPECT_FLOAT_EQ(blockAt(2, 0)->position().y, 1440.0f);
}

TEST_F(PlayScreenTest, TouchModeCursorsMarkTheLowestBlockAndTheLandingCell)
{
    operationMode = GameSetting::TOUCH;
    playOnEmptyBoard();
    for (int row = 0; row < 10; ++row) {
        game().field.set(0, row, 2, nullptr);
    }
    step();
    auto* catchCursor = node("cursor_layer")->findChild<Cursor_TouchMode>("catch_cursor_0");
    auto* shotCursor = node("cursor_layer")->findChild<Cursor_TouchMode>("shot_cursor_0");
    auto* emptyCatch = node("cursor_layer")->findChild<Cursor_TouchMode>("catch_cursor_3");
    auto* emptyShot = node("cursor_layer")->findChild<Cursor_TouchMode>("shot_cursor_3");
    ASSERT_TRUE(catchCursor && shotCursor && emptyCatch && emptyShot);
    EXPECT_EQ(catchCursor->getRow(), 9);
    EXPECT_EQ(shotCursor->getRow(), 10);
    EXPECT_TRUE(catchCursor->isVisible());
    EXPECT_FALSE(emptyCatch->isVisible()) << "an empty column has nothing to catch";

    game().box.add(5, nullptr);
    scene->controls().tapAction = PlayerControls::TapAction::TapShoot;
    step();
    EXPECT_TRUE(emptyShot->isVisible());
    EXPECT_EQ(emptyShot->getRow(), 0);
    EXPECT_FALSE(catchCursor->isVisible());
}

TEST_F(PlayScreenTest, CountersShowTheirCaps)
{
    struct Case {
        int lines;
        GameCondition condition;
        const char* shown;
    };
    for (const Case& c : {Case{100, endlessEasy(), "100"}, Case{100, standardEasy(), "100"},
                          Case{1000, endlessEasy(), "999"}}) {
        condition = c.condition;
        playOnEmptyBoard();
        game().lineCounter.target = c.lines * 100;
        game().lineCounter.calcPlus(0);
        step();
        EXPECT_EQ(text("line_new"), c.shown);
        auto* back = node("line_bar_frame")->findChild("line_bar_back");
        auto* front = static_cast<engine::Sprite*>(back->findChild("line_bar_front"));
        EXPECT_FLOAT_EQ(front->textureRect().height, back->contentSize().height) << c.lines << " lines fill the bar";
    }
    game().score.points = game().score.pointsShown = 99'999'999;
    step();
    EXPECT_EQ(text("score_new"), "9999999");
}

TEST_F(PlayScreenTest, TheBorderLineWarnsWhileRowEightHoldsABlock)
{
    playOnEmptyBoard();
    for (int row = 0; row <= 8; ++row) {
        game().field.set(5, row, 2, nullptr);
    }
    auto* border = node("border_line");
    step(40);
    EXPECT_NE(border->color(), (engine::Rgb{128, 0, 0})) << "blinking red";
    step(60);
    EXPECT_NE(border->findAction(3333), nullptr) << "still blinking";
    game().field.delBlock(5);
    step(31);
    EXPECT_EQ(border->color(), (engine::Rgb{128, 0, 0})) << "back to dark red";
}

TEST_F(PlayScreenTest, AFullGaugeMakesThePowerButtonPressable)
{
    playOnEmptyBoard();
    for (int column = 0; column < 7; ++column) {
        for (int row = 0; row < 3; ++row) {
            game().field.set(column, row, 1 + (column + 2 * row) % 6, nullptr);
        }
    }
    game().score.gauge = 10'000;
    game().score.gaugeShown = 9'000;
    game().score.gaugeStep = 500;
    step(3);
    auto* power = scene->findChild<Power>("power_button");
    ASSERT_NE(power, nullptr);
    EXPECT_EQ(power->getNumber(), 10'000);
    EXPECT_NE(power->findChild("Flash"), nullptr) << "the gauge has just filled";
    step(20);
    runner->savePng("play-screen-full-power.png");

    // Pressing it fires the power move.
    runner->tap(power->position());
    step();
    EXPECT_EQ(game().score.gauge, 0);
    EXPECT_NE(scene->findChild("power_effect"), nullptr);
}

} // namespace

namespace {

bool onScene(const engine::Node& scene, const void* handle)
{
    const auto& children = scene.children();
    return std::any_of(children.begin(), children.end(), [handle](const engine::Node* child) { return child == handle; });
}

} // namespace

// A 6 shot into the bottom row of a column while the row timer is full: the new
// line of the same frame pushes it off the field. Its sprite goes, nothing plays
// on it after that (under AddressSanitizer a stale sprite would be reported), and
// the game goes on to its end as usual.
TEST_F(PlayScreenTest, AShotThatTheSameFramesNewLinePushesOffLeavesCleanly)
{
    playOnEmptyBoard();
    for (int row = 0; row < GameSession::rows - 1; ++row) {
        game().field.set(2, row, 6, nullptr);
    }
    game().field.set(3, 0, 6, nullptr);
    // The coming line is all 2s: no run of them, nor a 2 on a 6, makes 7, so the
    // new line erases nothing whatever the dealer drew before.
    for (int column = 0; column < GameSession::columns; ++column) {
        game().field.set(column, -1, 2, game().field.get(column, -1).handle);
    }
    step();
    runner->keyDown(engine::Key::Z);
    runner->keyUp(engine::Key::Z);
    step();
    ASSERT_EQ(game().box.get(0).number, 6) << "caught from column 3";
    const void* shotSprite = game().box.get(0).handle;
    ASSERT_TRUE(onScene(*scene, shotSprite));
    runner->keyDown(engine::Key::Left);
    runner->keyUp(engine::Key::Left);
    step();
    ASSERT_EQ(game().playerBlock.x, 2);

    game().scrollOffset = 120;
    runner->keyDown(engine::Key::X);
    runner->keyUp(engine::Key::X);
    step();
    EXPECT_EQ(game().linesPushed, 1) << "the shot and the new line came in one frame";
    EXPECT_TRUE(game().box.isEmpty(3));
    // The shot sprite is gone (its address may already serve a block of the new
    // line): every block sprite left on the scene is a cell's.
    std::set<const void*> cells;
    for (int column = 0; column < GameSession::columns; ++column) {
        for (int row = -1; row < GameSession::rows; ++row) {
            cells.insert(game().field.get(column, row).handle);
        }
    }
    for (const engine::Node* child : scene->children()) {
        if (dynamic_cast<const Block*>(child) != nullptr) {
            EXPECT_EQ(cells.count(child), 1u) << "a block sprite without a cell";
        }
    }
    step();
    EXPECT_EQ(game().phase, GamePhase::Failed) << "row 9 moved down into the bottom row";
    step(60);
}
