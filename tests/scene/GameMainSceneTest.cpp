// The game scene on the headless engine: phases and banners, pausing and the
// snapshot, giving up with its records, resuming, and input through the engine.
#include "SceneFixture.h"

#include "platform/host/Director.h"
#include "platform/input/EventDispatcher.h"
#include "platform/draw/Label.h"
#include "play/GameBanners.h"
#include "records/CumulativeData.h"
#include "records/SaveData.h"
#include "records/ScoreData.h"
#include "records/SuspendData.h"
#include "rules/LevelTable.h"
#include "screens/AppDelegate.h"

namespace {

class GameMainSceneTest : public SceneFixture {
protected:
    bool paused() const { return engine::Director::getInstance().isPaused(); }

    // What "再開" does: the dialog goes and the engine runs again.
    void closePauseDialog()
    {
        // The dialog may be absent, but the engine is resumed in either case, so this can also
        // serve as clean-up at the end of a test.
        if (engine::Node* dialog = scene->findChild("Pause")) {
            dialog->removeFromParent();
        }
        engine::Director::getInstance().resume();
    }

    std::string text(const char* name) const
    {
        auto* label = scene->findChild<engine::Label>(name);
        return label != nullptr ? label->text() : "<none>";
    }
};

TEST_F(GameMainSceneTest, StartBannerThenPlayAfterThreeSeconds)
{
    startScene();
    EXPECT_EQ(game().phase, GamePhase::Ready);
    engine::Node* banner = scene->findChild(GameBanners::readyName);
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->children().size(), 2u);
    // 179 frames is just short of three seconds and the two more below just past it, so the change
    // of phase is pinned to within two frames.
    step(179);
    EXPECT_EQ(game().phase, GamePhase::Ready);
    EXPECT_EQ(game().linesPushed, 3) << "three lines came in during the banner";
    step(2);
    EXPECT_EQ(game().phase, GamePhase::Main);
    EXPECT_EQ(scene->findChild(GameBanners::readyName), nullptr);
}

TEST_F(GameMainSceneTest, InputDuringTheBannerDoesNothing)
{
    startScene();
    step(100);
    const int column = game().playerBlock.x;
    // In play this drag would do something: it goes 360 to the right, three columns at 120 each,
    // and 400 upwards, twice the distance that catches a block in the swipe test.
    runner->touchDown({540, 1000});
    runner->touchMove({900, 600});
    step(3);
    runner->touchUp({900, 600});
    pressKey(engine::Key::Z);
    EXPECT_EQ(game().playerBlock.x, column);
    EXPECT_TRUE(game().box.isEmpty(3));
}

TEST_F(GameMainSceneTest, ATapDuringTheBannerIsNotKeptForThePlay)
{
    operationMode = GameSetting::TOUCH;
    startScene();
    step(100);
    const int lowest = game().field.getShotPosY(3) - 1;
    runner->touchDown({540, static_cast<float>(1560 - 120 * lowest)});
    runner->touchUp({540, static_cast<float>(1560 - 120 * lowest)});
    runner->keyDown(engine::Key::Z);
    runner->keyUp(engine::Key::Z);
    while (game().phase == GamePhase::Ready) {
        step();
    }
    step();
    EXPECT_TRUE(game().box.isEmpty(3));
}

// Pausing, and going to the background (which is also how the desktop program
// ends: a closed window, a signal), keep a game in play; before play has begun
// there is nothing to keep. Only the pause opens the dialog.
TEST_F(GameMainSceneTest, PausingOrTheBackgroundWritesASnapshotOnlyInTheMainPhase)
{
    for (const bool background : {false, true}) {
        for (const bool inMain : {false, true}) {
            startScene();
            SuspendData::Init();
            step();
            if (inMain) {
                scene->initGameMain();
                game().score.points = 4'321;
            }
            AppDelegate app(AppDelegate::Ads::Off);
            if (background) {
                app.enterBackground();
            } else {
                pressKey(engine::Key::Escape);
            }
            const char* what = background ? "background" : "pause";
            EXPECT_EQ(paused(), !background) << what;
            EXPECT_EQ(scene->findChild("Pause") != nullptr, !background) << what;
            EXPECT_EQ(SuspendData::Exists(game().condition().gameMode), inMain) << what << (inMain ? ", Main" : ", Ready");
            SuspendData::State state;
            if (inMain) {
                ASSERT_TRUE(SuspendData::Load(game().condition().gameMode, state));
                const SuspendData::State now = game().snapshot();
                EXPECT_EQ(state.cells, now.cells);
                EXPECT_EQ(state.slots, now.slots);
                EXPECT_EQ(state.points, 4'321);
            }
            if (background) {
                app.enterForeground();
            } else {
                closePauseDialog();
            }
        }
    }
}

TEST_F(GameMainSceneTest, ASecondPauseRequestOpensNoSecondDialog)
{
    playOnEmptyBoard();
    pressKey(engine::Key::Escape);
    // Sends the pause request directly, so the test does not depend on who receives a second
    // Escape while the dialog is open.
    engine::Director::getInstance().events().dispatch(GameMainScene::pauseEventName);
    int dialogs = 0;
    for (engine::Node* child : scene->children()) {
        // The comparison adds 1 for each child with that name, so two dialogs would give 2 where a
        // plain findChild would not tell them apart.
        dialogs += child->name() == "Pause";
    }
    EXPECT_EQ(dialogs, 1);
    closePauseDialog();
}

TEST_F(GameMainSceneTest, GivingUpEndsAsFailedWithTheFullBookkeeping)
{
    condition = standardEasy();
    playOnEmptyBoard();
    game().score.points = 12'345;
    game().playData.totalScore = 12'345;
    game().chain.best = 4;
    pressKey(engine::Key::Escape);
    ASSERT_TRUE(SuspendData::Exists(game().condition().gameMode));

    game().giveUp(); // the dialog's "はい"
    closePauseDialog();
    step();
    EXPECT_EQ(game().phase, GamePhase::Failed);
    EXPECT_NE(scene->findChild(GameBanners::failedName), nullptr);
    step(); // the records follow the end banner by a frame
    const PlayData& record = game().playData;
    EXPECT_EQ(record.playCount, 1u);
    EXPECT_EQ(record.playPoint, 123u);
    EXPECT_EQ(record.GetChainTop(1), 4u);
    EXPECT_FALSE(SuspendData::Exists(game().condition().gameMode)) << "the snapshot of the pause is gone";

    PlayData totals;
    ASSERT_TRUE(CumulativeData::Load(totals));
    EXPECT_EQ(totals.playCount, 1u);
    PlayData latest;
    ASSERT_TRUE(ScoreData::getHistoryData(GameMode::STANDARD, 0, latest));
    EXPECT_EQ(latest.totalScore, 12'345u);
    PlayData best;
    ASSERT_TRUE(ScoreData::getRankingData(GameMode::STANDARD, 0, best));
    EXPECT_EQ(best.totalScore, 12'345u);

    step(185);
    EXPECT_EQ(game().phase, GamePhase::Over);
    engine::Node* result = scene->findChild(GameBanners::overName);
    ASSERT_NE(result, nullptr);
    auto* heading = result->findChild<engine::Label>("result_heading");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->text(), "GAME OVER");
}

TEST_F(GameMainSceneTest, ATouchOnTheResultScreenLeavesTheGame)
{
    playOnEmptyBoard();
    game().giveUp();
    step(190);
    ASSERT_EQ(game().phase, GamePhase::Over);
    runner->tap({540, 960});
    step(40);
    EXPECT_NE(engine::Director::getInstance().runningScene(), scene);
}

TEST_F(GameMainSceneTest, AResumedGameEqualsThePausedOneAndShowsItsCountersAtOnce)
{
    playOnEmptyBoard();
    GameSession& paused = game();
    paused.field.set(0, 0, 3, nullptr);
    paused.field.set(1, 0, 5, nullptr);
    paused.field.set(1, 1, 6, nullptr);
    paused.box.add(2, nullptr);
    paused.box.add(6, nullptr);
    paused.gameLevel = 4;
    paused.score.points = paused.score.pointsShown = 54'321;
    paused.score.gauge = paused.score.gaugeShown = 10'000;
    paused.chain.best = 6;
    paused.chain.current = 2;
    paused.lineWait = 300;
    paused.playData.totalLine = 17;
    paused.playData.totalScore = 54'321;
    paused.playData.AddShaveBlock(3, 9);
    step();
    pressKey(engine::Key::Escape);
    const SuspendData::State before = paused.snapshot();
    closePauseDialog();

    condition = endlessEasy();
    resume = true;
    scene = GameMainScene::create({condition, resume, operationMode});
    engine::Director::getInstance().replaceScene(scene);
    // Every stored field, compared as it is stored (the play record's maps may hold
    // zero counts after a round trip that the live record never had).
    EXPECT_EQ(SuspendData::write(game().snapshot()), SuspendData::write(before));
    EXPECT_EQ(game().playData.GetShaveBlock(3), 9u);
    EXPECT_EQ(game().score.pointsShown, 54'321);
    testing::internal::CaptureStderr();
    step();
    const std::string log = testing::internal::GetCapturedStderr();
    std::size_t asserts = 0;
    for (std::size_t at = log.find("!!ASSERT!! BlockBox tag is null."); at != std::string::npos;
         at = log.find("!!ASSERT!! BlockBox tag is null.", at + 1)) {
        ++asserts;
    }
    EXPECT_EQ(asserts, 2u) << "one line per restored box block";
    EXPECT_EQ(text("score_new"), "0054321") << "no count-up";
    EXPECT_EQ(text("line_new"), "17");
    for (unsigned slot = 0; slot < 2; ++slot) {
        EXPECT_NE(game().box.get(slot).handle, nullptr) << "box block " << slot << " drawn at the first frame";
    }
}

TEST_F(GameMainSceneTest, ASnapshotWithoutALineTimerResumesWithTheNextLineOnItsWay)
{
    condition = endlessEasy();
    SuspendData::State stored;
    stored.gameCondition = endlessEasy();
    stored.gameLevel = 3;
    stored.lineWait = 0;
    stored.setCell(2, 0, 4);
    ASSERT_TRUE(SuspendData::Save(stored));
    resume = true;
    startScene();
    EXPECT_EQ(game().lineWait, 0);
    EXPECT_EQ(game().pendingScroll, 120);
    EXPECT_EQ(game().gameLevel, 3);
    EXPECT_EQ(game().field.get(2, 0).number, 4);
    EXPECT_EQ(scene->controls().tapAction, PlayerControls::TapAction::TapCatch);
}

// A level reached in play tints the background through grey, to be noticed; a game
// resumed on its level shows that level's background from its first frame, since
// the grey pass dulled the whole screen under the start banner.
TEST_F(GameMainSceneTest, TheBackgroundPassesThroughGreyOnlyForALevelReachedInPlay)
{
    struct Case {
        int level;
        engine::Rgb color;
    };
    for (const Case& c : {Case{1, engine::Rgb::White}, Case{12, {204, 255, 0}}, Case{17, {255, 127, 127}},
                          Case{LevelTable::highestLevel, {127, 255, 255}}}) {
        SuspendData::State stored;
        stored.gameCondition = endlessEasy();
        stored.gameLevel = c.level;
        ASSERT_TRUE(SuspendData::Save(stored));
        condition = endlessEasy();
        resume = true;
        startScene();
        ASSERT_EQ(game().gameLevel, c.level);
        for (int frame = 0; frame < 120 && game().phase != GamePhase::Main; ++frame) {
            EXPECT_EQ(scene->findChild("background")->color(), c.color) << "level " << c.level << ", frame " << frame;
            step();
        }
    }

    resume = false;
    playOnEmptyBoard();
    game().gameLevel = 10;
    game().lineCounter.target = LevelTable::linesPerLevel * 10 * 100;
    step(60);
    ASSERT_EQ(game().gameLevel, 11);
    const engine::Rgb midway = scene->findChild("background")->color();
    EXPECT_LT(midway.r, 200) << "greyed";
    EXPECT_LT(midway.g, 200) << "greyed";
    step(150);
    EXPECT_EQ(scene->findChild("background")->color(), (engine::Rgb{204, 255, 0}));
}

TEST_F(GameMainSceneTest, ADamagedOrImpossibleSnapshotStartsANewGameSilently)
{
    condition = endlessEasy();
    SuspendData::State impossible;
    impossible.gameCondition = endlessEasy();
    impossible.gameLevel = 99; // no game reaches it
    for (const bool damaged : {true, false}) {
        if (damaged) {
            ASSERT_TRUE(SaveData::Save(SuspendData::GetSaveKey(GameMode::ENDLESS), {0xF0, 0x01, 0x10, 0x07}));
        } else {
            ASSERT_TRUE(SuspendData::Save(impossible));
        }
        resume = true;
        startScene();
        EXPECT_EQ(game().gameLevel, 1);
        EXPECT_EQ(game().pendingScroll, 360) << "a new game's opening lines";
        EXPECT_EQ(game().playData.totalScore, 0u);
        EXPECT_EQ(scene->findChild("__Message_Dialog__"), nullptr);
        step();
    }
}

TEST_F(GameMainSceneTest, SwipesThroughTheEngineMoveCatchAndShoot)
{
    playOnEmptyBoard();
    game().field.set(4, 0, 2, nullptr);
    game().field.set(4, 1, 2, nullptr);
    runner->touchDown({500, 900});
    // 120 to the right is one column, from the starting column 3 to 4. The finger then goes up by
    // 200, which catches the block on the near end of that column.
    runner->touchMove({620, 900});
    step();
    EXPECT_EQ(game().playerBlock.x, 4);
    runner->touchMove({620, 700});
    step();
    runner->touchUp({620, 700});
    EXPECT_EQ(game().box.get(0).number, 2);

    // The second swipe starts at x 300, far from the player, and still shoots in column 4: a
    // vertical swipe acts where the player stands, not under the finger.
    runner->touchDown({300, 600});
    runner->touchMove({300, 800});
    step();
    runner->touchUp({300, 800});
    EXPECT_EQ(game().field.get(4, 1).number, 2) << "shot back into the column";
}

// The window delivers a quick click's press and release in one batch before a
// frame; such a click shoots as well as a tap that the frames see begin and end.
TEST_F(GameMainSceneTest, TouchModeTapsAndQuickClicksCatchAndShoot)
{
    operationMode = GameSetting::TOUCH;
    playOnEmptyBoard();
    game().field.set(1, 0, 2, nullptr);
    step();
    runner->tap({300, 1560});
    step();
    EXPECT_EQ(game().box.get(0).number, 2);
    runner->touchDown({180 + 120 * 6, 1560});
    runner->touchUp({180 + 120 * 6, 1560});
    step();
    EXPECT_EQ(game().field.get(6, 0).number, 2);
}

TEST_F(GameMainSceneTest, TheMenuButtonPauses)
{
    playOnEmptyBoard();
    runner->tap({120, 120});
    step();
    EXPECT_TRUE(paused());
    EXPECT_TRUE(SuspendData::Exists(game().condition().gameMode));
    closePauseDialog();
}

// Esc, then keys and a tap while the pause dialog is open, then 再開: none of
// what was pressed meanwhile moves, catches or shoots afterwards.
TEST_F(GameMainSceneTest, WhatIsPressedDuringThePauseIsNotPlayedAfterIt)
{
    for (const int mode : {GameSetting::SWIPE, GameSetting::TOUCH}) {
        operationMode = mode;
        playOnEmptyBoard();
        game().field.set(2, 0, 2, nullptr);
        game().field.set(3, 0, 4, nullptr);
        step();
        runner->keyDown(engine::Key::Escape);
        runner->keyDown(engine::Key::Z);  // in the same batch as the pause request
        runner->keyUp(engine::Key::Escape);
        ASSERT_TRUE(paused());
        pressKey(engine::Key::Left);
        pressKey(engine::Key::Left);
        pressKey(engine::Key::Z);
        runner->tap({300, 1560});  // the lowest block of column 2, as a touch-mode tap
        closePauseDialog();
        step(3);
        EXPECT_EQ(game().playerBlock.x, 3) << "mode " << mode;
        EXPECT_TRUE(game().box.isEmpty(3)) << "mode " << mode;
        runner->keyUp(engine::Key::Z);
        pressKey(engine::Key::Z);
        step();
        EXPECT_EQ(game().box.get(0).number, 4) << "keys pressed after the pause act as usual";
    }
}

// The power button is pressable whenever the gauge is full, but like all input it
// acts only in the main phase: during the start banner, and in the frame in which
// the game ends, it blows nothing away and scores nothing.
TEST_F(GameMainSceneTest, ThePowerButtonDoesNothingOutsideThePlay)
{
    for (const bool atTheEnd : {false, true}) {
        startScene();
        step(100);
        if (atTheEnd) {
            scene->initGameMain();
        }
        ASSERT_GT(game().field.bottomLine(), 0) << "blocks are on the field";
        game().score.gauge = game().score.gaugeShown = Score::GaugeCap;
        step();
        const engine::Node* button = scene->findChild("power_button");
        ASSERT_NE(button, nullptr);
        const int blocksBefore = game().field.bottomLine();
        if (atTheEnd) {
            game().giveUp();  // given up: the next frame ends the game
        }
        runner->tap(button->position());
        step(2);
        EXPECT_FALSE(game().powerRequest);
        EXPECT_EQ(scene->findChild("power_effect"), nullptr) << "no flash over the banner";
        EXPECT_EQ(game().score.points, 0);
        EXPECT_EQ(game().score.gauge, Score::GaugeCap) << "the gauge is not spent";
        if (!atTheEnd) {
            EXPECT_EQ(game().field.bottomLine(), blocksBefore);
        }
        EXPECT_EQ(game().phase, atTheEnd ? GamePhase::Failed : GamePhase::Ready);
        step();
    }
}

// The same rule through the engine: the C key, a tap on the power button and the
// session asked directly fire the power move at a full gauge and at no level below.
TEST_F(GameMainSceneTest, ThePowerMoveNeedsAFullGaugeThroughTheKeyTheButtonAndTheSession)
{
    enum class Via { Key, Button, Session };
    playOnEmptyBoard();
    for (const Via via : {Via::Key, Via::Button, Via::Session}) {
        for (const int gauge : {0, 5000, 9999, Score::GaugeCap}) {
            const bool fires = gauge == Score::GaugeCap;
            clearBoard();
            game().field.set(2, 0, 3, nullptr);
            game().score.gauge = game().score.gaugeShown = gauge;
            step();
            if (via == Via::Key) {
                pressKey(engine::Key::C);
            } else if (via == Via::Button) {
                runner->tap({960.0f, 120.0f});
            } else {
                game().power();
            }
            step();
            const char* const how = via == Via::Key ? "key" : via == Via::Button ? "button" : "session";
            EXPECT_EQ(game().field.get(2, 0).number, fires ? 0 : 3) << how << " at " << gauge;
            EXPECT_EQ(game().score.gauge, fires ? 0 : gauge) << how << " at " << gauge;
            EXPECT_EQ(scene->findChild("power_effect") != nullptr, fires) << how << " at " << gauge;
            step(100);  // the flash (1.5 s) is over
        }
    }
}

} // namespace
