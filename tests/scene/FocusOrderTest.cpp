// The keyboard focus on every screen and dialog: which buttons it visits and in
// what order, how keys press them, and that a pointer hides it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "NodeSearch.h"
#include "ScreenFixture.h"
#include "platform/input/EventDispatcher.h"
#include "platform/input/FocusNavigator.h"
#include "platform/input/GamepadKeys.h"
#include "platform/input/KeyListener.h"
#include "platform/store/KeyValueStore.h"
#include "platform/input/MenuItem.h"
#include "platform/input/ScrollView.h"
#include "play/GameBanners.h"
#include "play/GameMainScene.h"
#include "records/GamepadSetting.h"
#include "records/Language.h"
#include "records/PlayData.h"
#include "records/SoundSetting.h"
#include "records/SuspendData.h"
#include "screens/AchievementScene.h"
#include "screens/GameSelectScene.h"
#include "screens/HelpScene.h"
#include "screens/HomeScene.h"
#include "screens/ScoreScene.h"
#include "screens/TitleScene.h"
#include "ui/DailyText.h"
#include "ui/InformationDialog.h"
#include "ui/MessageDialog.h"
#include "ui/OperationDialog.h"
#include "ui/PauseDialog.h"
#include "ui/SettingsText.h"
#include "ui/SoundToggle.h"
#include "ui/TextResource.h"

namespace {

// Fetched from the director at every call; order() and focused() then speak of whatever screen and
// dialog are open at that moment.
engine::FocusNavigator& focus()
{
    return engine::Director::getInstance().focus();
}

// A button as the player reads it: its caption; the page arrows by their keys.
std::string describe(const engine::MenuItem* item)
{
    // Shortcuts are tested first, so a page arrow is named by its key whatever labels it may hold.
    if (item->hasShortcut(engine::Key::Left)) {
        return "←";
    }
    if (item->hasShortcut(engine::Key::Right)) {
        return "→";
    }
    // In a DialogButton the menu item sits two levels down, so the button is the item's
    // grandparent. If there is no such holder, or it is of another type, the cast gives null and
    // the search for a label below the item takes over.
    const engine::Node* holder = item->parent() != nullptr ? item->parent()->parent() : nullptr;
    if (const auto* button = dynamic_cast<const DialogButton*>(holder)) {
        // The normal image must hold a title_text label, even an empty one, because the result is
        // used without a null test. An empty caption comes out as an empty string, as with the
        // last two buttons of the pause dialog.
        return button->normalImage()->findChild<engine::Label>("title_text")->text();
    }
    const auto* label = nodesearch::findFirst<engine::Label>(*item);
    return label != nullptr ? label->text() : "<no caption>";
}

// Walks up the parents starting with the node itself, so a node counts as inside itself and a null
// node gives false.
bool inside(const engine::Node* node, const engine::Node* ancestor)
{
    for (; node != nullptr; node = node->parent()) {
        if (node == ancestor) {
            return true;
        }
    }
    return false;
}

// Gives captions instead of pointers, so an expected order can be written as text and a mismatch
// prints names that can be read.
std::vector<std::string> focusOrder()
{
    std::vector<std::string> order;
    for (const engine::MenuItem* item : focus().order()) {
        order.push_back(describe(item));
    }
    return order;
}

class FocusOrder : public ScreenFixture {
protected:
    void TearDown() override
    {
        engine::Director::getInstance().resume();
        ScreenFixture::TearDown();
    }

    engine::Scene* plain() { return start(engine::Scene::create()); }

    // Takes dialogs that were created without a parent and puts them into the running scene.
    // ASSERT_NE leaves just this helper, so after a null dialog the calling test carries on with
    // the failure already recorded.
    void addDialog(engine::Node* dialog)
    {
        ASSERT_NE(dialog, nullptr);
        running()->addChild(dialog, 999);
        step();
    }

    // Calls the hook for the end of the entry transition by hand before it navigates, then steps a
    // frame so that the chosen menu is in place when the caller asks for the order.
    GameSelectScene* gameSelect(const GameSelectScene::MENU_ID menu)
    {
        GameSelectScene* select = start(GameSelectScene::create());
        select->onEntryTransitionDone();
        select->Navigate(menu);
        step();
        return select;
    }
};

// One row of the table below: open brings the screen up when the loop reaches it, and order lists
// the captions as describe() words them.
struct ScreenCase {
    const char* screen;
    std::function<void()> open;
    std::vector<std::string> order;
};

TEST_F(FocusOrder, EveryScreenAndDialogOffersItsButtonsInScreenOrder)
{
    using T = TextResource;
    // The captions are copied into strings while the table is built, before any of the screens
    // open, so the language must stay the same throughout the test.
    const std::vector<ScreenCase> cases = {
        {"title", [this] { start(TitleScene::create()); }, {"S T A R T"}},
        {"home", [this] { start(HomeScene::create()); },
         {T::home_icon_operation, T::home_icon_score, T::home_icon_achievement, T::home_icon_help,
          T::home_icon_info, T::home_icon_language, T::home_gameplay, T::home_icon_sound, SettingsText::title,
          T::home_icon_exit}},
        {"game selection: mode", [this] { gameSelect(GameSelectScene::GameSelectMenu); },
         {T::standard, T::endless, T::back, DailyText::homeIcon}},
        {"game selection: difficulty", [this] { gameSelect(GameSelectScene::LevelSelectMenu); },
         {T::easy, T::normal, T::hard, T::back}},
        {"game selection: start", [this] { gameSelect(GameSelectScene::GameStartMenu); },
         {T::gameStart, T::back}},
        {"resume question",
         [this] {
             GameSelectScene* select = gameSelect(GameSelectScene::GameSelectMenu);
             // Type 1 is the yes/no box. No stands to the left of yes and is therefore first in
             // the order, whichever of the two the focus starts on.
             MessageDialog::createDialog(T::home_resume_game, nullptr, true, select, 1);
             step();
         },
         {T::no, T::yes}},
        {"score", [this] { start(ScoreScene::create()); }, {T::back, "←", "→"}},
        {"achievements", [this] { start(AchievementScene::create()); }, {T::back}},
        {"help", [this] { start(HelpScene::create()); }, {T::back, "←", "→"}},
        {"pause", [this] { plain(); addDialog(PauseDialog::createDialog([] {}, true, nullptr)); },
         {T::returnGame, T::retire, T::operationSelect, T::returnMenu, T::shutdown, "", ""}},
        {"pause, retire not allowed",
         [this] { plain(); addDialog(PauseDialog::createDialog(nullptr, true, nullptr)); },
         {T::returnGame, T::operationSelect, T::returnMenu, T::shutdown, "", ""}},
        {"operation", [this] { plain(); addDialog(OperationDialog::createDialog(true, nullptr)); },
         {T::swipe, T::touch, "OK"}},
        {"information",
         [this] { plain(); addDialog(InformationDialog::createDialog(true, nullptr)); },
         // This build sets no web address: the three page buttons without a page
         // of the game's own are disabled, and focus passes them by.
         {T::info_privacypolicy, T::info_about, "OK"}},
        {"exit question over home",
         [this] {
             engine::Scene* home = start(HomeScene::create());
             // None of the home buttons appear in the expected order: an open box keeps the focus
             // to itself.
             MessageDialog::createDialog(T::shutdownQuestion, nullptr, true, home, 1);
             step();
         },
         {T::no, T::yes}},
        {"message box over the pause dialog",
         [this] {
             plain();
             PauseDialog* pause = PauseDialog::createDialog([] {}, true, nullptr);
             addDialog(pause);
             // The same holds two layers up, where neither the scene nor the pause dialog adds a
             // button to the order.
             MessageDialog::createDialog(T::retireQuestion, nullptr, true, pause, 1);
             step();
         },
         {T::no, T::yes}},
        {"result screen",
         [this] { GameBanners::addResultScreen(*plain(), PlayData{}, false, true); step(); }, {}},
    };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.screen);
        // The cases share one test, so the fixture's own resume does not run between them, and a
        // pause left by one case would hold up the next.
        engine::Director::getInstance().resume();
        c.open();
        EXPECT_EQ(focusOrder(), c.order);
        // Holds for the result screen as well, although its order is empty: having no button to
        // focus does not mean that the keys belong to a game.
        EXPECT_TRUE(focus().drivesMenus());
    }
}

TEST_F(FocusOrder, AGameInPlayKeepsItsKeysAndThePauseDialogTakesThemBack)
{
    GameMainScene* game = start(GameMainScene::create({}));
    step();
    // Here the order is empty too, but drivesMenus is false, and that flag is what leaves the
    // arrows and Enter to the game.
    EXPECT_TRUE(focusOrder().empty());
    EXPECT_FALSE(focus().drivesMenus());

    press(engine::Key::Escape);
    ASSERT_NE(game->findChild("Pause"), nullptr);
    EXPECT_EQ(focusOrder().front(), std::string(TextResource::returnGame));
    EXPECT_TRUE(focus().drivesMenus());
    // Enter on the focused 再開 resumes: the first key shows the focus, the second presses.
    press(engine::Key::Enter);
    EXPECT_TRUE(engine::Director::getInstance().isPaused());
    press(engine::Key::Enter);
    EXPECT_FALSE(engine::Director::getInstance().isPaused());
}

TEST_F(FocusOrder, TheFirstKeyShowsTheFocusAndLaterKeysMoveAndPressIt)
{
    HomeScene* home = start(HomeScene::create());
    countPresses(home, {TextResource::home_icon_operation, TextResource::home_gameplay, TextResource::home_icon_help,
                        TextResource::home_icon_info});
    EXPECT_FALSE(focus().isShown());

    press(engine::Key::Down);
    EXPECT_TRUE(focus().isShown());
    EXPECT_EQ(describe(focus().focused()), std::string(TextResource::home_icon_operation)) << "the first key only shows";

    // The rows form one walk: each starts where the one before ended, so a row cannot be moved or
    // taken out by itself. Left and Right follow reading order across the ends of rows, as from
    // gameplay on to sound. Up and Down go to the nearest button of the neighbouring row and wrap
    // between bottom and top.
    const struct {
        engine::Key key;
        const char* focused;
    } moves[] = {
        {engine::Key::Right, TextResource::home_icon_score},
        {engine::Key::Down, TextResource::home_icon_info},       // the nearest of the row below
        {engine::Key::Left, TextResource::home_icon_help},
        {engine::Key::Down, TextResource::home_gameplay},
        {engine::Key::Down, SettingsText::title},  // the nearest of the row below
        {engine::Key::Right, TextResource::home_icon_exit},
        {engine::Key::Down, TextResource::home_icon_achievement},  // round to the top, the nearest
        {engine::Key::Left, TextResource::home_icon_score},
        {engine::Key::Up, SettingsText::title},  // and round the bottom
        {engine::Key::Up, TextResource::home_gameplay},
        {engine::Key::Right, TextResource::home_icon_sound},
        {engine::Key::Right, SettingsText::title},
        {engine::Key::Right, TextResource::home_icon_exit},
        {engine::Key::Right, TextResource::home_icon_operation},  // reading order, round the end
        {engine::Key::Left, TextResource::home_icon_exit},
        {engine::Key::Left, SettingsText::title},
        {engine::Key::Left, TextResource::home_icon_sound},
        {engine::Key::Left, TextResource::home_gameplay},
    };
    for (const auto& move : moves) {
        press(move.key);
        EXPECT_EQ(describe(focus().focused()), move.focused);
    }
    // The walk came past all four counted buttons, so a key that pressed while moving would have
    // been counted.
    EXPECT_EQ(presses, 0);

    // Down and up are sent separately to look at the moment between them: the button shows pressed
    // with the count still at 0, and the release brings it to 1. The walk ended on gameplay, which
    // is one of the counted buttons.
    runner().keyDown(engine::Key::Enter);
    EXPECT_TRUE(focus().focused()->isSelected()) << "shows pressed while the key is down";
    EXPECT_EQ(presses, 0);
    runner().keyUp(engine::Key::Enter);
    EXPECT_EQ(presses, 1);
    press(engine::Key::Space);
    EXPECT_EQ(presses, 2);
    for (const engine::Key other : {engine::Key::Unknown, engine::Key::A, engine::Key::Tab}) {
        press(other);
    }
    EXPECT_EQ(presses, 2) << "other keys press nothing";
}

TEST_F(FocusOrder, APointerHidesTheFocusAndTheNextKeyOnlyShowsItAgain)
{
    HomeScene* home = start(HomeScene::create());
    countPresses(home, {TextResource::home_icon_operation});
    press(engine::Key::Right);
    // The first Right showed the focus on the operation button, and this one moves it on to the
    // score button.
    press(engine::Key::Right);
    ASSERT_EQ(describe(focus().focused()), std::string(TextResource::home_icon_score));

    tapAt({20.0f, 20.0f});
    EXPECT_FALSE(focus().isShown());
    // Hiding the focus keeps its place. If this key moved as well as showed, the achievements
    // button, next in reading order, would be focused instead.
    press(engine::Key::Right);
    EXPECT_TRUE(focus().isShown());
    EXPECT_EQ(describe(focus().focused()), std::string(TextResource::home_icon_score)) << "it shows where it was";

    // Moving the pointer is enough to hide the focus; no touch is needed.
    engine::Director::getInstance().events().pointerMoved();
    EXPECT_FALSE(focus().isShown());

    // A key held while the pointer hides the focus presses nothing on release.
    press(engine::Key::Left);
    // The first Left just showed the focus on score again; this one moves it to the operation
    // button, whose presses are counted.
    press(engine::Key::Left);
    ASSERT_EQ(describe(focus().focused()), std::string(TextResource::home_icon_operation));
    runner().keyDown(engine::Key::Enter);
    // The touch comes between key down and key up, so the focus is already hidden when Enter is
    // released, and the release has nothing to press.
    runner().touchDown({20.0f, 20.0f});
    runner().keyUp(engine::Key::Enter);
    runner().touchUp({20.0f, 20.0f});
    step();
    EXPECT_EQ(presses, 0);
}

TEST_F(FocusOrder, ADrawnFocusIsAGlowAroundTheButtonAndGoneWithThePointer)
{
    start(TitleScene::create());
    // From here on the name start means the button, not the fixture's function that opened the
    // scene.
    const engine::MenuItem* start = focus().order().front();
    // The probe lies at half the button's width, 14 units outside its edge at y = 0, where the
    // outline runs.
    const engine::Vec2 onTheOutline = start->toWorld({start->contentSize().width / 2.0f, 0.0f}) + engine::Vec2{0.0f, -14.0f};
    // Taken before any key, since the last check wants exactly this colour back; the title screen
    // must therefore not change at this point by itself.
    const engine::Rgba before = engine::HeadlessRunner::pixelAt(runner().capture(), onTheOutline);
    press(engine::Key::Down);  // Enter would start at once
    const engine::Rgba lit = engine::HeadlessRunner::pixelAt(runner().capture(), onTheOutline);
    EXPECT_NE(lit, before);
    // Red and green together may drop by 19 at most: from 400, a sum of 381 still passes and 380
    // fails.
    EXPECT_GT(lit.r + lit.g, before.r + before.g - 20) << "a light outline, not a shadow";
    runner().touchDown({20.0f, 20.0f});
    runner().touchUp({20.0f, 20.0f});
    EXPECT_EQ(engine::HeadlessRunner::pixelAt(runner().capture(), onTheOutline), before);
}

// The outline is drawn after every node of the screen and its dialogs: where it
// runs over the neighbouring button (スワイプ next to タッチ in the controls
// dialog) its cream core line lies on top of that button.
TEST_F(FocusOrder, TheFocusIsDrawnOverTheNeighbouringButtons)
{
    plain();
    addDialog(OperationDialog::createDialog(true, nullptr));
    const std::vector<engine::MenuItem*> order = focus().order();
    ASSERT_GE(order.size(), 2u);
    const engine::MenuItem* swipe = order[0];
    const engine::MenuItem* touch = order[1];
    ASSERT_EQ(describe(swipe), std::string(TextResource::swipe));
    // World coordinates, because the point worked out from this button is then tested against the
    // bounds of the other one. With a right edge at x 500 the probe would lie at x 514.
    const engine::Rect right = swipe->boundsInWorld();
    // The core line's middle: 14 units outside the button, inside its neighbour.
    const engine::Vec2 onTheLine{right.right() + 14.0f, right.y + right.height / 2.0f};
    ASSERT_TRUE(touch->boundsInWorld().contains(onTheLine)) << "the buttons no longer touch: move the probe";
    press(engine::Key::Down);
    // The first key just shows the focus on the first button, so the outline is known to be around
    // the left one before the pixel is read.
    ASSERT_EQ(focus().focused(), swipe);
    const engine::Rgba lit = engine::HeadlessRunner::pixelAt(runner().capture(), onTheLine);
    EXPECT_GT(lit.r, 230) << "green タッチ shows through: the outline is under it";
    EXPECT_GT(lit.b, 180);
}

TEST_F(FocusOrder, KeysTheFocusTakesReachNoListener)
{
    engine::Scene* scene = plain();
    std::vector<engine::Key> heard;
    engine::KeyListener* keys = engine::KeyListener::create();
    // Records releases in the order they arrive. The vector is captured by reference and has to
    // stay alive as long as keys can reach the listener.
    keys->onReleased = [&](const engine::Key key) { heard.push_back(key); };
    scene->addListener(keys);
    press(engine::Key::Down);
    EXPECT_EQ(heard, std::vector<engine::Key>{engine::Key::Down}) << "no button: every key passes";

    heard.clear();
    addDialog(OperationDialog::createDialog(true, nullptr));
    // Down shows the focus and Enter presses the focused button, so both are used up. The focus
    // has no use for Back and Z, which go on to the listener.
    press(engine::Key::Down);
    press(engine::Key::Enter);
    press(engine::Key::Back);
    press(engine::Key::Z);
    EXPECT_EQ(heard, (std::vector<engine::Key>{engine::Key::Back, engine::Key::Z}));
}

TEST_F(FocusOrder, ClosingADialogBringsTheFocusBackToTheButtonThatOpenedIt)
{
    HomeScene* home = start(HomeScene::create());
    // The first Down shows the focus on the operation button, the second moves to help in the row
    // below, and Right goes on to information.
    for (const engine::Key key : {engine::Key::Down, engine::Key::Down, engine::Key::Right}) {
        press(key);
    }
    ASSERT_EQ(describe(focus().focused()), std::string(TextResource::home_icon_info));
    press(engine::Key::Enter);
    ASSERT_NE(home->findChild(InformationDialog::LayerName), nullptr);
    // The focus moves into the dialog as it opens, without a further key, and stands on its first
    // button.
    EXPECT_EQ(describe(focus().focused()), std::string(TextResource::info_privacypolicy));

    press(engine::Key::Up);  // round to the bottom row: About, then OK beside it
    press(engine::Key::Right);
    ASSERT_EQ(describe(focus().focused()), "OK");
    press(engine::Key::Enter);
    step();
    EXPECT_EQ(home->findChild(InformationDialog::LayerName), nullptr);
    EXPECT_EQ(describe(focus().focused()), std::string(TextResource::home_icon_info));
}

TEST_F(FocusOrder, PageArrowsTurnWithLeftAndRightWhereverTheFocusIs)
{
    ScoreScene* score = start(ScoreScene::create());
    press(engine::Key::Right);
    EXPECT_EQ(score->getCurrentPage(), ScoreScene::StandardHighscoreMenu) << "a shortcut acts at once";
    press(engine::Key::Left);
    // From the highscore page the first Left returns to the opening page, and this one goes round
    // to the endless history.
    press(engine::Key::Left);
    EXPECT_EQ(score->getCurrentPage(), ScoreScene::EndlessHistoryMenu);
    // Three arrow keys have turned pages by now, yet the focus still stands on the first button: a
    // key that serves as a shortcut does not move it.
    EXPECT_EQ(describe(focus().focused()), std::string(TextResource::back));
    press(engine::Key::Down);  // one row: ↓ steps on
    EXPECT_EQ(describe(focus().focused()), "←");

    HelpScene* help = start(HelpScene::create());
    press(engine::Key::Left);
    // Left on the opening help page wraps to the last one; pages count from 0, so with five pages
    // this would be 4.
    EXPECT_EQ(help->getPage(), HelpScene::PageCount - 1);
}

TEST_F(FocusOrder, AResultScreenLeavesForHomeWithEnter)
{
    GameBanners::addResultScreen(*plain(), PlayData{}, true, true);
    step();
    press(engine::Key::Enter);
    // The change of scene takes a number of frames, so running() is read after 40 of them.
    step(40);
    EXPECT_NE(dynamic_cast<HomeScene*>(running()), nullptr);
}

// Each question opens with the keys on the answer that loses nothing; a finger
// still chooses freely.
TEST_F(FocusOrder, AQuestionOpensWithTheFocusOnTheAnswerThatLosesNothing)
{
    using T = TextResource;
    // The starting answer is not simply the first in the order, which is no for a yes/no box.
    // Resuming a kept game starts on yes, because that keeps the game; quitting and giving up
    // start on no.
    const struct {
        const char* question;
        std::function<void()> open;
        const char* first;
    } cases[] = {
        {"resume the kept game",
         [this] {
             GameSelectScene* select = gameSelect(GameSelectScene::GameSelectMenu);
             // The question is about a kept game, so one has to be stored before the mode button
             // is tapped.
             ASSERT_TRUE(storeSnapshot());
             waitForTheGuard();
             tap(findButton(select, T::standard));
             step();
             ASSERT_NE(MessageDialog::getDialog(select), nullptr);
         },
         T::yes},
        {"quit over home",
         [this] {
             engine::Scene* home = start(HomeScene::create());
             MessageDialog::createDialog(T::shutdownQuestion, nullptr, true, home, MessageDialog::TYPE_YES_NO);
             step();
         },
         T::no},
        {"give up over the pause dialog",
         [this] {
             plain();
             PauseDialog* pause = PauseDialog::createDialog([] {}, true, nullptr);
             addDialog(pause);
             waitForTheGuard();
             tap(findButton(pause, T::retire));
             step();
             ASSERT_NE(MessageDialog::getDialog(pause), nullptr);
         },
         T::no},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        engine::Director::getInstance().resume();
        c.open();
        // Resets the focus to hidden for each question, so that the Down which follows shows it
        // without moving it to the other answer.
        focus().pointerUsed();  // hidden, as a question opened by a finger finds it
        press(engine::Key::Down);
        ASSERT_NE(focus().focused(), nullptr);
        EXPECT_EQ(describe(focus().focused()), std::string(c.first)) << "the first key only shows it";
    }
    SuspendData::Init();
}

TEST_F(FocusOrder, TheSpeakerOfThePauseDialogKeepsTheFocusWhenPressedByAKey)
{
    plain();
    addDialog(PauseDialog::createDialog([] {}, true, nullptr));
    press(engine::Key::Down);
    press(engine::Key::Left);  // round to the last: the settings
    press(engine::Key::Left);  // the speaker before them
    const bool wasMuted = SoundSetting::muted;
    // Two presses, one to switch and one to switch back, which also leaves the shared sound
    // setting as it was found. No arrow key comes between them, so the second press works only if
    // the focus stayed on the speaker.
    for (const bool muted : {!wasMuted, wasMuted}) {
        press(engine::Key::Enter);
        EXPECT_EQ(SoundSetting::muted, muted);
        const engine::MenuItem* item = focus().focused();
        ASSERT_NE(item, nullptr);
        // Looked up anew in each round, so the check does not depend on the same node surviving
        // the press.
        const auto* toggle = nodesearch::findFirst<SoundToggle>(*running());
        ASSERT_NE(toggle, nullptr);
        EXPECT_TRUE(item->isShown());
        // Decided by ancestry because the speaker and the settings button both have an empty
        // caption, and describe() could not tell them apart.
        EXPECT_TRUE(inside(item, toggle)) << "the focus jumped to " << describe(item);
        EXPECT_EQ(toggle->showsMuted(), muted);
    }
}

TEST_F(FocusOrder, TheAchievementsListStepsARowAPressAndScrollsWhileUpOrDownIsHeld)
{
    AchievementScene* achievements = start(AchievementScene::create());
    auto* list = nodesearch::findFirst<engine::ScrollView>(*achievements);
    ASSERT_NE(list, nullptr);
    runner().keyDown(engine::Key::Down);
    EXPECT_TRUE(focus().isShown()) << "the key shows the focus on 戻る and passes on";
    EXPECT_EQ(list->scrollOffset(), AchievementScene::PanelHeight) << "a row at once";
    // Thirty frames make half a second. The first row came with the key press, then the hold time
    // has to pass, and the list scrolls at KeySpeed for what is left. With a hold time of 0.3 s
    // and a speed of 1000, that would be 200 units beyond the first row; the tolerance of 20
    // absorbs differences of about a frame.
    step(30);
    runner().keyUp(engine::Key::Down);
    EXPECT_NEAR(list->scrollOffset(),
                AchievementScene::PanelHeight +
                    engine::ScrollView::KeySpeed * (0.5f - engine::ScrollView::KeyHoldSeconds),
                20.0f);
    const float held = list->scrollOffset();
    step(10);
    EXPECT_EQ(list->scrollOffset(), held) << "it stops with the key";
    runner().keyDown(engine::Key::Up);
    // Held for longer than the way back takes, so the offset must stop at exactly 0 and not go
    // below the top.
    step(60);
    runner().keyUp(engine::Key::Up);
    EXPECT_EQ(list->scrollOffset(), 0.0f);
    // Single presses, down and up at once, step a row each.
    for (const float expected : {1.0f, 2.0f, 1.0f}) {
        // The key follows from comparing the wanted row with the present one: from row 0 to 1 and
        // from 1 to 2 it is Down, and from 2 back to 1 it is Up.
        const engine::Key key = expected > list->scrollOffset() / AchievementScene::PanelHeight ? engine::Key::Down
                                                                                                  : engine::Key::Up;
        runner().keyDown(key);
        runner().keyUp(key);
        step();
        EXPECT_EQ(list->scrollOffset(), expected * AchievementScene::PanelHeight);
    }
    list->setScrollOffset(0.0f);
    // Up and Down moved the list and not the focus, which still stands on the screen's one button.
    press(engine::Key::Enter);
    step(40);
    EXPECT_NE(dynamic_cast<HomeScene*>(running()), nullptr) << "Enter presses 戻る";
}

}  // namespace
