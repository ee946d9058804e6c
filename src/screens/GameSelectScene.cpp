/*
 * Builds the menus as named layers of one scene, hides them, and shows one at a time. The first
 * appears through Navigate() once the entry fade is done; from there a button writes its choice
 * into the shared game condition and calls Navigate(), which records the menu being left and lets
 * show() switch the layers. The confirmation page reads its labels back from that condition, and
 * startGame() hands the same condition to the game scene. The back icons and the back key undo
 * these steps through one history, and from the first menu they lead home.
 */
#include "screens/GameSelectScene.h"

#include <array>
#include <string>
#include <utility>

#include "condition/DailyCondition.h"
#include "condition/GlobalControlData.h"
#include "platform/host/Director.h"
#include "platform/input/KeyListener.h"
#include "platform/draw/Label.h"
#include "platform/draw/NineSliceSprite.h"
#include "platform/draw/Sprite.h"
#include "platform/draw/TextureCache.h"
#include "play/GameMainScene.h"
#include "records/GameSetting.h"
#include "records/SuspendData.h"
#include "rules/Global.h"
#include "screens/DailyScene.h"
#include "screens/HomeScene.h"
#include "ui/DailyText.h"
#include "ui/DialogButton.h"
#include "ui/DialogLayer.h"
#include "ui/MessageDialog.h"
#include "ui/ScreenBackground.h"
#include "ui/TextResource.h"
#include "ui/TouchGuard.h"
#include "ui/VisibleArea.h"

namespace {

// Ties a menu to the name of its layer: addMenuLayer() sets the name, and init() and show() look
// it up. No builder makes a layer for StageSelectMenu, so those lookups must accept a null result.
const std::array<std::pair<GameSelectScene::MENU_ID, const char*>, 4> layerNames = {{
    {GameSelectScene::GameSelectMenu, "layer_GameSelectMenu"},
    {GameSelectScene::LevelSelectMenu, "layer_LevelSelectMenu"},
    {GameSelectScene::StageSelectMenu, "layer_StageSelectMenu"},
    {GameSelectScene::GameStartMenu, "layer_GameStartMenu"},
}};

// An id outside the table, such as None, gives an empty name instead of a null pointer.
const char* layerName(const GameSelectScene::MENU_ID id)
{
    for (const auto& [menu, name] : layerNames) {
        if (menu == id) {
            return name;
        }
    }
    return "";
}

// One button of the difficulty menu; row is its height in sixteenths of the visible area, as at()
// takes it.
struct Difficulty {
    GameDifficulty difficulty;
    Text caption;
    engine::Rgb color;
    float row;
};

// The rows lie three sixteenths apart, easy at the top. A new entry gets its button from the loop
// in buildDifficultyMenu(), but its caption on the confirmation page comes from
// difficultyCaption().
const std::array<Difficulty, 3> difficulties = {{
    {GameDifficulty::EASY, TextResource::easy, {175, 175, 255}, 11.0f},
    {GameDifficulty::NORMAL, TextResource::normal, {175, 255, 175}, 8.0f},
    {GameDifficulty::HARD, TextResource::hard, {255, 175, 175}, 5.0f},
}};

constexpr float sceneFade = 0.5f;

// A point at a fraction of the visible width and a number of sixteenths of its height.
engine::Vec2 at(const float widthShare, const float sixteenths)
{
    // For example, at(0.5f, 14.0f) is the middle of the width at 14 / 16 = 0.875 of the height.
    return VisibleArea::get().at(widthShare, sixteenths / 16.0f);
}

// Resuming and starting afresh differ here just in the flag passed on; mode, goal and difficulty
// come from the shared condition in both cases.
void startGame(const bool resume)
{
    // The day is static state that outlives a scene, so it is cleared before the game scene is
    // created; a day still set there would otherwise carry over into a game chosen from these
    // menus.
    DailyCondition::day = DailyCondition::NoDay;
    const GameMainScene::Start start{GlobalControlData::gameCondition, resume, GameSetting::operationMode};
    engine::Director::getInstance().replaceSceneWithFade(GameMainScene::create(start), sceneFade);
}

const char* modeCaption(const GameMode mode)
{
    switch (mode) {
    case GameMode::STANDARD:
        return TextResource::standard;
    case GameMode::ENDLESS:
        return TextResource::endless;
    default:
        return "--ERROR--";
    }
}

// Covers NIGHTMARE too, although the difficulty menu has no button for it, because the condition
// is shared and its value need not come from this screen.
const char* difficultyCaption(const GameDifficulty difficulty)
{
    switch (difficulty) {
    case GameDifficulty::EASY:
        return TextResource::easy;
    case GameDifficulty::NORMAL:
        return TextResource::normal;
    case GameDifficulty::HARD:
        return TextResource::hard;
    case GameDifficulty::NIGHTMARE:
        return TextResource::veryHard;
    default:
        return "--ERROR--";
    }
}

engine::Label* createConditionLabel(const std::string& text, const char* font, const float size)
{
    engine::Label* label = engine::Label::create(text, font, size);
    label->setTextColor({102, 51, 0, 255});
    label->setOutline({204, 102, 0, 96}, 3.0f);
    return label;
}

} // namespace

GameSelectScene* GameSelectScene::create()
{
    return engine::create<GameSelectScene>();
}

// The whole set of menus is built up front, so moving between them later just changes visibility
// and keeps the buttons and their callbacks.
bool GameSelectScene::init()
{
    if (!Scene::init()) {
        return false;
    }
    // A background that cannot be made is left out; it does not stop the screen from opening.
    if (engine::Node* background = ScreenBackground::create({204, 204, 204})) {
        addChild(background);
    }
    buildModeMenu();
    buildDifficultyMenu();
    buildStartMenu();
    for (const auto& [id, name] : layerNames) {
        if (engine::Node* layer = findChild(name)) {
            layer->setVisible(false);
        }
    }
    history_.clear();
    // With None as the current menu, the first Navigate() records nothing, so the history stays
    // empty on the mode menu and the back key there leaves the screen.
    current_ = None;

    engine::KeyListener* keys = engine::KeyListener::create();
    keys->onReleased = [this](const engine::Key key) { onKeyReleased(key); };
    addListener(keys);
    return true;
}

// The first menu shows only once the entry fade is over; the game's pictures are
// read from then on (before, the home screen's clean-up would drop them).
void GameSelectScene::onEntryTransitionDone()
{
    Scene::onEntryTransitionDone();
    engine::TextureCache::getInstance().preload(GameMainScene::pictures());
    Navigate(GameSelectMenu);
}

// Returns a layer that is already a child of the scene and carries its name, touch guard and
// title; the caller adds the buttons.
engine::Node* GameSelectScene::addMenuLayer(const MENU_ID id, const char* title)
{
    engine::Node* layer = engine::Node::create();
    layer->setName(layerName(id));
    layer->setAnchor({0.0f, 0.0f});
    addChild(layer);
    // show() fetches this guard by name and uses it without a null check, so a menu layer cannot
    // do without it.
    TouchGuard::cover(layer);

    engine::Label* label = engine::Label::create(title, Global::lgFont, 72.0f);
    label->setOutline({0, 0, 0, 96}, 8.0f);
    label->setPosition(at(0.5f, 14.0f));
    layer->addChild(label);
    return layer;
}

// leavesScreen is true for the mode menu, which has nothing behind it. The other menus are reached
// through Navigate(), so GoBack() has an entry to return to and its result can be ignored.
void GameSelectScene::addBackIcon(engine::Node* layer, const bool leavesScreen)
{
    DialogButton* back = DialogButton::createButton(DialogButton::ICON_BACK, DialogButton::ENABLED);
    back->setTitleText(TextResource::back);
    const VisibleArea area = VisibleArea::get();
    // The offset follows the button's own width: a button 200 wide is placed 150 from the left
    // edge.
    back->setPosition(area.origin.x + 0.75f * back->contentSize().width,
                      area.origin.y + area.size.height * 1.5f / 16.0f);
    if (leavesScreen) {
        back->setCallback([](engine::Node*) {
            engine::Director::getInstance().replaceSceneWithFade(HomeScene::create(), sceneFade);
        });
    } else {
        back->setCallback([this](engine::Node*) { GoBack(); });
    }
    layer->addChild(back);
}

void GameSelectScene::buildModeMenu()
{
    engine::Node* layer = addMenuLayer(GameSelectMenu, TextResource::gameModeSelect);
    DialogButton* standard = addModeButton(layer, GameMode::STANDARD, 10.0f);
    standard->setTitleText(TextResource::standard);
    standard->setDescriptionText(TextResource::standard_description);
    standard->setButtonColor({102, 153, 204});
    DialogButton* endless = addModeButton(layer, GameMode::ENDLESS, 6.0f);
    endless->setTitleText(TextResource::endless);
    endless->setDescriptionText(TextResource::endless_description);
    endless->setButtonColor({153, 204, 153});
    addBackIcon(layer, true);
    addDailyIcon(layer);
}

// The daily challenge is one more way to choose a game: its icon mirrors the back
// icon in the other lower corner.
void GameSelectScene::addDailyIcon(engine::Node* layer)
{
    DialogButton* daily = DialogButton::createButton(DialogButton::ICON_DAILY, DialogButton::ENABLED);
    daily->setTitleText(DailyText::homeIcon);
    const VisibleArea area = VisibleArea::get();
    // The same three quarters of a width, measured from the right edge: with 1080 visible and a
    // button 200 wide, x is 930 from the area's origin.
    daily->setPosition(area.origin.x + area.size.width - 0.75f * daily->contentSize().width,
                       area.origin.y + area.size.height * 1.5f / 16.0f);
    // Leaves at once, without touching the game condition or the menu history.
    daily->setCallback(
        [](engine::Node*) { engine::Director::getInstance().replaceSceneWithFade(DailyScene::create(), sceneFade); });
    layer->addChild(daily);
}

// Places the button and wires it to chooseMode(); captions and colour are left to buildModeMenu().
DialogButton* GameSelectScene::addModeButton(engine::Node* layer, const GameMode mode, const float row)
{
    DialogButton* button = DialogButton::createButton(DialogButton::KIND_MODE, DialogButton::ENABLED);
    button->setPosition(at(0.5f, row));
    button->setCallback([this, mode](engine::Node*) { chooseMode(mode); });
    // Checked once, while the menu is built, so the notice reflects the stored games as they were
    // when this screen was created.
    if (SuspendData::Exists(mode)) {
        engine::Node* notice = HomeScene::createSuspendNotifySprite();
        // Child positions count from the button's lower left corner, which puts the notice halfway
        // up its left edge.
        notice->setPosition(0.0f, button->contentSize().height / 2.0f);
        button->addChild(notice);
    }
    layer->addChild(button);
    return button;
}

void GameSelectScene::buildDifficultyMenu()
{
    engine::Node* layer = addMenuLayer(LevelSelectMenu, TextResource::gameDifficultySelect);
    for (const Difficulty& choice : difficulties) {
        DialogButton* button = DialogButton::createButton(DialogButton::KIND_DIFFICULTY, DialogButton::ENABLED);
        button->setTitleText(choice.caption);
        button->setButtonColor(choice.color);
        button->setPosition(at(0.5f, choice.row));
        // The difficulty is written before Navigate(), because showing the confirmation page reads
        // it back at once.
        button->setCallback([this, difficulty = choice.difficulty](engine::Node*) {
            GlobalControlData::gameCondition.difficulty = difficulty;
            Navigate(GameStartMenu);
        });
        layer->addChild(button);
    }
    addBackIcon(layer, false);
}

// Built before a choice is made: the two value labels start empty and UpdateGameStartMenu() fills
// them each time the page is shown.
void GameSelectScene::buildStartMenu()
{
    engine::Node* layer = addMenuLayer(GameStartMenu, TextResource::gameSelectAccept);
    engine::NineSliceSprite* frame = DialogLayer::createFrame({VisibleArea::get().size.width - 64.0f, 720.0f});
    frame->setName("conditions_frame");
    frame->setPosition(at(0.5f, 9.0f));
    layer->addChild(frame);

    const engine::Size size = frame->contentSize();
    // Here the sixteenths are of the frame's height, not the screen's: in a frame 720 high, 13
    // gives 585 and 3 gives 135. The entries with a name are the ones whose text changes.
    const struct {
        const char* text;
        const char* name;
        const char* font;
        float size;
        float sixteenths;
    } labels[] = {
        {TextResource::gameMode, "", Global::jpFont, 64.0f, 13.0f},
        {"", "gamemode_label", Global::jpFont, 96.0f, 10.0f},
        {TextResource::gameDifficulty, "", Global::enFont, 64.0f, 6.0f},
        {"", "difficulty_label", Global::enFont, 96.0f, 3.0f},
    };
    for (const auto& entry : labels) {
        engine::Label* label = createConditionLabel(entry.text, entry.font, entry.size);
        label->setName(entry.name);
        label->setPosition(size.width / 2.0f, size.height * entry.sixteenths / 16.0f);
        frame->addChild(label);
    }

    DialogButton* start = DialogButton::createButton(DialogButton::KIND_WIDE, DialogButton::ENABLED);
    start->setTitleText(TextResource::gameStart);
    start->setPosition(at(0.5f, 3.0f));
    start->setCallback([](engine::Node*) { startGame(false); });
    layer->addChild(start);
    addBackIcon(layer, false);
}

// Sets the fields other than difficulty, both goal and failure, since the condition is shared and
// may still hold another game's values. STANDARD asks for 100 lines; any other mode gets no goal
// and a value of 0.
void GameSelectScene::chooseMode(const GameMode mode)
{
    GameCondition& condition = GlobalControlData::gameCondition;
    condition.gameMode = mode;
    const bool standard = mode == GameMode::STANDARD;
    condition.successCondition = standard ? ConditionType::REACH_LINES : ConditionType::NONE;
    condition.successValue = standard ? 100 : 0;
    condition.failureCondition = ConditionType::NONE;
    condition.failureValue = 0;

    if (!SuspendData::Exists(mode)) {
        Navigate(LevelSelectMenu);
        return;
    }
    // "いいえ" leaves the suspended game stored and goes on to a new one, which
    // throws it away: the keys start on "はい", which keeps it.
    MessageDialog* question = MessageDialog::createDialog(
        [](engine::Node*) { startGame(true); }, [this](engine::Node*) { Navigate(LevelSelectMenu); },
        TextResource::home_resume_game, nullptr, true, this, MessageDialog::TYPE_YES_NO);
    if (question) {
        question->focusYesFirst();
    }
}

// Going from mode to difficulty to confirmation leaves GameSelectMenu and LevelSelectMenu in the
// history, the latest at the back. The id is not compared with the current menu, so showing the
// same one twice records it as well.
void GameSelectScene::Navigate(const MENU_ID id)
{
    if (current_ != None) {
        history_.push_back(current_);
    }
    current_ = id;
    show(id);
}

// The menu being left is not recorded, so there is no way forward again: from the confirmation
// page, current_ becomes LevelSelectMenu and GameSelectMenu alone remains in the history.
bool GameSelectScene::GoBack()
{
    if (history_.empty()) {
        return false;
    }
    current_ = history_.back();
    history_.pop_back();
    show(current_);
    return true;
}

// Leaves the history alone, so Navigate() and GoBack() can share it. An id without a layer hides
// every menu.
void GameSelectScene::show(const MENU_ID id)
{
    for (const auto& [menu, name] : layerNames) {
        if (engine::Node* layer = findChild(name)) {
            layer->setVisible(menu == id);
        }
    }
    // The menus' buttons overlap each other: the second tap of a double click
    // would press the button of the menu that the first tap opened.
    if (engine::Node* layer = findChild(layerName(id))) {
        layer->findChild<TouchGuard>(TouchGuard::Name)->restart();
    }
    if (id == GameStartMenu) {
        UpdateGameStartMenu();
    }
}

// The lookups are unchecked: the layer, the frame and both labels must exist under these names, so
// this may run only after buildStartMenu().
void GameSelectScene::UpdateGameStartMenu()
{
    engine::Node* frame = findChild("layer_GameStartMenu")->findChild("conditions_frame");
    const GameCondition& condition = GlobalControlData::gameCondition;
    frame->findChild<engine::Label>("gamemode_label")->setText(modeCaption(condition.gameMode));
    frame->findChild<engine::Label>("difficulty_label")->setText(difficultyCaption(condition.difficulty));
}

void GameSelectScene::onKeyReleased(const engine::Key key)
{
    if (!engine::isBackKey(key)) {
        return;
    }
    // An open question takes the key first; otherwise the menu would change underneath it.
    if (MessageDialog* dialog = MessageDialog::getDialog(this)) {
        dialog->closeDialog();
        return;
    }
    if (!GoBack()) {
        engine::Director::getInstance().replaceSceneWithFade(HomeScene::create(), sceneFade);
    }
}
