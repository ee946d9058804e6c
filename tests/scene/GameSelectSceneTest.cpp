/*
 * Drives the selection scene by taps and back presses and checks the shown menu, the history, the
 * chosen game condition and the running scene. A test starts the scene, usually through open(),
 * then moves on with choose(), which looks for its button in whatever visibleLayer() returns.
 * Choices land in the global GlobalControlData::gameCondition, which the tests both prepare and
 * read back. Tests about a suspended game set the mode, store the snapshot and only then open the
 * scene.
 */
#include <gtest/gtest.h>

#include <deque>
#include <ostream>
#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "play/GameMainScene.h"
#include "records/SuspendData.h"
#include "screens/GameSelectScene.h"
#include "screens/HomeScene.h"
#include "ui/MessageDialog.h"
#include "ui/TextResource.h"

namespace {

class GameSelection : public ScreenFixture {
protected:
    void open()
    {
        select = start(GameSelectScene::create());
        step();
    }

    // Waits as a player does for the menu that has just appeared, then taps a button.
    void choose(const char* caption)
    {
        waitForTheGuard();
        DialogButton* button = findButton(visibleLayer(), caption);
        // A fatal assertion in a helper returns from the helper alone: the calling test carries
        // on, so its later checks may fail as well.
        ASSERT_NE(button, nullptr) << caption;
        tap(button);
    }

    // The one menu layer that shows.
    engine::Node* visibleLayer() const
    {
        engine::Node* shown = nullptr;
        // The loop goes on after a match, so a second visible layer is reported instead of being
        // hidden by the first. The result is null if no layer shows.
        for (const char* name : {"layer_GameSelectMenu", "layer_LevelSelectMenu", "layer_GameStartMenu"}) {
            engine::Node* layer = select->findChild(name);
            if (layer->isVisible()) {
                EXPECT_EQ(shown, nullptr) << "two menus show";
                shown = layer;
            }
        }
        return shown;
    }

    using History = std::deque<GameSelectScene::MENU_ID>;

    // Null until open() or the test itself starts the scene; choose() and visibleLayer()
    // dereference it, so they must come after that.
    GameSelectScene* select = nullptr;
};

TEST_F(GameSelection, TheFirstMenuShowsAfterTheEntry)
{
    // Started without open(), whose extra step would hide a menu that appears one step late.
    select = start(GameSelectScene::create());
    EXPECT_EQ(select->currentMenu(), GameSelectScene::GameSelectMenu);
    EXPECT_EQ(visibleLayer()->name(), "layer_GameSelectMenu");
}

TEST_F(GameSelection, BackWalksTheHistoryThenLeavesForHome)
{
    open();
    choose(TextResource::standard);
    choose(TextResource::easy);
    EXPECT_EQ(select->currentMenu(), GameSelectScene::GameStartMenu);
    // The history holds the menus left behind, oldest first, and not the current one. Going back
    // takes its last entry: from the start page to the levels, which leaves just the first menu in
    // it.
    EXPECT_EQ(select->history(), (History{GameSelectScene::GameSelectMenu, GameSelectScene::LevelSelectMenu}));

    pressBack();
    EXPECT_EQ(select->currentMenu(), GameSelectScene::LevelSelectMenu);
    EXPECT_EQ(visibleLayer()->name(), "layer_LevelSelectMenu");
    EXPECT_EQ(select->history(), History{GameSelectScene::GameSelectMenu});

    choose(TextResource::back);
    EXPECT_EQ(select->currentMenu(), GameSelectScene::GameSelectMenu);
    EXPECT_TRUE(select->history().empty());

    // With the history empty, the same key now leaves the scene; the steps give the change to the
    // home scene time to finish.
    pressBack();
    step(40);
    EXPECT_NE(dynamic_cast<HomeScene*>(running()), nullptr);
}

TEST_F(GameSelection, GoBackWithoutHistoryChangesNothing)
{
    open();
    // Called directly, GoBack() reports an empty history by returning false and leaves the menu as
    // it is.
    EXPECT_FALSE(select->GoBack());
    EXPECT_EQ(select->currentMenu(), GameSelectScene::GameSelectMenu);
    EXPECT_EQ(visibleLayer()->name(), "layer_GameSelectMenu");
}

TEST_F(GameSelection, EndlessThenStandardKeepsTheDifficulty)
{
    // Set to a known value before opening, so that a mode choice that overwrites the difficulty is
    // noticed.
    GlobalControlData::gameCondition.difficulty = GameDifficulty::HARD;
    open();
    choose(TextResource::endless);
    EXPECT_EQ(GlobalControlData::gameCondition.gameMode, GameMode::ENDLESS);
    EXPECT_EQ(GlobalControlData::gameCondition.successCondition, ConditionType::NONE);
    // Choosing endless has moved on to the difficulties, so one step back is needed to reach the
    // mode buttons again. Standard must then replace the NONE condition that endless stored with
    // its goal of 100 lines.
    pressBack();
    choose(TextResource::standard);
    const GameCondition& condition = GlobalControlData::gameCondition;
    EXPECT_EQ(condition.gameMode, GameMode::STANDARD);
    EXPECT_EQ(condition.difficulty, GameDifficulty::HARD);
    EXPECT_EQ(condition.successCondition, ConditionType::REACH_LINES);
    EXPECT_EQ(condition.successValue, 100);
    EXPECT_EQ(condition.failureCondition, ConditionType::NONE);
    EXPECT_EQ(condition.failureValue, 0);
}

TEST_F(GameSelection, StartPageNamesTheChoices)
{
    open();
    // The two labels are resolved separately: SCORE_ATTACK gives the error text for the mode while
    // NIGHTMARE is still named beside it. The casts to 9 check that a value without a text gives
    // the error text in both labels.
    const struct {
        GameMode mode;
        GameDifficulty difficulty;
        const char* modeText;
        const char* difficultyText;
    } cases[] = {
        {GameMode::STANDARD, GameDifficulty::EASY, TextResource::standard, TextResource::easy},
        {GameMode::ENDLESS, GameDifficulty::HARD, TextResource::endless, TextResource::hard},
        {GameMode::SCORE_ATTACK, GameDifficulty::NIGHTMARE, "--ERROR--", "NIGHTMARE"},
        {static_cast<GameMode>(9), static_cast<GameDifficulty>(9), "--ERROR--", "--ERROR--"},
    };
    // Looked up by name because the start page is not the visible layer here;
    // UpdateGameStartMenu() fills in its labels without going there.
    engine::Node* frame = select->findChild("layer_GameStartMenu")->findChild("conditions_frame");
    for (const auto& c : cases) {
        GlobalControlData::gameCondition.gameMode = c.mode;
        GlobalControlData::gameCondition.difficulty = c.difficulty;
        select->UpdateGameStartMenu();
        EXPECT_EQ(textOf(frame->findChild("gamemode_label")), c.modeText);
        EXPECT_EQ(textOf(frame->findChild("difficulty_label")), c.difficultyText);
    }
}

TEST_F(GameSelection, NoToResumingStartsANewGame)
{
    GlobalControlData::gameCondition.gameMode = GameMode::STANDARD;
    ASSERT_TRUE(storeSnapshot());
    // The mode was needed only for storing the snapshot; resetting the condition keeps the scene
    // from starting with standard already set.
    GlobalControlData::gameCondition = GameCondition{};
    open();
    DialogButton* standard = findButton(visibleLayer(), TextResource::standard);
    ASSERT_NE(standard, nullptr);
    EXPECT_GT(standard->children().size(), 2u) << "the suspend notice is missing";

    waitForTheGuard();
    tap(standard);
    MessageDialog* question = MessageDialog::getDialog(select);
    ASSERT_NE(question, nullptr);
    // The question has just appeared, so it needs a wait of its own before its buttons take a tap.
    waitForTheGuard();
    tap(findButton(question, TextResource::no));
    EXPECT_EQ(select->currentMenu(), GameSelectScene::LevelSelectMenu);
    // Declining does not delete the suspended game; it is still stored when the difficulty menu
    // shows.
    EXPECT_TRUE(SuspendData::Exists(GameMode::STANDARD));

    choose(TextResource::easy);
    choose(TextResource::gameStart);
    step(40);
    const auto* game = dynamic_cast<GameMainScene*>(running());
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->session().gameLevel, 1) << "a new game at the easy level";
}

TEST_F(GameSelection, BackClosesTheResumeQuestionAndNothingElse)
{
    GlobalControlData::gameCondition.gameMode = GameMode::STANDARD;
    ASSERT_TRUE(storeSnapshot());
    open();
    choose(TextResource::standard);
    ASSERT_NE(MessageDialog::getDialog(select), nullptr);
    // The history is empty here, so a back press that got through to the scene would leave for
    // home. The steps that follow give such a change time to show up in running().
    pressBack();
    step(40);
    EXPECT_EQ(MessageDialog::getDialog(select), nullptr);
    EXPECT_EQ(select->currentMenu(), GameSelectScene::GameSelectMenu);
    EXPECT_EQ(running(), select);
}

TEST_F(GameSelection, YesToResumingContinuesTheSuspendedGame)
{
    GlobalControlData::gameCondition.gameMode = GameMode::ENDLESS;
    ASSERT_TRUE(storeSnapshot());
    open();
    // Answering yes leads straight to the game, with no difficulty or start page in between.
    choose(TextResource::endless);
    waitForTheGuard();
    tap(findButton(MessageDialog::getDialog(select), TextResource::yes));
    step(40);
    const auto* game = dynamic_cast<GameMainScene*>(running());
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->session().gameLevel, suspendedLevel) << "the suspended game goes on";
}

// A double click: the second tap lands a few frames after the first, where the
// next menu has just put a button of its own. It must not press that button.
struct DoubleTap {
    // Also used as the test name suffix, so it must be unique and made of letters and digits.
    const char* name;
    std::vector<const char*> before; // chosen one at a time to reach the menu
    const char* tapped;
    // The menu expected after both taps, which is the one the first tap alone leads to.
    GameSelectScene::MENU_ID shows;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DoubleTap.
void PrintTo(const DoubleTap& c, std::ostream* out)
{
    *out << c.name;
}

class GameSelectionDoubleTap : public GameSelection, public ::testing::WithParamInterface<DoubleTap> {};

TEST_P(GameSelectionDoubleTap, SecondTapDoesNotPressTheNextMenu)
{
    const DoubleTap& c = GetParam();
    open();
    for (const char* caption : c.before) {
        choose(caption);
    }
    waitForTheGuard();
    // Read after the choices in `before`, since those may set a difficulty themselves.
    const GameDifficulty difficulty = GlobalControlData::gameCondition.difficulty;
    // The point is taken before tapping, because the first tap changes the visible layer and the
    // second must hit the same spot.
    const engine::Vec2 at = findButton(visibleLayer(), c.tapped)->toWorld({0.0f, 0.0f});
    doubleTap(at);
    step(40);
    EXPECT_EQ(running(), select);
    EXPECT_EQ(select->currentMenu(), c.shows);
    EXPECT_EQ(GlobalControlData::gameCondition.difficulty, difficulty);
}

// In BackTwiceFromTheStartPage, standard and easy lead to the start page. The first tap on back
// shows the difficulties; a second one that counted would end at the mode menu instead of
// LevelSelectMenu.
INSTANTIATE_TEST_SUITE_P(
    Menus, GameSelectionDoubleTap,
    ::testing::Values(DoubleTap{"StandardThenEasy", {}, TextResource::standard, GameSelectScene::LevelSelectMenu},
                      DoubleTap{"EndlessThenHard", {}, TextResource::endless, GameSelectScene::LevelSelectMenu},
                      DoubleTap{"BackTwiceFromTheStartPage", {TextResource::standard, TextResource::easy},
                                TextResource::back, GameSelectScene::LevelSelectMenu},
                      DoubleTap{"BackTwiceFromTheDifficulties", {TextResource::endless}, TextResource::back,
                                GameSelectScene::GameSelectMenu}),
    [](const ::testing::TestParamInfo<DoubleTap>& info) { return std::string(info.param.name); });

// The right half of endless lies under the resume question's "はい".
TEST_F(GameSelection, DoubleTapOnAModeWithASuspendedGameAnswersNothing)
{
    GlobalControlData::gameCondition.gameMode = GameMode::ENDLESS;
    ASSERT_TRUE(storeSnapshot());
    open();
    waitForTheGuard();
    const engine::Vec2 at = findButton(visibleLayer(), TextResource::endless)->toWorld({200.0f, 0.0f});
    tapAt(at);
    MessageDialog* question = MessageDialog::getDialog(select);
    ASSERT_NE(question, nullptr);
    // Counting starts after the tap that opened the question, so that tap is not included.
    countPresses(question, {TextResource::yes, TextResource::no});
    step();
    tapAt(at);
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(MessageDialog::getDialog(select), question);

    // The same point does press an answer once the wait is over. This proves that the zero above
    // comes from the guard and not from a tap that missed the buttons.
    waitForTheGuard();
    tapAt(at);
    EXPECT_EQ(presses, 1) << "no answer lies under the endless button";
}

// The counterpart to the double taps: a guard that never let go would pass those tests but fail
// here.
TEST_F(GameSelection, ATapOnceTheNewMenuHasSettledPressesItsButton)
{
    open();
    choose(TextResource::standard);
    waitForTheGuard();
    tapAt(findButton(visibleLayer(), TextResource::easy)->toWorld({0.0f, 0.0f}));
    EXPECT_EQ(select->currentMenu(), GameSelectScene::GameStartMenu);
    EXPECT_EQ(GlobalControlData::gameCondition.difficulty, GameDifficulty::EASY);
}

} // namespace
