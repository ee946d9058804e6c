// The player's controls on a live session: swipe strokes, touch-mode taps, long
// presses and the keyboard, each fed in as the engine's handlers receive them and
// turned into the frame's command, which the session plays.
#include <gtest/gtest.h>

#include "condition/DebugSetting.h"
#include "condition/GlobalControlData.h"
#include "play/GameSession.h"
#include "play/PlayerControls.h"
#include "records/AccessSetting.h"
#include "ui/KeyBindings.h"
#include "rules/SeedSource.h"
#include "support/TempDataDir.h"

namespace {

constexpr float dt = 1.0f / 60.0f;

// A store of its own: rebinding keeps the bindings.
class PlayerControlsTest : public TempDataDir {
protected:
    void SetUp() override
    {
        TempDataDir::SetUp();
        SeedSource::fix(99);
        GlobalControlData::gameCondition =
            GameCondition{GameMode::ENDLESS, GameDifficulty::EASY, ConditionType::NONE, 0, ConditionType::NONE, 0};
        s.initProc();
        s.startNewGame(GlobalControlData::gameCondition);
        s.finishStart();
        s.field.reset(GameSession::columns, GameSession::rows);
        s.field.newLine();
        s.pendingScroll = 0;
        s.phase = GamePhase::Main;
        c.init();
    }

    // One main-phase frame: the input pass, then the rest of the frame.
    void frame(int mode)
    {
        s.beginFrame();
        s.play(c.command(s, mode, dt));
        s.resolve();
    }

    // A key pressed and released between two frames, then a frame.
    void quickly(engine::Key key)
    {
        c.onKeyPressed(key);
        c.onKeyReleased(key);
        frame(swipe);
    }

    void frames(int n, int mode)
    {
        for (int i = 0; i < n; ++i) {
            frame(mode);
        }
    }

    // Down, one frame, up: the input pass sees the touch begin.
    void tap(int x, int y)
    {
        // The release comes after the frame, so the pass meets a finger that is still down. The
        // case of a release before the frame has a test of its own.
        down(x, y);
        frame(touch);
        c.onTouchEnded(0);
    }

    void down(int x, int y, int id = 0)
    {
        // The stroke starts from the player's column at this moment, so a test must place
        // playerBlock before it calls down().
        c.onTouchBegan(x, y, id, s.playerBlock.x, s.playerBlock.y);
    }

    // A column of blocks that adds up to more than 7 without any run of exactly 7.
    void column(int x, std::initializer_list<int> numbers)
    {
        // Row 0 is the top of the field and rows count downwards, so the last number given is the
        // lowest block, the one a catch takes.
        int row = 0;
        for (int n : numbers) {
            s.field.set(x, row++, n, nullptr);
        }
    }

    int held() const
    {
        // A slot counts as filled from number 1 up; there are three slots to look at.
        int count = 0;
        for (unsigned i = 0; i < 3; ++i) {
            count += s.box.get(i).number >= 1;
        }
        return count;
    }

    GameSession s;
    PlayerControls c;
    static constexpr int swipe = PlayerControls::swipeMode;
    static constexpr int touch = PlayerControls::touchMode;
};

TEST_F(PlayerControlsTest, SwipeMovesOneColumnPer120UnitsOfDrag)
{
    struct Case {
        int dx;
        int column;
    };
    // Only whole steps of 120 count, cut towards zero: 250 gives 2 columns, 3 + 2 = 5, while -119
    // gives none and the player stays at 3.
    for (const Case& k : {Case{119, 3}, Case{120, 4}, Case{250, 5}, Case{-119, 3}, Case{-240, 1}}) {
        s.playerBlock.x = 3;
        down(500, 800);
        c.onTouchMoved(500 + k.dx, 800, 0);
        // Two columns take two frames; the third shows that the player stops at the target instead
        // of running on.
        frames(3, swipe);
        EXPECT_EQ(s.playerBlock.x, k.column) << "drag " << k.dx;
        c.onTouchEnded(0);
    }
}

// The target is measured from where the stroke began, not from the last move: 750 - 500 = 250
// leads to column 5, then 520 - 500 = 20 leads back to column 3.
TEST_F(PlayerControlsTest, SwipeFollowsTheFingerOneColumnPerFrameAndBack)
{
    s.playerBlock.x = 3;
    down(500, 800);
    c.onTouchMoved(750, 800, 0);
    frame(swipe);
    EXPECT_EQ(s.playerBlock.x, 4);
    frame(swipe);
    EXPECT_EQ(s.playerBlock.x, 5);
    c.onTouchMoved(520, 800, 0);
    frame(swipe);
    EXPECT_EQ(s.playerBlock.x, 4);
    frame(swipe);
    EXPECT_EQ(s.playerBlock.x, 3);
}

// The y axis points up, so a falling y is a downward swipe: 900 - 721 = 179 is one unit short and
// 900 - 720 = 180 is enough.
TEST_F(PlayerControlsTest, SwipeDownCatchesFrom180UnitsOnceAStroke)
{
    column(3, {1, 1, 2, 2});
    s.playerBlock.x = 3;
    down(540, 900);
    c.onTouchMoved(540, 721, 0);
    frame(swipe);
    EXPECT_EQ(held(), 0) << "179 units";
    c.onTouchMoved(540, 720, 0);
    frame(swipe);
    EXPECT_EQ(held(), 1) << "180 units";
    // The finger is now 600 units below its start, far past a second 180, yet nothing more is
    // caught before a new touch begins.
    c.onTouchMoved(540, 300, 0);
    frames(3, swipe);
    EXPECT_EQ(held(), 1) << "the stroke is used up";
}

TEST_F(PlayerControlsTest, AFailedCatchStillUsesTheStrokeUp)
{
    column(3, {1, 1, 2, 2});
    // Three blocks fill the box, so the swipe below has nowhere to put its catch.
    for (int i = 0; i < 3; ++i) {
        s.box.add(1, nullptr);
    }
    s.playerBlock.x = 3;
    down(540, 900);
    c.onTouchMoved(540, 700, 0);
    frame(swipe);
    EXPECT_FALSE(c.strokeActive);
    // With a slot free again a catch would succeed, so the 2 staying in row 3 can only be due to
    // the spent stroke.
    s.box.del();
    frames(2, swipe);
    EXPECT_EQ(s.field.get(3, 3).number, 2) << "no catch with the spent stroke";
}

// The drag from 600 to 780 is 180 units upwards. Column 1 is empty, so the shot block lands in row
// 0.
TEST_F(PlayerControlsTest, SwipeUpShoots)
{
    s.box.add(2, nullptr);
    frame(swipe);
    s.playerBlock.x = 1;
    down(300, 600);
    c.onTouchMoved(300, 780, 0);
    frame(swipe);
    EXPECT_EQ(s.field.get(1, 0).number, 2);
    EXPECT_EQ(held(), 0);
}

// Touch mode: the tap row of a cell is counted from the top of the field.
int tapY(int row)
{
    // This gives the middle of a cell 120 units high: row 0 is at 1560 and row 2 at 1320, further
    // down the screen.
    return 1560 - 120 * row;
}

TEST_F(PlayerControlsTest, TouchCatchesOnlyTheLowestBlockThenShootsOnTheLandingCell)
{
    column(5, {1, 1, 2});
    s.playerBlock.x = 0;
    const int x = 180 + 120 * 5;
    // The column fills rows 0 to 2. Row 3 is the free cell under it, row 1 a block with another
    // below, and row 4 lies beyond, so none of these taps may catch.
    for (int row : {3, 1, 4}) {
        tap(x, tapY(row));
        EXPECT_EQ(held(), 0) << "tap on row " << row;
    }
    tap(x, tapY(2));
    EXPECT_EQ(held(), 1);
    // The catch brings the player from column 0 to column 5 in one frame, unlike a swipe, which
    // moves a column at a time.
    EXPECT_EQ(s.playerBlock.x, 5);
    EXPECT_EQ(c.tapAction, PlayerControls::TapAction::TapShoot);

    // The next tap must hit a landing cell: column 2 is empty, its landing cell row 0.
    tap(180 + 120 * 2, tapY(1));
    EXPECT_EQ(held(), 1);
    tap(180 + 120 * 2, tapY(0));
    EXPECT_EQ(held(), 0);
    EXPECT_EQ(s.field.get(2, 0).number, 2);
    EXPECT_EQ(c.tapAction, PlayerControls::TapAction::TapCatch);
}

// A quick click or a touchpad tap: press and release both arrive before the frame.
TEST_F(PlayerControlsTest, ATapThatEndsBeforeTheNextFrameStillCatchesAndShoots)
{
    column(3, {1, 2});
    down(180 + 120 * 3, tapY(1));
    c.onTouchEnded(0);
    frame(touch);
    EXPECT_EQ(held(), 1);
    down(180 + 120 * 5, tapY(0));
    c.onTouchEnded(0);
    frame(touch);
    EXPECT_EQ(held(), 0);
    EXPECT_EQ(s.field.get(5, 0).number, 2);
    // After the shot a tap means catch again, so a tap that was still remembered would take the 2
    // straight back out of row 0.
    frame(touch);
    EXPECT_EQ(s.field.get(5, 0).number, 2) << "the tap acts once";
}

// The board covers x from 120 up to but not including 960, and y from 300 up to but not including
// 1620. Blocks in the outer columns give a wrongly accepted tap at the sides something to catch.
TEST_F(PlayerControlsTest, TouchIgnoresTapsOutsideTheBoard)
{
    column(0, {2});
    column(6, {2});
    struct Tap {
        int x;
        int y;
    };
    // Column 0's block at (180, 1560), column 6's at (900, 1560); just outside each edge.
    for (const Tap& t : {Tap{119, 1560}, Tap{960, 1560}, Tap{180, 299}, Tap{180, 1620}}) {
        tap(t.x, t.y);
        EXPECT_EQ(held(), 0) << t.x << "," << t.y;
    }
    tap(120, 1560);
    EXPECT_EQ(held(), 1) << "x 120 is on the board";
}

TEST_F(PlayerControlsTest, WithAnEmptyBoxShootTapsWaitForADownwardSwipe)
{
    column(4, {3});
    c.tapAction = PlayerControls::TapAction::TapShoot;
    // Row 1 is the landing cell under the 3 and row 0 is the 3 itself; with nothing to shoot and
    // the action still set to shoot, neither tap does anything.
    tap(180 + 120 * 4, tapY(1));
    tap(180 + 120 * 4, tapY(0));
    EXPECT_EQ(held(), 0);
    EXPECT_EQ(c.tapAction, PlayerControls::TapAction::TapShoot);

    down(540, 1000);
    // A downward drag of 200 units turns the tap action back to catching, after which the same tap
    // on row 0 works.
    c.onTouchMoved(540, 800, 0);
    frame(touch);
    c.onTouchEnded(0);
    EXPECT_EQ(c.tapAction, PlayerControls::TapAction::TapCatch);
    tap(180 + 120 * 4, tapY(0));
    EXPECT_EQ(held(), 1);
}

TEST_F(PlayerControlsTest, AStillPressOfMoreThanHalfASecondSlides)
{
    down(540, 1000);
    // 29 frames are about 0.48 s and 36 frames 0.6 s, so the limit of half a second is passed
    // between the two checks without the test hanging on one exact frame.
    frames(29, swipe);
    EXPECT_FALSE(s.slideHeld);
    frames(7, swipe);
    EXPECT_TRUE(c.pad.longPress);
    EXPECT_TRUE(s.slideHeld);
}

TEST_F(PlayerControlsTest, AFingerThatMovedNeverStartsTheSlideHold)
{
    down(540, 1000);
    c.onTouchMoved(540, 1011, 0);
    // The finger is back exactly where it began, so comparing positions would call it still; the
    // pad has to remember that it once moved 11 units.
    c.onTouchMoved(540, 1000, 0);
    frames(60, swipe);
    EXPECT_FALSE(c.pad.longPress);
    EXPECT_FALSE(s.slideHeld);
}

TEST_F(PlayerControlsTest, AQuickReleaseIsATapUntilTheNextInputPass)
{
    down(540, 1000);
    frame(swipe);
    c.onTouchEnded(0);
    EXPECT_TRUE(c.pad.tapped);
    frame(swipe);
    EXPECT_FALSE(c.pad.tapped);
}

TEST_F(PlayerControlsTest, ASecondFingerLiftingEndsTheStroke)
{
    down(540, 1000, 1);
    down(300, 900, 2);
    EXPECT_EQ(c.pad.startPos.x, 300.0f) << "the pad restarts at the second finger";
    // Finger 2 is still down when finger 1 lifts, and the stroke ends all the same.
    c.onTouchEnded(1);
    EXPECT_FALSE(c.strokeActive);
}

TEST_F(PlayerControlsTest, DownArrowSlidesOnlyAfterHalfASecond)
{
    c.onKeyPressed(engine::Key::Down);
    // 30 frames of 1/60 s make 0.5 s, which is not yet more than half a second; the next frame
    // crosses the limit.
    frames(30, swipe);
    EXPECT_FALSE(s.slideHeld) << "held 0.5 s";
    frame(swipe);
    EXPECT_TRUE(s.slideHeld);
    frame(swipe);
    EXPECT_TRUE(s.slideHeld) << "every frame from then on";
    c.onKeyReleased(engine::Key::Down);
    frame(swipe);
    EXPECT_FALSE(s.slideHeld);
}

// The full gauge is the session's rule: the C key, the power button and a direct
// call to the session all fire the power move at a full gauge and at no other level.
TEST_F(PlayerControlsTest, ThePowerMoveFiresOnlyOnAFullGaugeWhoeverAsks)
{
    enum class Via { Key, Button, Session };
    struct Case {
        int gauge;
        bool fires;
    };
    const Case cases[] = {{0, false}, {1, false}, {5000, false}, {9999, false}, {10000, true}};
    for (const Via via : {Via::Key, Via::Button, Via::Session}) {
        for (const Case& k : cases) {
            s.field.reset(GameSession::columns, GameSession::rows);
            column(2, {3, 3});
            column(4, {3});
            s.score.gauge = s.score.gaugeShown = k.gauge;
            if (via == Via::Key) {
                c.onKeyPressed(engine::Key::C);
            } else if (via == Via::Button) {
                c.onPowerPressed();
            } else {
                s.power();
            }
            frame(swipe);
            c.onKeyReleased(engine::Key::C);
            const char* const how = via == Via::Key ? "key" : via == Via::Button ? "button" : "session";
            EXPECT_EQ(s.score.gauge, k.fires ? 0 : k.gauge) << how << " at " << k.gauge;
            EXPECT_EQ(s.field.get(2, 0).number, k.fires ? 0 : 3) << how << " at " << k.gauge;
            EXPECT_EQ(s.field.get(4, 0).number, k.fires ? 0 : 3) << how << " at " << k.gauge;
            frame(swipe);
            EXPECT_EQ(s.field.get(2, 0).number, k.fires ? 0 : 3) << how << ": a refused ask is not kept";
        }
    }
}

// Only Esc asks for anything as it is released: the pause, which cannot wait for a frame.
TEST_F(PlayerControlsTest, EscapeAsksForThePauseAtOnce)
{
    for (const engine::Key key : {engine::Key::Escape, engine::Key::Z, engine::Key::C}) {
        c.onKeyPressed(key);
        PlayCommand asked;
        asked.pause = key == engine::Key::Escape;
        EXPECT_EQ(c.onKeyReleased(key), asked) << engine::keyName(key);
    }
}

TEST_F(PlayerControlsTest, KeysMoveCatchAndShootOncePerPress)
{
    column(2, {1, 2});
    s.playerBlock.x = 3;
    c.onKeyPressed(engine::Key::Left);
    // Left stays down for five frames but moves the player only once, from 3 to 2.
    frames(5, swipe);
    EXPECT_EQ(s.playerBlock.x, 2);
    c.onKeyPressed(engine::Key::Z);
    frame(swipe);
    EXPECT_EQ(held(), 1);
    c.onKeyPressed(engine::Key::Right);
    // Both presses fall in one frame, and the move is carried out before the shot: the block lands
    // in column 3, not in column 2.
    c.onKeyPressed(engine::Key::X);
    frame(swipe);
    EXPECT_EQ(s.playerBlock.x, 3);
    EXPECT_EQ(s.field.get(3, 0).number, 2);
}

// A held move repeats after the delay, once per rate, at most once a frame; the
// press itself moves at once. Held from the left edge, so nothing stops it short.
TEST_F(PlayerControlsTest, AHeldMoveRepeatsAfterItsDelayAtItsRate)
{
    const struct {
        int delay;
        int rate;
        int frames;
        int moves;
    } cases[] = {
        {0, 0, 5, 5},          // every frame from the press on
        {0, 100, 13, 4},       // the press, the next frame, then 100 and 200 ms after the press
        {300, 100, 36, 5},     // the press, then 300, 400, 500 and 600 ms
        {300, 100, 35, 4},
        {2000, 0, 119, 1},     // a long delay: only the press within 2 s
        {2000, 0, 121, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.delay << " ms, every " << c.rate << " ms, " << c.frames << " frames");
        AccessSetting::repeatDelay = c.delay;
        AccessSetting::repeatRate = c.rate;
        s.playerBlock.x = 0;
        this->c.onKeyPressed(engine::Key::Right);
        frames(c.frames, swipe);
        this->c.onKeyReleased(engine::Key::Right);
        frames(3, swipe);
        EXPECT_EQ(s.playerBlock.x, c.moves);
    }
    AccessSetting::reset();
}

// Rebound, catch answers to its new key, not to its old one; moves take both keys
// given to them.
TEST_F(PlayerControlsTest, ReboundKeysPlayAndTheOldOnesNoLonger)
{
    column(2, {1, 2});
    s.playerBlock.x = 3;
    ASSERT_TRUE(KeyBindings::bind(KeyBindings::Catch, engine::Key::K, true));
    ASSERT_TRUE(KeyBindings::bind(KeyBindings::MoveLeft, engine::Key::A, false));
    quickly(engine::Key::A);
    EXPECT_EQ(s.playerBlock.x, 2);
    quickly(engine::Key::Z);
    EXPECT_EQ(held(), 0) << "Z no longer catches";
    quickly(engine::Key::K);
    EXPECT_EQ(held(), 1);
    quickly(engine::Key::Left);
    EXPECT_EQ(s.playerBlock.x, 1) << "the arrow still moves too";
    KeyBindings::restoreDefaults();
}

TEST_F(PlayerControlsTest, AKeyPressedAndReleasedBetweenTwoFramesActsOnce)
{
    column(2, {1, 2});
    s.playerBlock.x = 3;
    quickly(engine::Key::Left);
    EXPECT_EQ(s.playerBlock.x, 2);
    quickly(engine::Key::Z);
    EXPECT_EQ(held(), 1);
    quickly(engine::Key::Right);
    quickly(engine::Key::X);
    EXPECT_EQ(s.field.get(3, 0).number, 2);
    frames(3, swipe);
    EXPECT_EQ(s.playerBlock.x, 3) << "each press acted once";
}

TEST_F(PlayerControlsTest, PressesMadeOutsideThePlayAreForgotten)
{
    // The block in row 0 would be caught by the tap and Left would move the player, so either
    // press left over would show.
    column(3, {2});
    c.onKeyPressed(engine::Key::Left);
    c.onKeyReleased(engine::Key::Left);
    down(180 + 120 * 3, tapY(0));
    c.onTouchEnded(0);
    c.forgetPresses();
    const int column = s.playerBlock.x;
    frame(touch);
    EXPECT_EQ(s.playerBlock.x, column);
    EXPECT_EQ(held(), 0);
}

TEST_F(PlayerControlsTest, TheAutoplayerPlaysAGameByItself)
{
    DebugSetting::autoPlayMode = 0;
    s.initAutoPlayer();
    s.field = Field{};
    s.field.initProc(GameSession::columns, GameSession::rows);
    for (int line = 0; line < 5; ++line) {
        s.field.newLine();
    }
    const unsigned erasedBefore = s.playData.GetShaveBlockAll();
    for (int i = 0; i < 3000 && s.judgeEnd() == GameSession::Ending::None; ++i) {
        s.beginFrame();
        s.play(s.autoCommand());
        s.resolve();
    }
    EXPECT_GT(s.playData.GetShaveBlockAll(), erasedBefore) << "it erased something";
    EXPECT_GT(s.score.points, 0);
}

} // namespace
