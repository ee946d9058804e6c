// The desktop's keys: Esc as a cancel in every dialog (the phone's back key keeps
// its own meaning), questions whose focus stops at their ends, P, Pause and F1,
// the first Enter pressing an obvious button, and the focus staying put.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "condition/GlobalControlData.h"
#include "ScreenFixture.h"
#include "platform/input/FocusNavigator.h"
#include "platform/input/MenuItem.h"
#include "play/GameMainScene.h"
#include "screens/HelpScene.h"
#include "screens/HomeScene.h"
#include "screens/TitleScene.h"
#include "ui/AboutDialog.h"
#include "ui/InformationDialog.h"
#include "ui/MessageDialog.h"
#include "ui/OperationDialog.h"
#include "ui/PauseDialog.h"
#include "ui/TextResource.h"

namespace {

engine::FocusNavigator& focus()
{
    return engine::Director::getInstance().focus();
}

bool paused()
{
    return engine::Director::getInstance().isPaused();
}

class DesktopKeys : public ScreenFixture {
protected:
    void TearDown() override
    {
        engine::Director::getInstance().resume();
        ScreenFixture::TearDown();
    }

    // A game in play (past its three-second start banner, so it can be given up)
    // with its pause dialog open.
    PauseDialog* pausedGame()
    {
        game_ = start(GameMainScene::create({GlobalControlData::gameCondition, false, GameSetting::operationMode}));
        step(readyFrames);
        press(engine::Key::Escape);
        return game_->findChild<PauseDialog>(PauseDialog::NodeName);
    }

    // The caption of the focused button.
    std::string focusedCaption() const
    {
        const engine::MenuItem* item = focus().focused();
        const auto* button = item ? dynamic_cast<const DialogButton*>(item->parent()->parent()) : nullptr;
        return button ? button->normalImage()->findChild<engine::Label>("title_text")->text() : "<none>";
    }

    // Runs the scene change a press asked for.
    engine::Scene* afterTheFade()
    {
        step(60);
        return running();
    }

    static constexpr int readyFrames = 181;
    GameMainScene* game_ = nullptr;
};

struct EscCase {
    const char* what;
    // Opens the dialog Esc is pressed in; returns the node that must be gone after.
    std::function<engine::Node*()> open;
    // What must hold once Esc is pressed: the safe answer, nothing else.
    std::function<void()> after;
};

TEST_F(DesktopKeys, EscAnswersEachQuestionSafelyAndClosesEachDialog)
{
    using T = TextResource;
    // A question of the pause dialog, opened by its button.
    const auto pauseQuestion = [this](const char* button) {
        PauseDialog* pause = pausedGame();
        tap(findButton(pause, button));
        return static_cast<engine::Node*>(MessageDialog::getDialog(pause));
    };
    const auto stillPaused = [this] {
        EXPECT_TRUE(paused());
        EXPECT_NE(game_->findChild(PauseDialog::NodeName), nullptr);
        EXPECT_FALSE(engine::Director::getInstance().hasEnded());
        EXPECT_EQ(running(), game_);
    };
    const auto homeDialog = [this](const char* icon, const char* layer) {
        HomeScene* home = start(HomeScene::create());
        tap(findButton(home, icon));
        return layer ? home->findChild(layer) : static_cast<engine::Node*>(MessageDialog::getDialog(home));
    };
    const auto stillHome = [this] {
        EXPECT_NE(dynamic_cast<HomeScene*>(afterTheFade()), nullptr);
        EXPECT_FALSE(engine::Director::getInstance().hasEnded());
    };
    const std::vector<EscCase> cases = {
        {"pause dialog: resumes", [this] { return static_cast<engine::Node*>(pausedGame()); },
         [this] {
             EXPECT_FALSE(paused());
             EXPECT_EQ(running(), game_);
         }},
        {"pause: quit the game? no", [=] { return pauseQuestion(T::shutdown); }, stillPaused},
        {"pause: give up? no",
         [=] { return pauseQuestion(T::retire); },
         [=, this] {
             stillPaused();
             EXPECT_FALSE(game_->session().isGameOver()) << "not given up";
         }},
        {"pause: back to home? no", [=] { return pauseQuestion(T::returnMenu); }, stillPaused},
        {"pause: controls closed",
         [this] {
             PauseDialog* pause = pausedGame();
             tap(findButton(pause, T::operationSelect));
             return pause->findChild(OperationDialog::LayerName);
         },
         stillPaused},
        {"home: information closed", [=] { return homeDialog(T::home_icon_info, InformationDialog::LayerName); },
         stillHome},
        {"home: controls closed", [=] { return homeDialog(T::home_icon_operation, OperationDialog::LayerName); },
         stillHome},
        {"home: quit the game? no", [=] { return homeDialog(T::home_icon_exit, nullptr); }, stillHome},
        {"home: about closed, information still open",
         [this, homeDialog] {
             engine::Node* information = homeDialog(T::home_icon_info, InformationDialog::LayerName);
             waitForTheGuard();
             tap(findButton(information, T::info_about));
             return information->findChild(AboutDialog::LayerName);
         },
         [this, stillHome] {
             stillHome();
             EXPECT_NE(running()->findChild(InformationDialog::LayerName), nullptr);
         }},
    };
    for (const EscCase& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Director::getInstance().resume();
        engine::Node* dialog = c.open();
        ASSERT_NE(dialog, nullptr);
        const engine::Node* parent = dialog->parent();
        press(engine::Key::Escape);
        step();
        for (const engine::Node* child : parent->children()) {
            EXPECT_NE(child, dialog) << "Esc left the dialog open";
        }
        c.after();
    }
}

// The phone's back key is not a cancel: it leaves the pause dialog and its
// questions as they are, as it leaves the controls and information dialogs.
TEST_F(DesktopKeys, TheBackKeyLeavesThePauseDialogAndItsQuestionsOpen)
{
    PauseDialog* pause = pausedGame();
    pressBack();
    EXPECT_TRUE(paused());
    tap(findButton(pause, TextResource::shutdown));
    ASSERT_NE(MessageDialog::getDialog(pause), nullptr);
    pressBack();
    EXPECT_NE(MessageDialog::getDialog(pause), nullptr);
    EXPECT_FALSE(engine::Director::getInstance().hasEnded());
}

// いいえ stands left of はい: going on past either end must not land on the other
// answer, so a held key can never turn "no" into "yes".
TEST_F(DesktopKeys, TheFocusStopsAtTheEndsOfAQuestion)
{
    PauseDialog* pause = pausedGame();
    press(engine::Key::Down);  // shows the focus
    tap(findButton(pause, TextResource::shutdown));
    press(engine::Key::Down);
    ASSERT_EQ(focusedCaption(), std::string(TextResource::no));
    struct Step {
        engine::Key key;
        const char* focused;
    };
    const Step steps[] = {
        {engine::Key::Up, TextResource::no},    {engine::Key::Left, TextResource::no},
        {engine::Key::Right, TextResource::yes}, {engine::Key::Right, TextResource::yes},
        {engine::Key::Down, TextResource::yes},  {engine::Key::Left, TextResource::no},
    };
    for (const Step& s : steps) {
        press(s.key);
        EXPECT_EQ(focusedCaption(), std::string(s.focused)) << engine::keyName(s.key);
    }
    press(engine::Key::Enter);
    EXPECT_FALSE(engine::Director::getInstance().hasEnded());
    EXPECT_EQ(MessageDialog::getDialog(pause), nullptr);
}

TEST_F(DesktopKeys, PAndPauseToggleThePauseOfAGame)
{
    for (const engine::Key key : {engine::Key::P, engine::Key::Pause}) {
        SCOPED_TRACE(engine::keyName(key));
        GameMainScene* game = start(GameMainScene::create({GlobalControlData::gameCondition, false, GameSetting::operationMode}));
        step();
        press(key);
        EXPECT_TRUE(paused());
        EXPECT_NE(game->findChild(PauseDialog::NodeName), nullptr);
        press(key);
        step();
        EXPECT_FALSE(paused());
        EXPECT_EQ(game->findChild(PauseDialog::NodeName), nullptr);
    }
}

TEST_F(DesktopKeys, F1InAGameShowsTheControlsOverThePauseDialog)
{
    GameMainScene* game = start(GameMainScene::create({GlobalControlData::gameCondition, false, GameSetting::operationMode}));
    step();
    press(engine::Key::F1);
    ASSERT_TRUE(paused());
    auto* pause = game->findChild<PauseDialog>(PauseDialog::NodeName);
    ASSERT_NE(pause, nullptr);
    EXPECT_NE(pause->findChild(OperationDialog::LayerName), nullptr);
    press(engine::Key::Escape);
    EXPECT_EQ(pause->findChild(OperationDialog::LayerName), nullptr);
    EXPECT_TRUE(paused());
    press(engine::Key::F1);  // from the pause dialog itself
    EXPECT_NE(pause->findChild(OperationDialog::LayerName), nullptr);
}

// The game builds its controls dialog during the start banner, whose frames render
// its labels: F1 in play, which opens it with the pause dialog in one frame, and then
// the pause dialog's button find it with nothing left to render.
TEST_F(DesktopKeys, TheControlsOfAGameOpenBuiltAheadByF1AndThenByThePauseDialog)
{
    game_ = start(GameMainScene::create({GlobalControlData::gameCondition, false, GameSetting::operationMode}));
    stepDrawn(readyFrames);
    press(engine::Key::F1);
    auto* pause = game_->findChild<PauseDialog>(PauseDialog::NodeName);
    ASSERT_NE(pause, nullptr);
    expectControlsOpenedReady(pause->findChild(OperationDialog::LayerName), GameSetting::operationMode);
    waitForTheGuard();
    press(engine::Key::Escape);
    ASSERT_EQ(pause->findChild(OperationDialog::LayerName), nullptr);
    stepDrawn(60);
    tap(findButton(pause, TextResource::operationSelect));
    expectControlsOpenedReady(pause->findChild(OperationDialog::LayerName), GameSetting::operationMode);
}

TEST_F(DesktopKeys, F1OnHomeOpensTheHelpButNotOverADialog)
{
    HomeScene* home = start(HomeScene::create());
    tap(findButton(home, TextResource::home_icon_info));
    press(engine::Key::F1);
    EXPECT_EQ(afterTheFade(), home) << "the information dialog is open";
    press(engine::Key::Escape);
    press(engine::Key::F1);
    EXPECT_NE(dynamic_cast<HelpScene*>(afterTheFade()), nullptr);
}

TEST_F(DesktopKeys, TheFirstEnterPressesAnObviousButton)
{
    TitleScene* title = start(TitleScene::create());
    press(engine::Key::Enter);
    EXPECT_NE(afterTheFade(), title) << "Enter once starts from the title";

    HomeScene* home = start(HomeScene::create());
    MessageDialog::createDialog(TextResource::info_page_unopened, nullptr, true, home, MessageDialog::TYPE_OK);
    step();
    press(engine::Key::Enter);
    EXPECT_EQ(MessageDialog::getDialog(home), nullptr) << "a box's only button";

    // Where the choice is the player's, the first key only shows the focus.
    press(engine::Key::Enter);
    EXPECT_EQ(afterTheFade(), home);
    EXPECT_TRUE(focus().isShown());
}

TEST_F(DesktopKeys, TheFocusStaysOnTheButtonAfterItsDialogOrTheLanguageChange)
{
    HomeScene* home = start(HomeScene::create());
    tap(findButton(home, TextResource::home_icon_info));  // by the pointer
    waitForTheGuard();
    tap(findButton(home->findChild(InformationDialog::LayerName), "OK"));
    press(engine::Key::Down);
    EXPECT_EQ(focusedCaption(), std::string(TextResource::home_icon_info));

    tap(findButton(home, TextResource::home_icon_language));
    ASSERT_NE(afterTheFade(), home);
    press(engine::Key::Down);
    EXPECT_EQ(focusedCaption(), std::string(TextResource::home_icon_language));
}

}  // namespace
